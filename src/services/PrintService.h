#pragma once
// The print service: every printout writes its lines through PrintLine, one line per call, to
// the printer or into a text file (the target's FileName; empty means the printer).
// A line holding only the form-feed character is a page break and the end of a copy.
//
// A printout runs so:
//   1. Vars().DialogCancelled = 'N'; show frmPrint; stop when it is 'Y'.
//   2. ShowHourglassPointer(); PrintLine("", "O"); when it fails: ShowArrowPointer(), stop.
//   3. For every copy: SetPrinterFont(1), CenterPrintText(title) and PrintLine(title, "P") for
//      each title line; SetPrinterFont(2) and PrintLine(line, "P") for each body line; a
//      kFormFeedLine at a page break and at the end of the copy. After every line that fails:
//      ShowArrowPointer(), stop at once.
//   4. PrintLine("", "C"); ShowArrowPointer().
//
// Output errors show a Retry/Cancel box titled "Printer/File Error"; Retry repeats the failed
// step, Cancel makes PrintLine fail and ends the output (the text file is closed with
// what was written so far, the printer document is dropped), so a caller that stops leaves
// nothing open.

#include <functional>
#include <string>
#include <string_view>

// The line that breaks the page and ends every copy.
inline const std::string kFormFeedLine = "\f";

// Error code of a printer operation that the user cancelled (for example by not naming the
// file a printer writes): the printout stops without an error message.
constexpr int kErrPrintCancelled = 1002;

// The printer as the print service uses it. Positions and widths are in twips (1/1440 inch).
// The operations that can fail return 0 or an error code; kErrDiskNotReady stands for a printer
// that is not ready, kErrPrintCancelled for a printout the user cancelled.
class PrinterDevice {
  public:
    virtual ~PrinterDevice() = default;
    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void SetFontBold(bool bold) = 0;
    // The width of the printed page and of a text in the current font.
    virtual double PageWidth() = 0;
    virtual double TextWidth(const std::string& text) = 0;
    // Where the next printed text starts on its line.
    virtual void SetCurrentX(double x) = 0;
    // Prints a text (ANSI) at the current position and moves to the start of the next line.
    // The document begins with the first printed line; a document that failed to begin is
    // begun again by the next call.
    virtual int PrintText(const std::string& text) = 0;
    // Ends the page; the next printed line starts a new one.
    virtual int NewPage() = 0;
    // Ends the document and sends it to the printer.
    virtual int EndDoc() = 0;
    // Drops a document that was not ended.
    virtual void Discard() = 0;
};

// The printer used for printer output (the program installs its own; none: printer output
// reports that the printer is not ready).
void SetPrinterDevice(PrinterDevice* device);
PrinterDevice* InstalledPrinterDevice();

// Where a printout goes: a text file, or the printer when FileName is empty.
struct PrintTarget {
    std::string FileName;
    bool Append = false;  // the file is added to; else it is replaced
};

// The fonts of the printed lines: the title font and the report font (sizes in points; a size
// below 2 prints in 12).
struct PrintFonts {
    int TitleSize = 0;
    bool TitleBold = false;
    int ReportSize = 0;
    bool ReportBold = false;
};

// Mode "O" opens the output, "C" closes it, any other mode prints the text as one line. False
// when the user cancelled an output error (the output is then ended).
[[nodiscard]] bool PrintLine(const std::string& text, std::string_view mode,
                             const PrintTarget& target);
// The same to the target of the shared print options; PrintError becomes 'Y' after a failure
// and 'N' otherwise.
bool PrintLine(const std::string& text, std::string_view mode);
// 1 selects the title font, any other value the report font.
void SetPrinterFont(int which, const PrintFonts& fonts);
// The same with the fonts of the shared settings.
void SetPrinterFont(int which);

// The target and the fonts of the shared print options and settings.
PrintTarget SharedPrintTarget();
PrintFonts SharedPrintFonts();
// Places the printer's position so that the text, printed next in the current font, is centred.
void CenterPrintText(const std::string& text);
void ShowHourglassPointer();
void ShowArrowPointer();
// Waits on the seconds-since-midnight timer until it reaches the whole second nearest to the
// given time from now. Processes no events.
void WaitSeconds(float seconds);

// The timer WaitSeconds reads: seconds since midnight, 0 up to 86400. Tests install their own;
// none means the system clock.
using SecondsTimer = std::function<double()>;
void SetSecondsTimer(SecondsTimer timer);
double SecondsSinceMidnight();

// Ends any output left open: the text file is closed without the lines not yet written, the
// printer document is dropped.
void ResetPrintOutput();
