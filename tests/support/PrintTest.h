#pragma once
// Printing tests: a fresh print service (no output open, no printer unless a test installs one)
// and a seconds timer that runs fast, so that pauses take no real time.

#include <string>
#include <vector>

#include "services/PrintService.h"
#include "support/Fixtures.h"

// A timer that advances by a step at every reading and starts again from 0 at midnight.
class FakeTimer {
  public:
    explicit FakeTimer(double start = 1000.0, double step = 0.05) : now_(start), step_(step) {}
    double Read();
    int Readings = 0;
    double Last = 0;

  private:
    double now_;
    double step_;
};

// A printer that records what it is asked to do, one line per operation, and can fail its
// next operations with chosen error codes.
class RecordingPrinter : public PrinterDevice {
  public:
    void SetFontName(const std::string& name) override;
    void SetFontSize(int points) override;
    void SetFontBold(bool bold) override;
    double PageWidth() override { return Page; }
    double TextWidth(const std::string& text) override;
    void SetCurrentX(double x) override;
    int PrintText(const std::string& text) override;
    int NewPage() override;
    int EndDoc() override;
    void Discard() override;

    std::vector<std::string> Calls;  // without the font name settings
    std::string FontName;
    int FontNameSettings = 0;
    double Page = 12000;
    double CharWidth = 120;     // twips per character
    std::vector<int> Failures;  // error codes for the next PrintText/NewPage/EndDoc calls

  private:
    int NextFailure();
};

class PrintTest : public StoreTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    FakeTimer timer_;
};
