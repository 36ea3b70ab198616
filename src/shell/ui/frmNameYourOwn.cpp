/*
 * Edits the user-chosen names of seven game types and of five values in each of the six statistics
 * categories. The constructor builds a column of seven boxes and a six-by-five grid. Form_Load
 * copies the stored names into the boxes. OK reads every box back into one NameYourOwnTexts and
 * passes it to StoreNameYourOwn before returning to team selection. Cancel returns without
 * storing, so edits exist only in the boxes until OK.
 */
#include "shell/ui/frmNameYourOwn.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/KeyFilters.h"
#include "platform/Layouts.h"
#include "platform/TextBoxFocus.h"
#include "shell/NameYourOwn.h"
#include "shell/ui/frmSelectTeam.h"
#include "store/Shared.h"

namespace {

// This is the common setup of every name box: a length cap, a fixed width, selection of the whole
// text on focus, and the AllowAnsiOnly input filter.
QLineEdit* Box(int maxLength, int width) {
    auto* box = new QLineEdit;
    box->setMaxLength(maxLength);
    box->setFixedWidth(width);
    SelectTextOnFocus(box);
    AllowAnsiOnly(box);
    return box;
}

}  // namespace

frmNameYourOwn::frmNameYourOwn() : ChildForm(kFormNameYourOwn) {
    setWindowTitle("Name Your Own");
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);

    auto* types = new QVBoxLayout;
    lblGameTypes = new QLabel("Game Types");
    types->addWidget(lblGameTypes);
    // The loop starts at 1 because element 0 of txtGameType is unused. Boxes 1..7 pair with
    // GameTypes[1..7].
    for (int i = 1; i <= 7; ++i) {
        txtGameType[i] = Box(10, 110);
        types->addWidget(txtGameType[i]);
    }
    types->addStretch(1);
    columns->addLayout(types);
    columns->addSpacing(16);

    auto* cats = new QGridLayout;
    // The dashes pad the heading on both sides. The label spans all kCategoryCount columns of grid
    // row 0.
    Label1 = new QLabel("  " + QString(27, '-') + " Name Your Own Categories " + QString(28, '-'));
    cats->addWidget(Label1, 0, 0, 1, kCategoryCount, Qt::AlignHCenter);
    const char* headings[kCategoryCount] = {"Passing", "Receiving", "Rushing",
                                            "Defense", "Kicking",   "Returns"};
    for (int c = 0; c < kCategoryCount; ++c) {
        CategoryLabels[c] = new QLabel(headings[c]);
        // Row 1 holds the headings and rows 2..6 the five value boxes, so the stretch goes to row
        // 7 below them.
        cats->addWidget(CategoryLabels[c], 1, c, Qt::AlignHCenter);
        for (int k = 1; k <= 5; ++k) {
            QLineEdit* box = Box(3, 56);
            // The flat index is c * 5 + k. For example, Rushing (c = 2) with value 3 gives box 13.
            // Index 0 stays null because k starts at 1.
            txtCat[c * 5 + k] = box;
            cats->addWidget(box, 1 + k, c, Qt::AlignHCenter);
        }
    }
    cats->setRowStretch(7, 1);
    columns->addLayout(cats);

    cmdOK = new QPushButton("&OK");
    cmdCancel = new QPushButton("Cancel");
    outer->addLayout(CenteredButtonRow({cmdOK, cmdCancel}));

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    SetCancelButton(cmdCancel);
    SetDefaultButton(cmdOK);
}

void frmNameYourOwn::Form_Load() {
    CenterForm(*this);
    const NameYourOwnTexts names = CurrentNameYourOwn();
    for (int i = 1; i <= 7; ++i)
        txtGameType[i]->setText(FromAnsi(names.GameTypes[i]));
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int k = 1; k <= 5; ++k)
            txtCat[c * 5 + k]->setText(FromAnsi(names.UserCols[c][k]));
    }
}

void frmNameYourOwn::cmdOK_Click() {
    NameYourOwnTexts typed;
    // OK rebuilds the whole set from the boxes, so every name is replaced, unchanged ones
    // included.
    for (int i = 1; i <= 7; ++i)
        typed.GameTypes[i] = ToAnsi(txtGameType[i]->text());
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int k = 1; k <= 5; ++k)
            typed.UserCols[c][k] = ToAnsi(txtCat[c * 5 + k]->text());
    }
    StoreNameYourOwn(typed);
    SwitchTo<frmSelectTeam>(*this);
}

void frmNameYourOwn::cmdCancel_Click() {
    SwitchTo<frmSelectTeam>(*this);
}
