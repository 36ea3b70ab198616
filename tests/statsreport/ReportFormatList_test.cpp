// The saved report formats: listing the live formats of a category from the file, new formats,
// appending, rewriting and marking deleted byte for byte, and choosing a format.

#include <gtest/gtest.h>

#include "statsreport/FormatFixtures.h"
#include "statsreport/ReportFormatList.h"

using namespace formatfix;

namespace {

// Fixture that resets the saved list position before each test and closes the format list after
// it, before the base teardown runs.
class ReportFormatListTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // SavedListIndex is shared state that would otherwise carry over from an earlier test.
        SavedListIndex() = 0;
    }
    void TearDown() override {
        // Runs even when a test never opened a list, as in the new-format test, or has already
        // closed it.
        CloseFormatList();
        StoreTest::TearDown();
    }

    // Renders each line as "record:title", with the title at its stored 20-character width.
    static std::vector<std::string> Lines(const std::vector<FormatLine>& lines) {
        std::vector<std::string> out;
        for (const FormatLine& l : lines)
            out.push_back(std::to_string(l.RecordNo) + ":" + l.Title);
        return out;
    }
};

TEST_F(ReportFormatListTest, AMissingFileIsMadeEmptyAndListsNothing) {
    ASSERT_FALSE(PathExists(FormatFilePath()));
    // Opening with no file creates the file empty, lists no formats and shows the user no message.
    EXPECT_TRUE(OpenFormatList('P').empty());
    EXPECT_TRUE(PathExists(FormatFilePath()));
    EXPECT_TRUE(ReadFileBytes(FormatFilePath()).empty());
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(ReportFormatListTest, ListsTheLiveFormatsOfTheCategoryInFileOrder) {
    WriteFileBytes(FormatFilePath(), Concat({Format('P', ' ', "Long passes", 4, 'D', {1, 4}),
                                             Format('C', ' ', "Catches", 2, 'A', {1, 2}),
                                             Format('P', '*', "Gone", 1, 'D', {1}),
                                             Format('P', ' ', "Twenty characters!!!", 1, 'D', {2}),
                                             Format('p', ' ', "lower case", 1, 'D', {2}),
                                             // A status other than "*" counts as live.
                                             Format('P', 'x', "Odd status", 1, 'D', {3}),
                                             // A partial record at the end is not read.
                                             Bytes{'P', ' ', 'H', 'a', 'l', 'f'}}));
    // Record numbers count file records from 1. Record 3 is deleted, and record 5 is lowercase
    // 'p', so the category match is exact. Record 6 is live despite its odd status, and the six
    // trailing bytes make no record.
    EXPECT_EQ(Lines(OpenFormatList('P')),
              (std::vector<std::string>{"1:Long passes         ", "4:Twenty characters!!!",
                                        "6:Odd status          "}));
    CloseFormatList();
    EXPECT_EQ(Lines(OpenFormatList('C')), (std::vector<std::string>{"2:Catches             "}));
    CloseFormatList();
    // With no kicking formats in the file, the list is empty.
    EXPECT_TRUE(OpenFormatList('K').empty());
}

TEST_F(ReportFormatListTest, NewFormatsAreTitledFromTheLineCountWithTheCategorysSort) {
    struct Case {
        char category;
        int lines;
        Bytes expected;
    };
    const Case cases[] = {
        {'P', 0, Format('P', ' ', "Report 1", 1, 'D', {})},
        {'C', 2, Format('C', ' ', "Report 3", 1, 'A', {})},
        {'R', 9, Format('R', ' ', "Report 10", 1, 'D', {})},
        {'D', 1, Format('D', ' ', "Report 2", 2, 'D', {})},
        {'K', 1, Format('K', ' ', "Report 2", 1, 'D', {})},
        {'T', 4, Format('T', ' ', "Report 5", 1, 'D', {})},
    };
    // The title number is one more than the lines already listed, so 9 lines give "Report 10". The
    // sort column is 1 except for Defense's 2, and only Receiving sorts 'A'.
    for (const Case& c : cases) {
        // Whatever the buffer held before is replaced.
        Decode(WithForeignEntries(Format('X', '*', "old", 9, 'A', {5, 6})).data(),
               Vars().ReportFormatBuf);
        NewFormatInBuffer(c.category, c.lines);
        EXPECT_EQ(ToBytes(Vars().ReportFormatBuf, kFormatLen), c.expected) << c.category;
    }
}

TEST_F(ReportFormatListTest, AppendingNeverReusesDeletedRecordsAndCompletesAPartialOne) {
    const Bytes first = Format('P', '*', "Deleted", 1, 'D', {1});
    const Bytes second = Format('C', ' ', "Other", 1, 'A', {2});
    // Record 1 is deleted, and 100 bytes of 0x33 trail the second record as a partial third.
    WriteFileBytes(FormatFilePath(), Concat({first, second, Bytes(100, 0x33)}));
    OpenFormatList('P');
    NewFormatInBuffer('P', 0);
    // The return is the record number written: 3 rather than the deleted record 1, placed over the
    // partial bytes.
    EXPECT_EQ(AppendBufferedFormat(), 3);
    NewFormatInBuffer('P', 1);
    EXPECT_EQ(AppendBufferedFormat(), 4);
    // The file ends with the two new records and none of the partial bytes.
    EXPECT_EQ(ReadFileBytes(FormatFilePath()),
              Concat({first, second, Format('P', ' ', "Report 1", 1, 'D', {}),
                      Format('P', ' ', "Report 2", 1, 'D', {})}));
}

TEST_F(ReportFormatListTest, RewritingAndDeletingKeepEveryOtherByte) {
    const Bytes other = Format('C', ' ', "Other", 1, 'A', {2});
    const Bytes mine = WithForeignEntries(Format('P', ' ', "Mine", 4, 'D', {1, 4, 0, 7}));
    WriteFileBytes(FormatFilePath(), Concat({other, mine}));
    OpenFormatList('P');

    // Record 2 loads into the shared buffer, is edited there and is written back to the same
    // record number.
    ReadFormat(2);
    Vars().ReportFormatBuf.Title = "Renamed";
    WriteBufferedFormat(2);
    Bytes renamed = mine;
    // The title occupies 20 blank-padded bytes from offset 2; nothing else in the record may
    // differ.
    Patch(renamed, 2, std::string("Renamed             "));
    EXPECT_EQ(ReadFileBytes(FormatFilePath()), Concat({other, renamed}));

    MarkFormatDeleted(2);
    Bytes deleted = renamed;
    // Deleting only sets the status byte at offset 1 to '*'.
    deleted[1] = '*';
    EXPECT_EQ(ReadFileBytes(FormatFilePath()), Concat({other, deleted}));
    CloseFormatList();
    // Once the list is opened again, the deleted record no longer appears.
    EXPECT_TRUE(OpenFormatList('P').empty());
}

TEST_F(ReportFormatListTest, ChoosingCopiesColumnsAndSortOfTheCategoryOnly) {
    Shared& v = Vars();
    for (auto& columns : v.CategoryColumns)
        columns.fill(9);
    v.CategorySort.fill(SortSetting{9, 'A'});
    Bytes image = WithForeignEntries(Format('R', ' ', "Mine", 3, 'D', {}));
    // Rushing entries 1 to 18 hold codes 18 down to 1, and the entries after them hold 0.
    for (int entry = 1; entry <= 31; ++entry)
        PatchI16(image, EntryAt(entry), entry <= 18 ? 19 - entry : 0);
    Decode(image.data(), v.ReportFormatBuf);
    // Rushing is index 2 in CategoryColumns and CategorySort.
    ChooseBufferedFormat('R');
    std::array<std::int16_t, 32> expected{};
    expected[0] = 9;  // entry 0 is not part of the list
    // Positions 19 to 31 end up 0, replacing their 9s.
    for (int p = 1; p <= 18; ++p)
        expected[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(19 - p);
    EXPECT_EQ(v.CategoryColumns[2], expected);
    EXPECT_EQ(v.CategorySort[2].Col, 3);
    EXPECT_EQ(v.CategorySort[2].Dir, 'D');
    // The other five categories keep their markers.
    for (std::size_t c : {0, 1, 3, 4, 5}) {
        EXPECT_EQ(v.CategoryColumns[c][1], 9) << c;
        EXPECT_EQ(v.CategorySort[c].Col, 9) << c;
    }
    // A letter that is no player category changes nothing.
    ChooseBufferedFormat('E');
    // After 'E', the Rushing list is still as chosen.
    EXPECT_EQ(v.CategoryColumns[2], expected);
}

TEST_F(ReportFormatListTest, CorruptCodesNeverReachTheChosenColumns) {
    // Defense has codes 1..17: 18, 400 and -2 are none of them, and the second 5 repeats one.
    Decode(Format('D', ' ', "Damaged", 40, 'X', {2, 18, 5, 400, 5, -2, 0, 17}).data(),
           Vars().ReportFormatBuf);
    ChooseBufferedFormat('D');
    std::array<std::int16_t, 32> expected{};
    expected[1] = 2;
    expected[3] = 5;
    expected[8] = 17;
    EXPECT_EQ(Vars().CategoryColumns[3], expected);
    // The sort is the ordering's to judge; it is copied as it is.
    EXPECT_EQ(Vars().CategorySort[3].Col, 40);
    EXPECT_EQ(Vars().CategorySort[3].Dir, 'X');
}

}  // namespace
