#pragma once
// The About window: the program's picture, the copyright line, the build number and the links to
// the company's web site and mail address. It has no FormLoaded flag, so the main window's
// commands leave it open; OK closes it.

#include <QPixmap>

#include "platform/Forms.h"

class QLabel;
class QPushButton;

class frmBegScreen : public ChildForm {
    Q_OBJECT
  public:
    frmBegScreen();

    void Label1_Click();
    void Label7_Click();
    void cmdOK_Click();

    QLabel* LabelCopyright = nullptr;
    QLabel* LabelBuild = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdOK = nullptr;

  protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void OpenLink(QLabel* label, const std::string& address);

    QPixmap picture_;
    bool centerOnShow_ = false;
};

// The window's background picture: the product's title with its version and the company's mark.
QPixmap AboutPicture();
