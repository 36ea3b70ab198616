#pragma once
// A list box of one-line texts that are built only when the list draws them: the list holds the
// number of its lines and a way to build any one of them, and every line is one line of its
// font high, so that a list of many thousand lines opens at once (neither building nor sizing
// every line). At most one line is selected; the selected line is the current one. It behaves
// as a list box: the arrow, page, Home and End keys move the current line, and it is one tab
// stop.

#include <QTableView>
#include <functional>

class LineListModel;

class LineList : public QTableView {
    Q_OBJECT
  public:
    explicit LineList(QWidget* parent = nullptr);
    ~LineList() override;

    // Replaces every line: count lines, the text of line `row` (from 0) built by text when it is
    // needed. No line is current afterwards.
    using LineText = std::function<QString(int row)>;
    void SetLines(int count, LineText text);

    int count() const;
    // The current (and selected) line, or -1.
    int currentRow() const;
    // Makes a line current and selected, in view; -1 or a line the list does not have clears
    // both.
    void setCurrentRow(int row);
    // The text of a line (empty for a line the list does not have).
    QString Line(int row) const;

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SizeLines();
    // Shows whole lines only, as a list box of integral height: the part of a line that does
    // not fit is left blank at the bottom, so that scrolled to its end no line shows cut at the
    // top.
    void FitWholeLines();

    LineListModel* model_ = nullptr;
};
