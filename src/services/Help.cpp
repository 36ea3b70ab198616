/*
 * Maps numeric help context ids to HTML pages and shows them in the help window. LocateHelpFile
 * runs first and sets the shared HelpFilePath. ShowHelpTopic then reads that path, turns the
 * context text into an id with ContextIdOf, picks the page with HelpPageForContext, and looks for
 * it in the folder of the help file.
 */
#include "services/Help.h"

#include <cmath>
#include <cstdint>

#include "services/Desktop.h"
#include "services/FolderTree.h"
#include "services/NumberText.h"
#include "services/SystemHelpers.h"
#include "store/Host.h"
#include "store/OsFiles.h"
#include "store/Shared.h"

namespace {

struct HelpTopic {
    int ContextId;
    const char* Page;
};

// The table is searched from the start, and an id not in it falls back to the contents page: 240
// gives "passing.html", 100 gives kHelpFileName.
constexpr HelpTopic kHelpTopics[] = {
    {kHelpOverview, "overview.html"},   {kHelpPassing, "passing.html"},
    {kHelpReceiving, "receiving.html"}, {kHelpDefense, "defense.html"},
    {kHelpKicking, "kicking.html"},     {kHelpReturns, "returns.html"},
};

}  // namespace

std::string HelpPageForContext(int contextId) {
    for (const HelpTopic& topic : kHelpTopics) {
        if (topic.ContextId == contextId) return topic.Page;
    }
    return kHelpFileName;
}

int ContextIdOf(const std::string& text) {
    const double id = RoundHalfEven(LeadingNumber(text));
    // Checking the range before the cast matters because casting a NaN, infinite or out-of-range
    // double to int is undefined; "3e10" gives 0.
    if (!std::isfinite(id) || id < INT32_MIN || id > INT32_MAX) return 0;
    return static_cast<int>(id);
}

void LocateHelpFile() {
    Shared& v = Vars();
    v.HelpFilePath = v.ProgramDir + kHelpFolderName + "/" + kHelpFileName;
    if (IsLocalDrive(v.HelpFilePath)) return;
    // Help is not shown from a network folder: use a copy in the user's temporary folder. A
    // failed copy is not reported; showing the help then finds no page.
    const std::string temp = GetTempFolder();
    const std::string copy = temp + kHelpFolderName;
    if (!temp.empty() && MakeFolderChain(temp, 0700) == 0)
        CopyFolderTree(v.ProgramDir + kHelpFolderName, copy);
    v.HelpFilePath = copy + "/" + kHelpFileName;
}

void ShowHelpTopic(const std::string& contextId) {
    std::string& helpFile = Vars().HelpFilePath;
    // After LocateHelpFile this path is the temporary copy whenever the program folder is not
    // local, so this fails only when that copy's path is not local either.
    if (IsLocalDrive(helpFile)) {
        host().ProcessEvents();
        desktop().ShowHelpPage(FolderOf(helpFile) + HelpPageForContext(ContextIdOf(contextId)));
        return;
    }
    Ask("Unable to display help.  This is because the program is installed to a network folder "
        "and your temporary windows folder is also a network folder.  You may download the "
        "printable help file from our website instead.",
        "Help Error");
}
