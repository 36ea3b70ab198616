#include "platform/Printer.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/Ansi.h"
#include "store/OsFiles.h"

QtPrinterDevice::QtPrinterDevice(QPrinter& printer) : printer_(printer) {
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

double QtPrinterDevice::TwipsToPixels(double twips) const {
    return twips * printer_.resolution() / 1440.0;
}

double QtPrinterDevice::PixelsToTwips(double pixels) const {
    return pixels * 1440.0 / printer_.resolution();
}

double QtPrinterDevice::PageWidth() {
    return PixelsToTwips(printer_.pageRect(QPrinter::DevicePixel).width());
}

double QtPrinterDevice::TextWidth(const std::string& text) {
    const QFontMetricsF metrics(font_, &printer_);
    return PixelsToTwips(metrics.horizontalAdvance(FromAnsi(text)));
}

void QtPrinterDevice::SetCurrentX(double x) {
    x_ = TwipsToPixels(x);
}

int QtPrinterDevice::BeginDocument() {
    if (painter_) return 0;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer_)) return kErrDiskNotReady;
    painter_ = std::move(painter);
    y_ = 0;
    pageEnded_ = false;
    return 0;
}

int QtPrinterDevice::PrintText(const std::string& text) {
    if (int err = BeginDocument()) return err;
    painter_->setFont(font_);
    const QFontMetricsF metrics(font_, &printer_);
    const double pageHeight = printer_.pageRect(QPrinter::DevicePixel).height();
    // A page ended by a page break, or one with no room left for this line, is followed by a
    // new one; a page break at the end of the document leaves no empty sheet.
    if (pageEnded_ || (y_ > 0 && y_ + metrics.height() > pageHeight)) {
        if (!printer_.newPage()) return kErrDiskNotReady;
        y_ = 0;
        pageEnded_ = false;
    }
    painter_->drawText(QPointF(x_, y_ + metrics.ascent()), FromAnsi(text));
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
    pageEnded_ = false;
    return ended ? 0 : kErrDiskNotReady;
}

void QtPrinterDevice::Discard() {
    x_ = 0;
    if (!painter_) return;
    printer_.abort();
    painter_->end();
    painter_.reset();
    pageEnded_ = false;
}

// Both live to the end of the program (they are never destroyed after the application).
QPrinter& ProgramPrinter() {
    static auto* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

QtPrinterDevice& ProgramPrinterDevice() {
    static auto* device = new QtPrinterDevice(ProgramPrinter());
    return *device;
}

void InstallProgramPrinter() {
    SetPrinterDevice(&ProgramPrinterDevice());
}
