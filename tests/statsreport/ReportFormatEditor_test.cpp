// The report format editor's core: opening a format into the two lists, the moves between them,
// OK, Default and the title rule.

#include <gtest/gtest.h>

#include "shell/ColumnAbbrev.h"
#include "statsreport/FormatFixtures.h"
#include "statsreport/ReportFormatEditor.h"

using namespace formatfix;

namespace {

// Fixture over StoreTest that gives Defense user-named columns before each test, so the editor's
// short names include them; Record and Codes turn fixture bytes and ranges into the values the
// editor functions take and return.
class ReportFormatEditorTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Defense is index 3. Position 1 ("Us1") shows as code 13 in the first test, and the empty
        // position 3 leaves code 15 with a blank name. BuildColumnAbbrev must run after this so
        // the short names pick the new names up.
        Vars().UserCols[3] = {"", "Us1", "U2", "", "Us4", "Us5"};
        BuildColumnAbbrev();
    }

    // Decodes a fixture image from its first byte into the ReportFormat that OpenFormatEditor and
    // the store functions work on.
    static ReportFormat Record(const Bytes& image) {
        ReportFormat f;
        Decode(image.data(), f);
        return f;
    }
    // Inclusive range: Codes(1, 17) is 1 through 17, and a first value above the last gives an
    // empty list.
    static std::vector<int> Codes(int first, int last) {
        std::vector<int> codes;
        for (int c = first; c <= last; ++c)
            codes.push_back(c);
        return codes;
    }
};

TEST_F(ReportFormatEditorTest, LinesShowTheShortNameAndHideTheCodeBehindBlanks) {
    // The short name fills a 12-character field and the code follows without padding, so "40+"
    // with code 15 makes a 14-character line.
    EXPECT_EQ(ColumnLineText('P', 4), "Yds         4");
    EXPECT_EQ(ColumnLineText('P', 1), "G           1");
    EXPECT_EQ(ColumnLineText('K', 15), "40+         15");
    EXPECT_EQ(ColumnLineText('D', 13), "Us1         13");
    // A blank name still takes its 12 spaces, leaving only the code visible.
    EXPECT_EQ(ColumnLineText('D', 15), "            15");
    EXPECT_EQ(CategoryColumnNames('R').size(), 18u);
    EXPECT_EQ(CategoryColumnNames('K')[1], "XPt");
    // Names keep their trailing blanks: "XB " is not trimmed.
    EXPECT_EQ(CategoryColumnNames('K')[2], "XB ");
    EXPECT_TRUE(CategoryColumnNames('E').empty());
}

TEST_F(ReportFormatEditorTest, ANewFormatOpensWithEveryColumnOffTheReport) {
    // A Defense format with no entries puts all 17 Defense codes in the other list in code order.
    // The stored sort column 2 opens as SortEntry 1, one less, and 'D' opens as descending.
    const FormatEditor e = OpenFormatEditor(Record(Format('D', ' ', "Report 2", 2, 'D', {})), 'D');
    EXPECT_TRUE(e.LineCodes.empty());
    EXPECT_EQ(e.NotOnReport, Codes(1, 17));
    EXPECT_EQ(e.AllPos, 0);
    EXPECT_EQ(e.SelPos, 0);
    EXPECT_EQ(e.SortEntry, 1);
    EXPECT_TRUE(e.Descending);
    EXPECT_EQ(e.Title, "Report 2");
}

TEST_F(ReportFormatEditorTest, OpeningTakesTheFirstNEntriesAndDropsCodesThatAreNotTheCategorys) {
    // Rushing has 18 codes. Zeros between codes are skipped; 19, -4 and the second 3 are
    // dropped; entry 19 lies beyond the category's codes and is not read.
    Bytes image = Format('R', ' ', "  Mixed  ", 25, 'A',
                         {3, 0, 7, 19, 3, -4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 2});
    const FormatEditor e = OpenFormatEditor(Record(image), 'R');
    EXPECT_EQ(e.LineCodes, (std::vector<int>{3, 7, 1, 12}));
    // Codes not on the report fill the other list in ascending order.
    EXPECT_EQ(e.NotOnReport, (std::vector<int>{2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18}));
    // Sort column 25 has no matching entry among Rushing's, so SortEntry is -1, and 'A' opens as
    // ascending.
    EXPECT_EQ(e.SortEntry, -1);
    EXPECT_FALSE(e.Descending);
    // Trailing blanks of the title are dropped and leading ones are kept.
    EXPECT_EQ(e.Title, "  Mixed");
    // A letter that is no player category: both lists hold only "end", no sort entry.
    const FormatEditor none = OpenFormatEditor(Record(image), 'E');
    EXPECT_TRUE(none.LineCodes.empty());
    EXPECT_TRUE(none.NotOnReport.empty());
    EXPECT_EQ(none.SortEntry, -1);
}

TEST_F(ReportFormatEditorTest, FiveMixedMovesLeaveTheLineCodesMatchingTheLists) {
    // The report list starts as {4, 2} and the other list as 1, 3, 5..18. In both lists the
    // position just past the last code is the "end" line.
    FormatEditor e = OpenFormatEditor(Record(Format('R', ' ', "R", 1, 'D', {4, 2})), 'R');
    ASSERT_EQ(e.LineCodes, (std::vector<int>{4, 2}));
    // One step: the direction of the move, both selections before it, both lists after it, and the
    // selections it leaves.
    struct Move {
        bool ontoReport;
        int allPos, selPos;
        std::vector<int> line, notOn;
        int allAfter, selAfter;
    };
    // The moved code goes in front of the other list's selected line. Moving onto the report keeps
    // AllPos and adds one to SelPos, so the report selection stays on the same line. Taking off
    // keeps both positions, so AllPos lands on the moved code and SelPos on the line after it; in
    // step three, 2 leaves position 2 and 1 becomes selected.
    const Move moves[] = {
        // "end" selected in the report: code 1 goes at the end; "end" stays selected.
        {true, 0, 2, {4, 2, 1}, {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 0, 3},
        // The first report line selected: code 6 goes in front of it.
        {true, 2, 0, {6, 4, 2, 1}, {3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 2, 1},
        // Code 2 comes off the report before line 0 of the other list, out of code order.
        {false, 0, 2, {6, 4, 1}, {2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 0, 2},
        // The last column of the other list goes before report line 1.
        {true, 14, 1, {6, 18, 4, 1}, {2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, 14, 2},
        // The last report line goes before "end" of the other list.
        {false, 14, 3, {6, 18, 4}, {2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 1}, 14, 3},
    };
    int step = 0;
    for (const Move& m : moves) {
        // Numbers the failing step in the test output.
        SCOPED_TRACE(++step);
        e.AllPos = m.allPos;
        e.SelPos = m.selPos;
        EXPECT_TRUE(m.ontoReport ? MoveOntoReport(e) : TakeOffReport(e));
        EXPECT_EQ(e.LineCodes, m.line);
        EXPECT_EQ(e.NotOnReport, m.notOn);
        EXPECT_EQ(e.AllPos, m.allAfter);
        EXPECT_EQ(e.SelPos, m.selAfter);
    }
    // OK over a fresh record stores SortEntry 3 as sort column 4 and Descending false as 'A'. The
    // report line is the three codes left after the moves.
    ReportFormat stored = Record(Format('R', ' ', "R", 1, 'D', {}));
    e.SortEntry = 3;
    e.Descending = false;
    StoreEditedFormat(e, stored);
    EXPECT_EQ(ToBytes(stored, kFormatLen), Format('R', ' ', "R", 4, 'A', {6, 18, 4}));
}

TEST_F(ReportFormatEditorTest, TheEndLinesAndMissingSelectionsMoveNothing) {
    FormatEditor e = OpenFormatEditor(Record(Format('T', ' ', "T", 1, 'D', {1, 2})), 'T');
    // Kept to show that each refused move leaves both lists as they were.
    const FormatEditor before = e;
    // 18 lies past the other list's "end" line, and -1 means no line is selected in that list;
    // either case blocks the move.
    const std::pair<int, int> stuck[] = {{18, 0}, {-1, 0}, {0, -1}};  // AllPos, SelPos
    for (auto [all, sel] : stuck) {
        e.AllPos = all;
        e.SelPos = sel;
        EXPECT_FALSE(MoveOntoReport(e)) << all << "," << sel;
        EXPECT_EQ(e.LineCodes, before.LineCodes);
        EXPECT_EQ(e.NotOnReport, before.NotOnReport);
    }
    // Taking off fails on the report's "end" line (position 2 with two codes) and whenever either
    // list has no selection.
    const std::pair<int, int> stuckBack[] = {{0, 2}, {0, -1}, {-1, 0}};
    for (auto [all, sel] : stuckBack) {
        e.AllPos = all;
        e.SelPos = sel;
        EXPECT_FALSE(TakeOffReport(e)) << all << "," << sel;
        EXPECT_EQ(e.LineCodes, before.LineCodes);
        EXPECT_EQ(e.NotOnReport, before.NotOnReport);
    }
}

TEST_F(ReportFormatEditorTest, OkStoresTheLineAndSortAndKeepsTheBytesItDoesNotOwn) {
    // WithForeignEntries fills bytes the editor does not own; they and the '*' status must come
    // back unchanged. Passing opens its first 23 entries, which here hold codes 1 to 23.
    const Bytes image = WithForeignEntries(Format('P', '*', "P", 4, 'D', Codes(1, 31)));
    ReportFormat f = Record(image);
    FormatEditor e = OpenFormatEditor(f, 'P');
    ASSERT_EQ(e.LineCodes, Codes(1, 23));
    e.LineCodes = {23, 1};
    // SortEntry 22 is stored as sort column 23.
    e.SortEntry = 22;
    e.Descending = false;
    StoreEditedFormat(e, f);
    Bytes expected = WithForeignEntries(Format('P', '*', "P", 23, 'A', {23, 1}));
    EXPECT_EQ(ToBytes(f, kFormatLen), expected);
    // No sort entry chosen stores 0.
    e.SortEntry = -1;
    StoreEditedFormat(e, f);
    // Byte offset 22 holds the sort column, after the category, the status and the 20-character
    // title. With no sort entry chosen, it reads 0.
    PatchI16(expected, 22, 0);
    EXPECT_EQ(ToBytes(f, kFormatLen), expected);
}

TEST_F(ReportFormatEditorTest, DefaultStoresTheBuiltInLineOfEveryCategory) {
    struct Case {
        char category;
        std::vector<int> codes;
        int sortCol;
        char sortDir;
    };
    const Case cases[] = {
        {'P', {1, 2, 3, 15, 4, 16, 8, 9, 14, 5, 7, 10, 11, 13, 17, 6, 12, 18}, 4, 'D'},
        {'C', {1, 9, 2, 3, 15, 5, 6, 14, 7, 8, 17, 12, 13, 11, 4, 10, 16}, 3, 'D'},
        {'R', {1, 2, 3, 7, 4, 12, 6, 9, 10, 11, 5, 8, 13}, 3, 'D'},
        {'D', Codes(1, 12), 2, 'D'},
        // Kicking keeps the format's sort.
        {'K', {1, 2, 4, 9, 10, 11, 17}, 7, 'A'},
        {'T', Codes(1, 15), 1, 'D'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // Each record starts with all 31 entries filled and sort 7 'A'. Default must overwrite the
        // entries and, outside Kicking, the sort.
        ReportFormat f =
            Record(WithForeignEntries(Format(c.category, ' ', "Keep", 7, 'A', Codes(1, 31))));
        StoreDefaultFormat(c.category, f);
        // The expected record keeps its title, status and foreign bytes, with the built-in codes
        // written from entry 1 over a record that has no codes.
        Bytes expected =
            WithForeignEntries(Format(c.category, ' ', "Keep", c.sortCol, c.sortDir, {}));
        // EntryAt turns an entry number, counted from 1, into its byte offset in the image.
        int entry = 1;
        for (int code : c.codes)
            PatchI16(expected, EntryAt(entry++), code);
        EXPECT_EQ(ToBytes(f, kFormatLen), expected);

        // OK with an empty report line does the same, whatever the sort on screen.
        ReportFormat viaOk =
            Record(WithForeignEntries(Format(c.category, ' ', "Keep", 7, 'A', Codes(1, 31))));
        FormatEditor e = OpenFormatEditor(viaOk, c.category);
        // An empty report line makes OK store the built-in line and sort, ignoring SortEntry and
        // Descending.
        e.LineCodes.clear();
        e.SortEntry = 0;
        e.Descending = true;
        StoreEditedFormat(e, viaOk);
        EXPECT_EQ(ToBytes(viaOk, kFormatLen), expected);
    }
    // 'E' is no player category, so Default leaves every byte as it was.
    const Bytes other = Format('E', ' ', "Keep", 7, 'A', {1, 2});
    ReportFormat f = Record(other);
    StoreDefaultFormat('E', f);
    EXPECT_EQ(ToBytes(f, kFormatLen), other);
}

TEST_F(ReportFormatEditorTest, TheTitleIsTrimmedNamedWhenBlankAndHeldToTwentyCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"  Top passers  ", "Top passers         "},
        {"", "Unnamed Report      "},
        {"     ", "Unnamed Report      "},
        {"Exactly twenty chars", "Exactly twenty chars"},
        {"Twenty-one characters", "Twenty-one character"},
    };
    for (const auto& [typed, stored] : cases) {
        ReportFormat f = Record(Format('P', ' ', "Old", 1, 'D', {1}));
        // Leading and trailing blanks are removed, an empty result becomes "Unnamed Report", and
        // the text is cut or padded to 20 characters.
        StoreFormatTitle(typed, f);
        EXPECT_EQ(f.Title.Str(), stored) << typed;
        // Only the title bytes change; the rest of the record is compared whole.
        EXPECT_EQ(ToBytes(f, kFormatLen), Format('P', ' ', stored, 1, 'D', {1}));
    }
}

}  // namespace
