#pragma once
// The print flow every printout shares: the output opened under the hourglass pointer, the lines
// of each page counted, a copy printed as many times as the job asks, and the printout ended at
// once (arrow pointer; the print service has ended the output) when the user cancels an output
// error. A printout keeps its own copy of the options it prints with and its own counts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/PrintService.h"

// What a printout prints with, taken when it starts.
struct PrintJob {
    std::string ReportTitle;
    PrintTarget Target;
    int Copies = 1;
    int TopN = 0;  // the player statistics report lists its first TopN rows
    int LinesPerPage = 0;
    PrintFonts Fonts;
};

// The job of the shared print options and settings.
PrintJob SharedPrintJob();

class ReportPrintout {
  public:
    explicit ReportPrintout(PrintJob job);

    // Prints every copy: opens the output (then runs afterOpen, when given), runs copy (which
    // prints one copy, form feed included) until the copies are counted down to 0, starting
    // every later copy with the line count at 0, and closes the output. Returns false when the
    // printout stopped or its output could not be closed.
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
    // 1 selects the job's title font, any other value its report font.
    void Font(int which) const;

    const PrintJob& Job() const { return job_; }
    // The lines printed since the copy or the page began (a printout may set it, to end a page
    // early).
    int LineCount() const { return lineCount_; }
    void SetLineCount(int count) { lineCount_ = count; }
    // The copies not yet printed: 0 (or less) once every copy is printed.
    int CopiesLeft() const { return copiesLeft_; }
    // True when the last output step failed.
    bool Failed() const { return failed_; }

  private:
    bool Output(const std::string& text, std::string_view mode);

    PrintJob job_;
    int lineCount_ = 0;
    int copiesLeft_;
    bool failed_ = false;
};

// Prints with the job of the shared print options, and leaves in them what the printout counted:
// PrintCopies the copies left, PrintLineCount the lines of its last page, PrintError 'Y' when
// its last output step failed. Returns what Run returns.
bool RunSharedPrintout(const std::function<bool(ReportPrintout&)>& copy,
                       const std::function<void()>& afterOpen = {});

// A text fitted to a field as PadString fits it: "L" right-aligned, "R" left-aligned; empty
// when the trimmed text is longer than the field.
std::string Field(std::string text, int width, const char* side);

// The length of text as Field fits it: without its leading and trailing blanks.
int FieldLength(std::string_view text);

// True when printed text ends in a printed character, not a blank.
bool EndsInText(std::string_view printed);

// The width a column of a printed table takes for the texts printed in it, as Field fits them:
// the column's own width when every text fits and stands apart from the text next to it; one
// more when a text that fills the column would touch a printed character of the field next to
// it on its line (the field before a right-aligned text, the one after a left-aligned text);
// and the length of the longest text and one more when that is longer than the column. So no
// text comes out empty or moves the fields after it, and a blank keeps every text apart from
// its neighbour.
class PrintColumnWidth {
  public:
    explicit PrintColumnWidth(int width) : width_(width) {}

    // A text of `length` characters printed in the column; besideText when the field next to it
    // has a printed character where the text would touch it.
    void Add(int length, bool besideText);
    int Width() const;

  private:
    int width_;
    int longest_ = 0;
    int longestBesideText_ = 0;
};

// A column of a printed table whose texts are right-justified: its title, right-justified over
// them, and its width in the table.
struct PrintedColumn {
    const char* Title;
    int Width;
};

// The heading and the lines of a printed table.
struct PrintedTable {
    std::string Header;
    std::vector<std::string> Lines;
    int Widened = 0;  // how many characters the columns were widened by, in all
};

// Builds a table whose line r is its leading text leads[r] as it is, then texts[r][c] in every
// column c; the heading holds leadTitle left-justified in leadWidth and the columns' titles. The
// columns are fitted to their texts (PrintColumnWidth), from the first on, each text beside the
// field before it on its line: the leading text, for the first column.
PrintedTable BuildPrintedTable(const std::string& leadTitle, int leadWidth,
                               const std::vector<PrintedColumn>& columns,
                               const std::vector<std::string>& leads,
                               const std::vector<std::vector<std::string>>& texts);
