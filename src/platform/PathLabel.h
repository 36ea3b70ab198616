#pragma once
// A label that shows a folder or file path: the whole path where it fits, else the path with its
// middle left out ("/home/…/share/tallyard"), and the whole path as its tool tip.

#include <QLabel>

class PathLabel : public QLabel {
    Q_OBJECT
  public:
    explicit PathLabel(QWidget* parent = nullptr);

    void SetPath(const QString& path);
    QString Path() const { return path_; }

    // As wide as the whole path, where the window has the room; narrower where it has not.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ShowWhatFits();

    QString path_;
};
