#pragma once
// The print flow every printout shares: the output opened under the hourglass pointer, lines
// counted in PrintLineCount, a copy printed PrintCopies times, and the printout ended at once
// (arrow pointer; the print service has ended the output) when the user cancels an output error.

#include <functional>
#include <string>

class ReportPrintout {
  public:
    // Prints every copy: opens the output (then runs afterOpen, when given), runs copy (which
    // prints one copy, form feed included) until PrintCopies is counted down to 0, starting
    // every later copy with PrintLineCount at 0, and closes the output. Returns false when the
    // printout stopped.
    bool Run(const std::function<bool(ReportPrintout&)>& copy,
             const std::function<void()>& afterOpen = {});

    // Prints one line as it is; false when the printout must stop.
    bool Line(const std::string& text);
    // Prints a line without its trailing blanks, centred on its own length.
    bool Centred(const std::string& text);
    // Prints a line from the left edge of a block of blockWidth characters centred on the page.
    bool InBlock(const std::string& text, std::size_t blockWidth);
    // The line that ends a page and every copy.
    bool FormFeed();
};

// A text fitted to a field as PadString fits it: "L" right-aligned, "R" left-aligned; empty
// when the trimmed text is longer than the field.
std::string Field(std::string text, int width, const char* side);
