#include "services/PrintService.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "services/PrintFile.h"
#include "store/Host.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

PrinterDevice* printer = nullptr;
PrintFileOutput printFile;
SecondsTimer secondsTimer;

constexpr double kSecondsPerDay = 86400.0;
const char* const kPrintFontName = "Courier New";

// The message of a failed output step: for the print file, naming it (a name of blanks names
// nothing).
std::string ErrorText(int code, const std::string& file) {
    if (file.empty() && code == kErrDiskNotReady) return "Printer not ready";
    const std::string text =
        code == kErrOwnDataFile ? std::string(kOwnDataFileMessage) : FileErrorDescription(code);
    return Trim(file).empty() ? text : text + " - " + file;
}

// Runs an output step, to the printer or to the print file named file, until it succeeds or the
// user cancels its error. Returns false after Cancel, which ends the output, so that a caller that
// stops leaves nothing open.
template <class Step>
bool Attempt(const std::string& file, Step step) {
    for (;;) {
        const int err = step();
        if (err == 0) return true;
        Message box;
        box.Text = ErrorText(err, file);
        box.Title = "Printer/File Error";
        box.Buttons = MsgButtons::RetryCancel;
        box.Utf8Text = !file.empty();  // the text holds the path
        if (err == kErrPrintCancelled || host().Ask(box) != Answer::Retry) {
            ResetPrintOutput();
            return false;
        }
    }
}

// Font settings made while no printer is installed change nothing.
void WithPrinter(const std::function<void(PrinterDevice&)>& action) {
    if (printer) action(*printer);
}

}  // namespace

void SetPrinterDevice(PrinterDevice* device) {
    printer = device;
}

PrinterDevice* InstalledPrinterDevice() {
    return printer;
}

void ResetPrintOutput() {
    printFile.Discard();
    if (printer) printer->Discard();
}

bool PrintLine(const std::string& text, std::string_view mode, const PrintTarget& target) {
    WithPrinter([](PrinterDevice& p) { p.SetFontName(kPrintFontName); });
    const std::string& fileName = target.FileName;
    const bool toFile = !fileName.empty();

    if (mode == "O") {
        // Output an earlier printout left open is ended first.
        ResetPrintOutput();
        if (!toFile) return true;
        return Attempt(fileName, [&] { return printFile.Open(fileName, target.Append); });
    }
    if (mode == "C") {
        if (toFile) return Attempt(fileName, [] { return printFile.Close(); });
        return Attempt({}, [] { return printer ? printer->EndDoc() : 0; });
    }
    if (toFile) {
        if (printFile.IsOpen()) printFile.AddLine(text);
        return Attempt(fileName, [] { return printFile.Flush(); });
    }
    return Attempt({}, [&] {
        if (!printer) return static_cast<int>(kErrDiskNotReady);
        return text == kFormFeedLine ? printer->NewPage() : printer->PrintText(text);
    });
}

bool PrintLine(const std::string& text, std::string_view mode) {
    const bool printed = PrintLine(text, mode, SharedPrintTarget());
    Vars().PrintError = printed ? 'N' : 'Y';
    return printed;
}

PrintTarget SharedPrintTarget() {
    const PrintOptionValues& o = Vars().PrintOptions;
    return {o.PrintFileName, o.PrintFileMode == 'A'};
}

PrintFonts SharedPrintFonts() {
    const Shared& v = Vars();
    return {v.TitleFontSize, v.TitleBold != 0, v.ReportFontSize, v.ReportBold != 0};
}

void SetPrinterFont(int which) {
    SetPrinterFont(which, SharedPrintFonts());
}

void SetPrinterFont(int which, const PrintFonts& fonts) {
    const int size = which == 1 ? fonts.TitleSize : fonts.ReportSize;
    const bool bold = which == 1 ? fonts.TitleBold : fonts.ReportBold;
    WithPrinter([&](PrinterDevice& p) {
        p.SetFontBold(bold);
        p.SetFontSize(size >= 2 ? size : 12);
    });
}

void CenterPrintText(const std::string& text) {
    WithPrinter([&](PrinterDevice& p) {
        const double page = std::round(p.PageWidth());
        const double width = std::round(p.TextWidth(text));
        p.SetCurrentX(page / 2 - width / 2);
    });
}

void ShowHourglassPointer() {
    host().SetBusyPointer(true);
}

void ShowArrowPointer() {
    host().SetBusyPointer(false);
}

void SetSecondsTimer(SecondsTimer timer) {
    secondsTimer = std::move(timer);
}

double SecondsSinceMidnight() {
    if (secondsTimer) return secondsTimer();
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto whole = floor<std::chrono::seconds>(now);
    const std::time_t t = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction = duration<double>(now - whole).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void WaitSeconds(float seconds) {
    const double start = SecondsSinceMidnight();
    // Rounded to the nearest whole second, a half to the even one.
    double end = std::nearbyint(start + seconds);
    if (end >= kSecondsPerDay) {
        end -= kSecondsPerDay;
        while (SecondsSinceMidnight() >= start) {
        }
    }
    while (SecondsSinceMidnight() < end) {
    }
}
