/*
 * Shows the stored minimum-games text from MinimumGamesText in a short entry box. On OK the typed
 * text goes back through StoreMinimumGames. Cancel only sets the shared DialogCancelled flag, so
 * the stored minimum stays as it was.
 */
#include "statsengine/ui/frmMinimum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/KeyFilters.h"
#include "platform/Layouts.h"
#include "platform/TextBoxFocus.h"
#include "statsengine/MinimumChoice.h"
#include "store/Shared.h"

frmMinimum::frmMinimum(QWidget* parent) : ModalForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("Minimum");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* row = new QHBoxLayout;
    lblMin = new QLabel("Minimum Games Played ", this);
    txtMin = new QLineEdit(this);
    // The box takes at most three characters of input.
    txtMin->setMaxLength(3);
    txtMin->setFixedWidth(40);
    row->addWidget(lblMin);
    row->addWidget(txtMin);
    layout->addLayout(row);
    layout->addSpacing(12);

    cmdOK = new QPushButton("&OK", this);
    cmdCancel = new QPushButton("Cancel", this);
    layout->addLayout(CenteredButtonRow({cmdOK, cmdCancel}));

    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    SelectTextOnFocus(txtMin);
    AllowDigitsOnly(txtMin);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmMinimum::Form_Load() {
    CenterForm(*this);
    // The value moves as text in both directions, converted by FromAnsi here and ToAnsi at OK, and
    // is never parsed in this dialog.
    txtMin->setText(FromAnsi(MinimumGamesText()));
}

void frmMinimum::cmdOK_Click() {
    // The text is passed exactly as typed, including an empty box, so StoreMinimumGames alone
    // decides how it is read.
    StoreMinimumGames(ToAnsi(txtMin->text()));
    done(QDialog::Accepted);
}

void frmMinimum::cmdCancel_Click() {
    // Only Cancel sets the flag; OK leaves it untouched.
    Vars().DialogCancelled = 'Y';
    done(QDialog::Rejected);
}
