#include "teamreports/ui/ReportWindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/GridTable.h"
#include "platform/OptionDialog.h"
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
    return TwipsToScreenPixels(twips, *this);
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
    for (QWidget* w : row) {
        buttons->addWidget(w);
        buttons->addStretch(1);
    }
    inside->addLayout(buttons);
    return panel;
}

QPushButton* ReportWindow::MakeButton(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setFixedSize(Px(kButtonWidth), Px(kButtonHeight));
    button->setAutoDefault(false);
    return button;
}

bool ReportWindow::ChooseGames() {
    return ShowOptionDialog<frmCompute>(this);
}

bool ReportWindow::ChoosePrintOptions() {
    return ShowOptionDialog<frmPrint>(this);
}
