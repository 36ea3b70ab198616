#pragma once
// The program's help window: one window beside the main window that shows the HTML help pages,
// with Back, Forward and Contents. Links between help pages stay in the window; a web or mail
// link goes through WebPage.

#include <QString>
#include <QWidget>

class QTextBrowser;
class QPushButton;

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // The help window, made on first use; null until then.
    static HelpWindow* Instance();
    // Shows a help page (a full path) in the help window and brings the window to the front.
    static void ShowPage(const QString& pagePath);

    QTextBrowser* Browser() const { return browser_; }
    // The full path of the page on show (empty when the page was not found).
    QString CurrentPage() const;

    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdContents = nullptr;

    ~HelpWindow() override;

  private:
    explicit HelpWindow(QWidget* owner);
    void Open(const QString& pagePath);
    void LinkClicked(const QUrl& url);

    QTextBrowser* browser_ = nullptr;
    QString contents_;
};
