/*
 * Carries out the printout steps of the print service for one PrintJob. Run opens the output,
 * calls copy once per copy, then closes the output. Line prints and counts each line and records
 * whether the last output failed. Centred and InBlock position the printer before printing.
 * RunSharedPrintout builds the job from the shared options and writes the copies left, the line
 * count and the error flag back to them. BuildPrintedTable widens each column to its longest text,
 * and by one more space when a text meets the previous column's printed text.
 */
#include "services/ReportPrintout.h"

#include <algorithm>
#include <utility>

#include "services/TextHelpers.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

PrintJob SharedPrintJob() {
    const Shared& v = Vars();
    PrintJob job;
    job.ReportTitle = v.PrintOptions.ReportTitle;
    job.Target = SharedPrintTarget();
    job.Copies = v.PrintOptions.PrintCopies;
    job.TopN = v.PrintOptions.PrintTopN;
    job.LinesPerPage = v.LinesPerPage;
    job.Fonts = SharedPrintFonts();
    return job;
}

ReportPrintout::ReportPrintout(PrintJob job) : job_(std::move(job)), copiesLeft_(job_.Copies) {}

bool ReportPrintout::Output(const std::string& text, std::string_view mode) {
    // failed_ reflects only the latest PrintLine call.
    failed_ = !PrintLine(text, mode, job_.Target);
    return !failed_;
}

bool ReportPrintout::Run(const std::function<bool(ReportPrintout&)>& copy,
                         const std::function<void()>& afterOpen) {
    ShowHourglassPointer();
    lineCount_ = 0;
    if (!Output("", "O")) {
        ShowArrowPointer();
        return false;
    }
    if (afterOpen) afterOpen();
    for (;;) {
        // A copy that returns false ends Run without closing; a failed PrintLine has already ended
        // the output. Copies of 0 or less still print once, because the count is checked only
        // after the decrement.
        if (!copy(*this)) return false;
        --copiesLeft_;
        if (copiesLeft_ <= 0) break;
        // The count restarts for each copy, so LineCount reports the lines of the last copy.
        lineCount_ = 0;
    }
    const bool closed = Output("", "C");
    ShowArrowPointer();
    return closed;
}

bool ReportPrintout::Line(const std::string& text) {
    ++lineCount_;
    if (!Output(text, "P")) {
        ShowArrowPointer();
        return false;
    }
    return true;
}

bool ReportPrintout::Centred(const std::string& text) {
    // Trailing spaces are trimmed so the centring uses only the visible text.
    const std::string line = TrimRight(text);
    CenterPrintText(line);
    return Line(line);
}

bool ReportPrintout::InBlock(const std::string& text, std::size_t blockWidth) {
    // Centring a block of blockWidth X's gives every line printed in that block the same left
    // edge, whatever its own length.
    CenterPrintText(std::string(blockWidth, 'X'));
    return Line(text);
}

bool ReportPrintout::FormFeed() {
    return Line(kFormFeedLine);
}

void ReportPrintout::Font(int which) const {
    SetPrinterFont(which, job_.Fonts);
}

bool RunSharedPrintout(const std::function<bool(ReportPrintout&)>& copy,
                       const std::function<void()>& afterOpen) {
    ReportPrintout out(SharedPrintJob());
    const bool printed = out.Run(copy, afterOpen);
    Shared& v = Vars();
    // After a complete run this is 0 or less; after a stop it counts the copies not yet finished.
    v.PrintOptions.PrintCopies = out.CopiesLeft();
    v.PrintLineCount = out.LineCount();
    v.PrintError = out.Failed() ? 'Y' : 'N';
    return printed;
}

std::string Field(std::string text, int width, const char* side) {
    return PadString(text, width, side);
}

int FieldLength(std::string_view text) {
    return static_cast<int>(TrimView(text).size());
}

bool EndsInText(std::string_view printed) {
    // A line ends in text when its last character is not a space.
    return !printed.empty() && printed.back() != ' ';
}

void PrintColumnWidth::Add(int length, bool besideText) {
    longest_ = std::max(longest_, length);
    if (besideText) longestBesideText_ = std::max(longestBesideText_, length);
}

int PrintColumnWidth::Width() const {
    // With a width of 5, a longest text of 7 gives 8. A text of exactly 5 that meets printed text
    // gives 6; otherwise the width stays 5. A width of 0 stays 0 unless some text is longer.
    if (longest_ > width_) return longest_ + 1;
    return longestBesideText_ == width_ && width_ > 0 ? width_ + 1 : width_;
}

PrintedTable BuildPrintedTable(const std::string& leadTitle, int leadWidth,
                               const std::vector<PrintedColumn>& columns,
                               const std::vector<std::string>& leads,
                               const std::vector<std::vector<std::string>>& texts) {
    // Whether each line so far ends in a printed character.
    std::vector<bool> endsInText;
    // leads and texts need one entry per line, and each row of texts needs a text per column.
    endsInText.reserve(leads.size());
    for (const std::string& lead : leads)
        endsInText.push_back(EndsInText(lead));
    PrintedTable table;
    table.Header = Field(leadTitle, leadWidth, "R");
    std::vector<int> widths;
    widths.reserve(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        PrintColumnWidth width(columns[c].Width);
        for (std::size_t r = 0; r < texts.size(); ++r) {
            // A right-justified text that is printed ends its field.
            const int length = FieldLength(texts[r][c]);
            width.Add(length, endsInText[r]);
            // After column c, a line ends in text only if this field printed something. A line
            // with an empty field goes back to ending in a space, whatever was printed before it.
            endsInText[r] = length > 0;
        }
        widths.push_back(width.Width());
        table.Header += Field(columns[c].Title, widths.back(), "L");
        // Widened totals the extra width added over all the columns.
        table.Widened += widths.back() - columns[c].Width;
    }
    table.Lines.reserve(leads.size());
    for (std::size_t r = 0; r < leads.size(); ++r) {
        std::string line = leads[r];
        for (std::size_t c = 0; c < columns.size(); ++c)
            line += Field(texts[r][c], widths[c], "L");
        table.Lines.push_back(std::move(line));
    }
    return table;
}
