/*
 * Gives report windows their common frame: a raised panel holding a grid that takes the spare
 * height, and a row of evenly spaced fixed-size buttons, with sizes given in twips and turned into
 * pixels for this window. The opening size, once set, serves as the size hint, and
 * MakeRoomForScrollBar widens it when the grid needs room for a scroll bar.
 */
#include "teamreports/ui/ReportWindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/GridTable.h"
#include "platform/OptionDialog.h"
#include "platform/Twips.h"
#include "services/ui/frmPrint.h"
#include "statsengine/ui/frmCompute.h"
#include "store/Shared.h"

namespace {

constexpr int kButtonWidth = 1080;
constexpr int kButtonHeight = 492;

}  // namespace

ReportWindow::ReportWindow(int flag) : ChildForm(flag) {}

QSize ReportWindow::sizeHint() const {
    return openingSize_.isValid() ? openingSize_ : ChildForm::sizeHint();
}

void ReportWindow::SetOpeningSize(int widthTwips, int heightTwips) {
    openingSize_ = QSize(Px(widthTwips), Px(heightTwips));
    resize(openingSize_);
}

int ReportWindow::Px(int twips) const {
    return TwipsToPixels(twips, *this);
}

QFrame* ReportWindow::LayOutPanel(GridTable* grid, std::initializer_list<QWidget*> row) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->addWidget(panel);
    auto* inside = new QVBoxLayout(panel);
    inside->addWidget(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // A stretch before and after each button spreads the buttons evenly across the row.
    for (QWidget* w : row) {
        buttons->addWidget(w);
        buttons->addStretch(1);
    }
    inside->addLayout(buttons);
    panel_ = panel;
    return panel;
}

void ReportWindow::MakeRoomForScrollBar(GridTable& grid) {
    // The grid's place at the window's size now, also before the window is first shown.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(panel_)})
        if (w && w->layout()) w->layout()->activate();
    const int wider = WidenForScrollBar(*this, grid, grid.size());
    if (wider <= 0) return;
    // The opening size grows by the same amount so that the size hint matches the wider window.
    if (openingSize_.isValid()) openingSize_.rwidth() += wider;
    if (!isVisible()) CenterForm(*this);  // placed by the size it opens with
}

QPushButton* ReportWindow::MakeButton(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setFixedSize(Px(kButtonWidth), Px(kButtonHeight));
    // Not auto-default, so a button that gets focus does not take the Enter key.
    button->setAutoDefault(false);
    return button;
}

bool ReportWindow::ChooseGames() {
    return ShowOptionDialog<frmCompute>(this);
}

bool ReportWindow::ChoosePrintOptions() {
    return ShowOptionDialog<frmPrint>(this);
}
