#pragma once
// Small helpers over the operating system: the kind of drive a path lies on, NUL-ended texts,
// the user's temporary folder, file and folder tests, and the system folders that the
// program-folder set-up works with. Paths are the file system's own bytes (UTF-8 on Linux).
//
// The two system folders the set-up needs stand in for the shared program folder and the shared
// application-data folder: /opt and /var/opt. Everything that computes paths from them takes a
// ProgramSite, so tests run it on temporary folders.

#include <functional>
#include <string>

#include "store/ProgramInfo.h"

// Kinds of drive, by the numbers the set-up's rules use.
enum DriveType : int {
    kDriveUnknown = 0,
    kDriveNoRootDir = 1,
    kDriveRemovable = 2,
    kDriveFixed = 3,
    kDriveRemote = 4,
    kDriveCdRom = 5,
    kDriveRamDisk = 6,
};

// The kind of drive of a path: the file system of the nearest existing folder on it decides.
// A path that is not absolute has no root directory.
int GetDriveType(const std::string& path);
// The kind of drive of a file system type as the system reports it (statfs f_type).
int DriveTypeOfFileSystem(unsigned long fileSystemType);
// Tests answer GetDriveType themselves; null restores the system's answer.
using DriveTypeHook = std::function<int(const std::string& path)>;
void SetDriveTypeHook(DriveTypeHook hook);

// Removes the blanks around the path (in the caller's variable too) and tells whether it lies on
// a local drive: every kind from removable up except a network file system. A path that starts
// with two backslashes (a network share) is not local.
bool IsLocalDrive(std::string& path);

// The text up to its first NUL character, or the whole text when it has none.
std::string StripNulls(const std::string& text);

// The user's own temporary folder, ending with '/': "tallyard/" in $XDG_RUNTIME_DIR when that
// folder is private to the user, otherwise in the user's cache folder ($XDG_CACHE_HOME or
// ~/.cache). Never a shared folder. Empty when the user has neither. The folder itself is made
// by whoever writes into it.
std::string GetTempFolder();

// True only for an existing path that is not a folder.
bool FileExists(const std::string& path);
// True only for an existing folder.
bool FolderExists(const std::string& path);

// System folder numbers of GetSpecialFolderPath.
constexpr int kCsidlCommonAppData = 35;
constexpr int kCsidlProgramFiles = 38;

// The folder of the company under the two system folders.
constexpr const char* kMakerFolderName = "Corvane Software";

// Where the program runs and where the system folders are.
struct ProgramSite {
    std::string ProgramFolder;   // the running program's folder, without a trailing '/'
    std::string ExecutableName;  // the running program's file name
    std::string ProductName = kProductName;
    std::string ProgramFilesFolder = "/opt/";    // ends with '/'
    std::string CommonDataFolder = "/var/opt/";  // ends with '/'
};

// The folder of the running program's executable, without a trailing '/'. Tests run the program
// from another folder with SetRunningProgramFolder; an empty text restores the real one.
std::string RunningProgramFolder();
void SetRunningProgramFolder(const std::string& folder);

// The running program: its folder from ProgramDir, its file name, and the system folders
// (normally /opt/ and /var/opt/; see SetSpecialFolderRoots).
ProgramSite RunningProgramSite();
// Tests point the two system folders of RunningProgramSite elsewhere; empty texts restore them.
void SetSpecialFolderRoots(const std::string& programFiles, const std::string& commonData);

// A system folder with a trailing '/', or empty when it does not exist or the number is not one
// of the two above.
std::string GetSpecialFolderPath(const ProgramSite& site, int csidl);

// The program's standard folder: the program-files folder, the company folder and the product
// name, without a trailing '/'.
std::string StandardProgramFolder(const ProgramSite& site);

// True when the program runs from its standard folder (letter case ignored).
bool RunsFromStandardFolder(const ProgramSite& site);

// The data folder, ending with '/': under the shared application-data folder, the company folder
// and the product name when the program runs from its standard folder (both folders are made
// when missing), otherwise the program folder. A folder that cannot be made sets error to the
// program's error code and gives an empty result.
std::string GetDataFolder(const ProgramSite& site, int& error);

// A text in lower case (ASCII and the Windows-1252 letters).
std::string LowerAnsi(const std::string& text);

// A path (UTF-8) in lower case: the letters of the Latin, Greek and Cyrillic alphabets; bytes
// that are not UTF-8 stay as they are. Paths are compared this way where letter case is ignored.
std::string LowerPath(const std::string& path);
