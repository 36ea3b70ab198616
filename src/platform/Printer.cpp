#include "platform/Printer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include "platform/Ansi.h"
#include "platform/CommonDialogs.h"
#include "store/OsFiles.h"
#include "store/Shared.h"

const char* const kPdfFileDialogTitle = "Print to PDF File";

namespace {

constexpr double kTwipsPerInch = 1440.0;

// The folder of the last PDF file, or the home folder before the first.
QString LastPdfFolder(const QPrinter& choices) {
    const QString last = choices.outputFileName();
    if (last.isEmpty()) return QDir::homePath();
    const QFileInfo info(last);
    return info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

// A report title as a file name: no folder separators, no blanks around it.
QString TitleAsFileName(const QString& title) {
    QString name = title.trimmed();
    name.replace('/', '-');
    return name.isEmpty() ? QString() : name + ".pdf";
}

}  // namespace

QString AskPdfFileName(QPrinter& choices, const QString& title) {
    QString name = ShowFileSaveDialog(QApplication::activeWindow(),
                                      {kPdfFileDialogTitle, "PDF (*.pdf)", "pdf",
                                       LastPdfFolder(choices), TitleAsFileName(title)});
    if (!name.isEmpty()) choices.setOutputFileName(name);
    return name;
}

std::unique_ptr<QPrinter> NewJobPrinter(const QPrinter& choices) {
    const bool toPdf = choices.outputFormat() == QPrinter::PdfFormat;
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (toPdf) {
        job->setOutputFormat(QPrinter::PdfFormat);
        job->setOutputFileName(choices.outputFileName());
    } else {
        job->setPrinterName(choices.printerName());
    }
    job->setPageLayout(choices.pageLayout());
    job->setFullPage(choices.fullPage());
    job->setDuplex(choices.duplex());
    job->setColorMode(choices.colorMode());
    job->setCopyCount(1);
    return job;
}

QtPrinterDevice::QtPrinterDevice(QPrinter& choices) : choices_(choices) {
    font_.setFamily("Courier New");
    font_.setStyleHint(QFont::TypeWriter);
    font_.setPointSize(12);
}

QtPrinterDevice::~QtPrinterDevice() {
    Discard();
}

void QtPrinterDevice::SetFontName(const std::string& name) {
    font_.setFamily(FromAnsi(name));
}

void QtPrinterDevice::SetFontSize(int points) {
    font_.setPointSize(points > 0 ? points : 12);
}

void QtPrinterDevice::SetFontBold(bool bold) {
    font_.setBold(bold);
}

QPrinter& QtPrinterDevice::Measuring() const {
    return job_ ? *job_ : choices_;
}

double QtPrinterDevice::PageWidth() {
    QPrinter& p = Measuring();
    return p.pageRect(QPrinter::DevicePixel).width() * kTwipsPerInch / p.resolution();
}

double QtPrinterDevice::TextWidth(const std::string& text) {
    QPrinter& p = Measuring();
    const QFontMetricsF metrics(font_, &p);
    return metrics.horizontalAdvance(FromAnsi(text)) * kTwipsPerInch / p.resolution();
}

void QtPrinterDevice::SetCurrentX(double x) {
    x_ = x;
}

int QtPrinterDevice::BeginDocument() {
    if (painter_) return 0;
    if (choices_.outputFormat() == QPrinter::PdfFormat && pdfFile_.isEmpty()) {
        // Named once per printout: a Retry after a failed start keeps the name.
        pdfFile_ = AskPdfFileName(choices_, FromAnsi(Vars().PrintOptions.ReportTitle));
        if (pdfFile_.isEmpty()) return kErrPrintCancelled;
    }
    job_ = NewJobPrinter(choices_);
    if (!pdfFile_.isEmpty()) job_->setOutputFileName(pdfFile_);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(job_.get())) {
        // The failed printer goes; the next attempt starts from a new one.
        painter.reset();
        job_.reset();
        return kErrDiskNotReady;
    }
    painter_ = std::move(painter);
    y_ = 0;
    pageEnded_ = false;
    return 0;
}

int QtPrinterDevice::PrintText(const std::string& text) {
    if (int err = BeginDocument()) return err;
    painter_->setFont(font_);
    const QFontMetricsF metrics(font_, job_.get());
    const double pageHeight = job_->pageRect(QPrinter::DevicePixel).height();
    // A page ended by a page break, or one with no room left for this line, is followed by a
    // new one; a page break at the end of the document leaves no empty sheet.
    if (pageEnded_ || (y_ > 0 && y_ + metrics.height() > pageHeight)) {
        if (!job_->newPage()) return kErrDiskNotReady;
        y_ = 0;
        pageEnded_ = false;
    }
    const double x = x_ * job_->resolution() / kTwipsPerInch;
    painter_->drawText(QPointF(x, y_ + metrics.ascent()), FromAnsi(text));
    y_ += metrics.lineSpacing();
    x_ = 0;
    return 0;
}

int QtPrinterDevice::NewPage() {
    if (painter_) pageEnded_ = true;
    x_ = 0;
    return 0;
}

int QtPrinterDevice::EndDoc() {
    x_ = 0;
    if (!painter_) return 0;
    const bool ended = painter_->end();
    painter_.reset();
    job_.reset();
    pdfFile_.clear();
    pageEnded_ = false;
    return ended ? 0 : kErrDiskNotReady;
}

void QtPrinterDevice::Discard() {
    x_ = 0;
    if (painter_) {
        job_->abort();
        painter_->end();
        painter_.reset();
    }
    job_.reset();
    pdfFile_.clear();
    pageEnded_ = false;
}

// Both live to the end of the program (they are never destroyed after the application).
QPrinter& PrinterChoices() {
    static auto* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

QtPrinterDevice& ProgramPrinterDevice() {
    static auto* device = new QtPrinterDevice(PrinterChoices());
    return *device;
}

void InstallProgramPrinter() {
    SetPrinterDevice(&ProgramPrinterDevice());
}
