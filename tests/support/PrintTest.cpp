/*
 * Test doubles for printing: a timer that advances on each reading, and a printer that logs each
 * operation as a line of Calls and can fail PrintText, NewPage and EndDoc in turn. PrintTest
 * installs the timer over a store test's fresh state and removes the printer and the timer again
 * before the store teardown.
 */
#include "support/PrintTest.h"

#include <sstream>

double FakeTimer::Read() {
    ++Readings;
    Last = now_;
    now_ += step_;
    // The timer wraps at 86400 seconds: from 86399.98 with step 0.05, the next reading is 0.03.
    if (now_ >= 86400.0) now_ -= 86400.0;
    return Last;
}

// The font name is kept out of Calls and counted separately.
void RecordingPrinter::SetFontName(const std::string& name) {
    FontName = name;
    ++FontNameSettings;
}

void RecordingPrinter::SetFontSize(int points) {
    Calls.push_back("size " + std::to_string(points));
}

void RecordingPrinter::SetFontBold(bool bold) {
    Calls.push_back(bold ? "bold" : "regular");
}

double RecordingPrinter::TextWidth(const std::string& text) {
    return CharWidth * static_cast<double>(text.size());
}

void RecordingPrinter::SetCurrentX(double x) {
    std::ostringstream s;
    s << "x " << x;
    Calls.push_back(s.str());
}

int RecordingPrinter::NextFailure() {
    if (Failures.empty()) return 0;
    const int code = Failures.front();
    Failures.erase(Failures.begin());
    return code;
}

int RecordingPrinter::PrintText(const std::string& text) {
    // A 0 taken from Failures counts as success, so the call is recorded as usual.
    if (int err = NextFailure()) return err;
    Calls.push_back("print [" + text + "]");
    return 0;
}

int RecordingPrinter::NewPage() {
    if (int err = NextFailure()) return err;
    Calls.push_back("new page");
    return 0;
}

int RecordingPrinter::EndDoc() {
    if (int err = NextFailure()) return err;
    Calls.push_back("end");
    return 0;
}

void RecordingPrinter::Discard() {
    Calls.push_back("discard");
}

void PrintTest::SetUp() {
    StoreTest::SetUp();
    SetPrinterDevice(nullptr);
    ResetPrintOutput();
    // The lambda captures this, so it must be cleared before the fixture is destroyed, as TearDown
    // does.
    SetSecondsTimer([this] { return timer_.Read(); });
}

void PrintTest::TearDown() {
    // A test's printer may be gone by now.
    SetPrinterDevice(nullptr);
    ResetPrintOutput();
    SetSecondsTimer(nullptr);
    StoreTest::TearDown();
}
