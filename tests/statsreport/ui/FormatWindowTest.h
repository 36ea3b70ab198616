#pragma once
// Window tests of the report format list and editor: the dialogs of the Passing report shown
// with a script acting in them as the user, over the format file of the data folder.

#include "statsengine/ui/DialogTest.h"
#include "statsreport/FormatFixtures.h"
#include "statsreport/ReportFormatList.h"

class FormatWindowTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        SavedListIndex() = 0;
        Vars().ReportCategory = 'P';
    }

    static Bytes FormatFile() { return ReadFileBytes(formatfix::FormatFilePath()); }
    static void WriteFormatFile(const Bytes& content) {
        WriteFileBytes(formatfix::FormatFilePath(), content);
    }
};
