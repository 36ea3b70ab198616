#pragma once
// The program's printer: one QPrinter for every printout, chosen and set up in the print set-up
// dialog, and the printer device through which the print service prints on it.

#include <QFont>
#include <QPrinter>
#include <memory>

#include "services/PrintService.h"

class QPainter;

class QtPrinterDevice : public PrinterDevice {
  public:
    explicit QtPrinterDevice(QPrinter& printer);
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

  private:
    double TwipsToPixels(double twips) const;
    double PixelsToTwips(double pixels) const;
    int BeginDocument();

    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double x_ = 0;  // device pixels from the left of the printable area
    double y_ = 0;  // device pixels from the top of the printable area
    bool pageEnded_ = false;
};

// The printer of every printout, and its device (installed for the print service by
// InstallProgramPrinter).
QPrinter& ProgramPrinter();
QtPrinterDevice& ProgramPrinterDevice();
void InstallProgramPrinter();
