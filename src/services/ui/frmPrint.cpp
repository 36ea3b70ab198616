/*
 * Builds the print options dialog in code and moves values between its controls and the shared
 * settings. Form_Load fills the controls from Vars() and shows the top-players row only for player
 * statistics reports. Print validates the box texts with CheckPrintOptions and, only when no
 * problem is found, writes every choice back and accepts. A problem shows its message and focuses
 * the box it names, leaving the dialog open. Cancel writes nothing but the cancelled flag.
 */
#include "services/ui/frmPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "platform/CommonDialogs.h"
#include "platform/KeyFilters.h"
#include "platform/Printer.h"
#include "platform/SystemPath.h"
#include "platform/TextBoxFocus.h"
#include "services/PrintOptions.h"
#include "store/Host.h"
#include "store/Shared.h"

namespace {

// Each entry shows its size after a blank and carries it as item data; a stored size not in
// kPrintFontSizes matches no entry, so the list starts with nothing chosen (index -1).
void FillSizes(QComboBox& list, int stored) {
    list.clear();
    for (int size : kPrintFontSizes)
        list.addItem(" " + QString::number(size), size);
    list.setCurrentIndex(list.findData(stored));
}

// The chosen size of a list, or the stored one when no entry is chosen.
std::int16_t ChosenSize(const QComboBox& list, std::int16_t stored) {
    // With index -1 the stored size survives, so an unlisted size is kept when the user picks
    // nothing.
    return list.currentIndex() < 0 ? stored : static_cast<std::int16_t>(list.currentData().toInt());
}

}  // namespace

frmPrint::frmPrint(QWidget* parent) : ModalForm(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
}

void frmPrint::BuildControls() {
    setWindowTitle("Print");
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog take its layout's size hint and keep it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* titleRow = new QHBoxLayout;
    lblReportTitle = new QLabel("Report Title:", this);
    txtTitle = new QLineEdit(this);
    txtTitle->setMaxLength(50);
    txtTitle->setMinimumWidth(320);
    titleRow->addWidget(lblReportTitle);
    titleRow->addWidget(txtTitle, 1);
    layout->addLayout(titleRow);

    auto* topRow = new QHBoxLayout;
    lblTopX = new QLabel("Print Top", this);
    // Starts at 999, the largest value its three-digit box holds.
    txtTopX = new QLineEdit("999", this);
    txtTopX->setMaxLength(3);
    txtTopX->setFixedWidth(50);
    lblTopX2 = new QLabel("Players", this);
    topRow->addWidget(lblTopX);
    topRow->addWidget(txtTopX);
    topRow->addWidget(lblTopX2);
    topRow->addStretch(1);
    layout->addLayout(topRow);

    Frame1 = new QGroupBox("Printer", this);
    auto* printer = new QGridLayout(Frame1);
    Label3 = new QLabel("Copies:", Frame1);
    // Copies start at 1, take at most two characters and get no digit filter here;
    // CheckPrintOptions judges their text on Print.
    txtCopies = new QLineEdit("1", Frame1);
    txtCopies->setMaxLength(2);
    txtCopies->setFixedWidth(50);
    lblLines = new QLabel("Lines per Page:", Frame1);
    txtLines = new QLineEdit(Frame1);
    txtLines->setMaxLength(3);
    txtLines->setFixedWidth(50);
    cmdSetup = new QPushButton("&Setup", Frame1);
    printer->addWidget(Label3, 0, 0);
    printer->addWidget(txtCopies, 0, 1);
    printer->addWidget(lblLines, 1, 0);
    printer->addWidget(txtLines, 1, 1);
    // Setup spans both rows in the third column.
    printer->addWidget(cmdSetup, 0, 2, 2, 1);
    layout->addWidget(Frame1);

    SSFrame1 = new QGroupBox("Write to File: ", this);
    auto* file = new QGridLayout(SSFrame1);
    txtFileName = new QLineEdit(SSFrame1);
    cmdFind = new QPushButton("&Find...", SSFrame1);
    optAppend = new QRadioButton("&Append to Existing File", SSFrame1);
    optReplace = new QRadioButton("&Replace", SSFrame1);
    lblReplace = new QLabel("(Entering File Name will override printer)", SSFrame1);
    file->addWidget(txtFileName, 0, 0, 1, 2);
    file->addWidget(cmdFind, 0, 2);
    file->addWidget(optAppend, 1, 0);
    file->addWidget(optReplace, 1, 1);
    file->addWidget(lblReplace, 2, 0, 1, 3);
    layout->addWidget(SSFrame1);

    Frame2 = new QGroupBox("Font Size", this);
    auto* fonts = new QGridLayout(Frame2);
    Label2 = new QLabel("Title:", Frame2);
    cmbTitleFont = new QComboBox(Frame2);
    chkTitleBold = new QCheckBox("Bold", Frame2);
    Label4 = new QLabel("Report:", Frame2);
    cmbReportFont = new QComboBox(Frame2);
    chkReportBold = new QCheckBox("Bold", Frame2);
    fonts->addWidget(Label2, 0, 0);
    fonts->addWidget(cmbTitleFont, 0, 1);
    fonts->addWidget(chkTitleBold, 0, 2);
    fonts->addWidget(Label4, 1, 0);
    fonts->addWidget(cmbReportFont, 1, 1);
    fonts->addWidget(chkReportBold, 1, 2);
    layout->addWidget(Frame2);

    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton("&Print", this);
    cmdCancel = new QPushButton("Cancel", this);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    // The handlers are public, so calling one directly runs the same steps as the click.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(cmdSetup, &QPushButton::clicked, this, [this] { cmdSetup_Click(); });

    for (QLineEdit* box : {txtTitle, txtTopX, txtCopies, txtLines, txtFileName})
        SelectTextOnFocus(box);
    AllowAnsiOnly(txtTitle);
    AllowDigitsOnly(txtLines);
    AllowDigitsOnly(txtTopX);
}

void frmPrint::Form_Load() {
    Shared& v = Vars();
    // Sized before CenterForm so the dialog is centred at its final size.
    adjustSize();
    CenterForm(*this);
    // The title proposed for the current report category, converted from ANSI text.
    txtTitle->setText(FromAnsi(ProposedReportTitle(v.ReportCategory)));
    const bool topPlayers = IsPlayerStatsCategory(v.ReportCategory);
    lblTopX->setVisible(topPlayers);
    txtTopX->setVisible(topPlayers);
    lblTopX2->setVisible(topPlayers);
    txtLines->setText(QString::number(v.LinesPerPage));
    // Runs before FillSizes, so the lists select the stored sizes as CorrectPrintFontSizes leaves
    // them.
    CorrectPrintFontSizes();
    FillSizes(*cmbTitleFont, v.TitleFontSize);
    FillSizes(*cmbReportFont, v.ReportFontSize);
    // Bold is stored as -1 or 0; any nonzero value checks the box.
    chkTitleBold->setChecked(v.TitleBold != 0);
    chkReportBold->setChecked(v.ReportBold != 0);
    // Append is chosen every time the dialog opens; Replace is never preselected.
    optAppend->setChecked(true);
}

// Maps the box a validation problem names to its control; a value outside the four gives null,
// which cmdOK_Click skips.
QWidget* frmPrint::BoxOf(PrintOptionsBox which) const {
    switch (which) {
        case PrintOptionsBox::Copies:
            return txtCopies;
        case PrintOptionsBox::Lines:
            return txtLines;
        case PrintOptionsBox::TopX:
            return txtTopX;
        case PrintOptionsBox::FileName:
            return txtFileName;
    }
    return nullptr;
}

void frmPrint::cmdOK_Click() {
    // Converted once, so the check and the stored option see the same file name.
    const std::string fileName = ToSystemPath(txtFileName->text());
    const auto problem = CheckPrintOptions(ToAnsi(txtCopies->text()), ToAnsi(txtLines->text()),
                                           ToAnsi(txtTopX->text()), fileName);
    // On a problem nothing is written to the shared settings and the dialog stays open.
    if (problem) {
        Ask(problem->Message, problem->Title);
        if (QWidget* box = BoxOf(problem->Box)) box->setFocus(Qt::OtherFocusReason);
        return;
    }
    Shared& v = Vars();
    v.PrintOptions.ReportTitle = ToAnsi(txtTitle->text());
    v.PrintOptions.PrintFileName = fileName;
    // The boxes are read again after CheckPrintOptions passed them; the lines value is narrowed to
    // 16 bits for LinesPerPage.
    v.LinesPerPage = static_cast<std::int16_t>(BoxNumber(ToAnsi(txtLines->text())));
    v.PrintOptions.PrintTopN = BoxNumber(ToAnsi(txtTopX->text()));
    v.PrintOptions.PrintCopies = BoxNumber(ToAnsi(txtCopies->text()));
    // 'A' for append, 'R' for replace.
    v.PrintOptions.PrintFileMode = optAppend->isChecked() ? 'A' : 'R';
    v.TitleFontSize = ChosenSize(*cmbTitleFont, v.TitleFontSize);
    v.ReportFontSize = ChosenSize(*cmbReportFont, v.ReportFontSize);
    // A checked box is stored as -1, which Form_Load reads back as nonzero.
    v.TitleBold = chkTitleBold->isChecked() ? -1 : 0;
    v.ReportBold = chkReportBold->isChecked() ? -1 : 0;
    done(QDialog::Accepted);
}

void frmPrint::cmdCancel_Click() {
    // Only the cancelled flag changes; the print options keep their earlier values.
    Vars().DialogCancelled = 'Y';
    done(QDialog::Rejected);
}

void frmPrint::cmdFind_Click() {
    // Opens in the data folder, offering .TXT files.
    const QString chosen = ShowFileOpenDialog(
        this,
        {"Set Filename to Print To:", "Text (*.TXT)", "TXT", FromSystemPath(Vars().DataPath), {}});
    // A cancelled dialog leaves the box as it was.
    if (!chosen.isEmpty()) txtFileName->setText(chosen);
}

void frmPrint::cmdSetup_Click() {
    // Pending events are processed just before and just after the setup dialog; nothing it returns
    // is read here.
    host().ProcessEvents();
    ShowPrintSetupDialog(this, PrinterChoices());
    host().ProcessEvents();
}
