#pragma once
// The program's printer.
//
// PrinterChoices() holds what the user chose in Setup: the printer (or a PDF file) and its page
// set-up. No document is ever printed on it: every print job gets a new QPrinter made from the
// choices (NewJobPrinter), so that a job that failed leaves nothing behind for the next one,
// and the job printer always prints one copy (the program prints its copies itself).
//
// Where no printer is installed, the choices are a PDF file: every printout asks for the file's
// name with a save dialog, which proposes the report's title in the folder of the last file
// (or of the file Setup named) and asks before an existing file is replaced. Cancel prints
// nothing.

#include <QFont>
#include <QPrinter>
#include <memory>

#include "services/PrintService.h"

class QPainter;

// The Setup choices of the program's printouts.
QPrinter& PrinterChoices();

// A new printer for one job with the choices applied and one copy (a PDF job writes the choices'
// file).
std::unique_ptr<QPrinter> NewJobPrinter(const QPrinter& choices);

// Asks for the name of the PDF file of a printout with the save dialog, proposing the title
// (with ".pdf") in the folder of the choices' file; empty when the user cancels. The name is
// kept in the choices, so the next printout proposes its folder.
QString AskPdfFileName(QPrinter& choices, const QString& title);

// The title of the save dialog that names the PDF file.
extern const char* const kPdfFileDialogTitle;

class QtPrinterDevice : public PrinterDevice {
  public:
    // Prints with the given choices (PrinterChoices() in the program).
    explicit QtPrinterDevice(QPrinter& choices);
    ~QtPrinterDevice() override;

    void SetFontName(const std::string& name) override;
    void SetFontSize(int points) override;
    void SetFontBold(bool bold) override;
    double PageWidth() override;
    double TextWidth(const std::string& text) override;
    void SetCurrentX(double x) override;
    int PrintText(const std::string& text) override;
    int NewPage() override;
    int EndDoc() override;
    void Discard() override;

    const QFont& Font() const { return font_; }
    // True while a document has begun and not ended.
    bool Printing() const { return painter_ != nullptr; }
    // The printer of the document in progress (null between documents).
    const QPrinter* JobPrinter() const { return job_.get(); }

  private:
    // The printer that measures: the job's while one runs, else the choices (the same page).
    QPrinter& Measuring() const;
    int BeginDocument();

    QPrinter& choices_;
    // The PDF file the printout in progress writes, named when its document first begins.
    QString pdfFile_;
    std::unique_ptr<QPrinter> job_;
    std::unique_ptr<QPainter> painter_;  // paints on job_; ended before job_ goes
    QFont font_;
    double x_ = 0;  // twips from the left of the printable area
    double y_ = 0;  // device pixels from the top of the printable area
    bool pageEnded_ = false;
};

// The device of every printout (installed for the print service by InstallProgramPrinter).
QtPrinterDevice& ProgramPrinterDevice();
void InstallProgramPrinter();
