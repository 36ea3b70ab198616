#pragma once
// What the three team report windows share: a child window of the main window with a grid on a
// panel and buttons of one size, the game selection and print options dialogs, and sizes
// given in twips.

#include <QSize>
#include <initializer_list>

#include "platform/Forms.h"

class GridTable;
class QFrame;
class QPushButton;

class ReportWindow : public ChildForm {
    Q_OBJECT
  public:
    explicit ReportWindow(int flag);

    // The size the window opens with (set by SetOpeningSize), else the layout's own.
    QSize sizeHint() const override;

  protected:
    // The size the window opens with, in twips.
    void SetOpeningSize(int widthTwips, int heightTwips);
    // Twips in pixels on this window's screen.
    int Px(int twips) const;
    // Lays the window out as a raised panel that holds the grid, which takes the room the
    // window has, over a row of the given widgets spread evenly. Returns the panel.
    QFrame* LayOutPanel(GridTable* grid, std::initializer_list<QWidget*> row);
    // Widens the window, as far as the screen allows, by what its grid lacks to show its columns
    // whole beside the grid's vertical scroll bar, after the grid changed.
    void MakeRoomForScrollBar(GridTable& grid);
    // A push button of the report windows' size.
    QPushButton* MakeButton(const char* caption, QWidget* parent = nullptr);

    // Shows the game selection dialog; true when the user chose games (not cancelled).
    bool ChooseGames();
    // Shows the print options dialog; true when the user chose to print.
    bool ChoosePrintOptions();

  private:
    QSize openingSize_;
    QFrame* panel_ = nullptr;
};
