/*
 * Moves what an installation left in the program folder into the program's data folder, once per
 * marker file, after locating the help. ReadINI builds a fresh ProgramFolderSetUp for each call
 * and runs it. Run does nothing more unless the marker exists and the program runs from its
 * standard folder. Each entry is copied, then its source deleted. OldFolder, NewFolder and Moving
 * are the state Check reads to build its error box, so they are set before each step that may
 * fail.
 */
#include "services/ProgramFolder.h"

#include <vector>

#include "services/FolderTree.h"
#include "services/Help.h"
#include "store/Host.h"
#include "store/OsFiles.h"
#include "store/TextUtil.h"

namespace {

class ProgramFolderSetUp {
  public:
    explicit ProgramFolderSetUp(const ProgramSite& site) : site_(site) {}

    void Run() {
        LocateHelpFile();
        OldFolder = site_.ProgramFolder;
        NewFolder = StandardProgramFolder(site_);
        const std::string marker = site_.ProgramFolder + "/" + kMoveMarkerName;
        if (FileExists(marker) && RunsFromStandardFolder(site_)) Move(marker);
    }

  private:
    void Move(const std::string& marker) {
        // The marker goes before anything moves, so a move that fails part-way is not tried again.
        // A failed delete that the user continues past still moves the entries.
        Check(OsDelete(marker));
        Moving = true;
        std::vector<std::string> names;
        if (Check(OsListFolder(site_.ProgramFolder, names))) {
            for (const std::string& name : names)
                MoveEntry(name);
        }
        Moving = false;
        host().ProcessEvents();
    }

    void MoveEntry(const std::string& name) {
        const std::string source = site_.ProgramFolder + "/" + name;
        const bool isFolder = FolderExists(source);
        // The help folder, the executable and names ending in "log" stay behind.
        if (StaysInProgramFolder(name, isFolder, site_.ExecutableName)) return;
        int error = 0;
        const std::string dataFolder = GetDataFolder(site_, error);
        OldFolder = source;
        // NewFolder is set even when GetDataFolder failed, so the error box names the folder it
        // would have used.
        NewFolder = (error ? StandardDataFolder() : dataFolder) + name;
        // Without its data folder the entry has nowhere to go: it stays.
        if (!Check(error)) return;
        host().ProcessEvents();
        // A failed copy returns before the delete, so the entry stays where it was.
        if (!Check(isFolder ? CopyFolderTree(OldFolder, NewFolder)
                            : OsCopy(OldFolder, NewFolder).Code))
            return;
        host().ProcessEvents();
        Check(isFolder ? DeleteFolderTree(OldFolder) : OsDelete(OldFolder));
    }

    // The data folder as GetDataFolder would name it, for the error message.
    std::string StandardDataFolder() const {
        return GetSpecialFolderPath(site_, kCsidlCommonAppData) + kMakerFolderName + "/" +
               site_.ProductName + "/";
    }

    // True when the step succeeded. A failure shows the error box; No ends the program, Yes
    // goes on (and the caller skips what depended on the failed step).
    bool Check(int error) {
        if (error == 0) return true;
        std::string text = "An internal error has been encountered.\r\n";
        text += " Location: ReadINI\r\n";
        text += " Error: " + std::to_string(error) + "\r\n";
        text += " Text: " + FileErrorDescription(error) + "\r\n";
        if (Moving) {
            text += "OldFolder: " + OldFolder + "\r\n";
            text += "NewFolder: " + NewFolder + "\r\n";
        }
        text += "\r\n\r\nWould you like to continue with the program?";
        Message box{text, "Error Handler", MsgButtons::YesNo};
        box.Utf8Text = true;  // the two folders are paths
        // Any answer but Yes ends the program with code 1, and Check never returns.
        if (host().Ask(box) != Answer::Yes) EndProgramNow(1);
        return false;
    }

    ProgramSite site_;
    std::string OldFolder;
    std::string NewFolder;
    bool Moving = false;
};

}  // namespace

bool StaysInProgramFolder(const std::string& name, bool isFolder,
                          const std::string& executableName) {
    // Only a folder named "help" (after trimming, in any case) stays; every other folder moves.
    if (isFolder) return LowerPath(Trim(name)) == "help";
    const std::string lower = LowerPath(name);
    if (!executableName.empty() && lower == LowerPath(executableName)) return true;
    // A plain suffix test with no dot required: "Setup.LOG" and "Catalog" both stay.
    return lower.size() >= 3 && lower.compare(lower.size() - 3, 3, "log") == 0;
}

void ReadINI(const ProgramSite& site) {
    ProgramFolderSetUp(site).Run();
}

void ReadINI() {
    ReadINI(RunningProgramSite());
}
