/*
 * Answers system questions for the program's set-up from the file system and the environment.
 * GetDriveType walks up a path to the nearest folder statfs can read and maps that file system's
 * type to a drive kind, unless a test hook answers first. The data folder is chosen from a
 * ProgramSite: when the program folder matches the standard folder under the program-files root
 * (compared through LowerPath), the company and product folders are made under the shared data
 * root; otherwise the program folder itself is used. Three file-level overrides (drive hook,
 * program folder, system-folder roots) change only through their setters.
 */
#include "services/SystemHelpers.h"

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdlib>

#include "store/CodePage.h"
#include "store/OsFiles.h"
#include "store/Shared.h"
#include "store/TextUtil.h"

namespace {

// Empty until SetDriveTypeHook gives a callable; while it is set, GetDriveType returns its answer
// for every path, relative ones included.
DriveTypeHook driveTypeHook;
// Empty means RunningProgramSite keeps the ProgramSite defaults; otherwise it holds a root ending
// in '/', as SetSpecialFolderRoots stores it.
std::string programFilesRoot;
std::string commonDataRoot;

// Adds one '/' unless the path already ends in one; an empty path becomes "/".
std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// Drops every trailing '/' but keeps a lone "/": "/a//" gives "/a", and "//" and "/" both give
// "/".
std::string WithoutSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The folder above a path ("/" above every top-level name).
std::string ParentOf(const std::string& path) {
    // Trailing '/' is removed first, so "/a/b/" finds the slash before "b" and gives "/a"; "/a"
    // has its only slash at 0 and gives "/", as does a name without any slash.
    const std::string trimmed = WithoutSlash(path);
    const auto slash = trimmed.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return trimmed.substr(0, slash);
}

// An environment folder that is usable as a base: set and absolute.
std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // A relative value counts as unset, so no base folder taken from here ever depends on the
    // current folder.
    if (!value || value[0] != '/') return {};
    return value;
}

// A folder that only the user can reach: owned by the user, closed to group and others.
bool IsPrivateFolder(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // The mask 077 covers the group and other permission bits; any of them set, or another owner,
    // rejects the folder.
    return st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// The running executable's full path, as the system gives it.
std::string ExecutablePath() {
    char buffer[4096];
    // One byte is kept spare; readlink writes no NUL, so the returned length alone bounds the
    // text.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // A failed read gives an empty path, so ExecutableFileName and RunningProgramFolder both
    // return empty.
    if (n <= 0) return {};
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::string ExecutableFileName() {
    const std::string path = ExecutablePath();
    const auto slash = path.find_last_of('/');
    // A path without '/' is its own file name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Set by SetRunningProgramFolder; while not empty, RunningProgramFolder returns it without reading
// the executable's path.
std::string programFolderOverride;

}  // namespace

// Every type not listed counts as fixed, so this mapping never reports a removable drive.
int DriveTypeOfFileSystem(unsigned long type) {
    switch (type) {
        case 0x6969:      // NFS
        case 0x517B:      // SMB
        case 0xFF534D42:  // CIFS
        case 0xFE534D42:  // SMB2
        case 0x564C:      // NCP
        case 0x73757245:  // Coda
        case 0x5346414F:  // AFS
        case 0x6B414653:  // kAFS
        case 0x00C36400:  // Ceph
        case 0x47504653:  // GPFS
        case 0x0BD00BD0:  // Lustre
            return kDriveRemote;
        case 0x01021994:  // tmpfs
        case 0x858458F6:  // ramfs
            return kDriveRamDisk;
        case 0x9660:      // ISO 9660
        case 0x15013346:  // UDF
            return kDriveCdRom;
        default:
            return kDriveFixed;
    }
}

void SetDriveTypeHook(DriveTypeHook hook) {
    driveTypeHook = std::move(hook);
}

int GetDriveType(const std::string& path) {
    // The hook is asked before the path is even checked for being absolute.
    if (driveTypeHook) return driveTypeHook(path);
    if (path.empty() || path[0] != '/') return kDriveNoRootDir;
    // The path itself need not exist: the nearest existing folder on it decides.
    std::string probe = path;
    struct statfs fs {};
    // Each failing statfs moves one folder up: for "/x/new/file" with only "/x" existing, the
    // probes are "/x/new/file", "/x/new", then "/x". If even "/" fails, the loop stops with no
    // root directory.
    while (::statfs(probe.c_str(), &fs) != 0) {
        if (probe == "/") return kDriveNoRootDir;
        probe = ParentOf(probe);
    }
    return DriveTypeOfFileSystem(static_cast<unsigned long>(fs.f_type));
}

bool IsLocalDrive(std::string& path) {
    // Trim writes back into the caller's variable before any test is made.
    path = Trim(path);
    // Rejected here directly, whatever a drive-type hook would answer for it.
    if (path.rfind("\\\\", 0) == 0) return false;
    const int type = GetDriveType(path);
    // Removable, fixed, CD-ROM and RAM disk count as local; unknown, no root directory and remote
    // do not.
    return type >= kDriveRemovable && type != kDriveRemote;
}

std::string StripNulls(const std::string& text) {
    // Only the first NUL counts; everything after it is dropped.
    const auto nul = text.find('\0');
    return nul == std::string::npos ? text : text.substr(0, nul);
}

std::string GetTempFolder() {
    const std::string runtime = AbsoluteEnv("XDG_RUNTIME_DIR");
    // The runtime folder is used only when it is a folder owned by this user with no group or
    // other access.
    if (!runtime.empty() && IsPrivateFolder(runtime)) return WithSlash(runtime) + "tallyard/";
    std::string cache = AbsoluteEnv("XDG_CACHE_HOME");
    if (cache.empty()) {
        const std::string home = AbsoluteEnv("HOME");
        // With no absolute HOME either, the result is empty rather than a relative or shared
        // folder.
        if (home.empty()) return {};
        cache = WithSlash(home) + ".cache";
    }
    return WithSlash(cache) + "tallyard/";
}

bool FileExists(const std::string& path) {
    // Empty paths are answered false without asking the OS helpers.
    return !path.empty() && OsLeadsToNonFolder(path);
}

bool FolderExists(const std::string& path) {
    return !path.empty() && OsIsFolder(path);
}

std::string RunningProgramFolder() {
    if (!programFolderOverride.empty()) return programFolderOverride;
    const std::string path = ExecutablePath();
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    // An executable directly under the root gives "/" instead of an empty folder.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

void SetRunningProgramFolder(const std::string& folder) {
    // Stored without trailing '/'; an empty folder clears the override.
    programFolderOverride = folder == "/" ? folder : WithoutSlash(folder);
}

ProgramSite RunningProgramSite() {
    ProgramSite site;
    // The folder comes from the shared ProgramDir setting rather than from RunningProgramFolder,
    // with trailing '/' removed to match ProgramSite's rule.
    site.ProgramFolder = WithoutSlash(Vars().ProgramDir);
    site.ExecutableName = ExecutableFileName();
    // Only roots that have been set replace the defaults /opt/ and /var/opt/.
    if (!programFilesRoot.empty()) site.ProgramFilesFolder = programFilesRoot;
    if (!commonDataRoot.empty()) site.CommonDataFolder = commonDataRoot;
    return site;
}

void SetSpecialFolderRoots(const std::string& programFiles, const std::string& commonData) {
    // An empty text clears an override; anything else is stored with a trailing '/'.
    programFilesRoot = programFiles.empty() ? std::string() : WithSlash(programFiles);
    commonDataRoot = commonData.empty() ? std::string() : WithSlash(commonData);
}

std::string GetSpecialFolderPath(const ProgramSite& site, int csidl) {
    std::string folder;
    if (csidl == kCsidlProgramFiles)
        folder = site.ProgramFilesFolder;
    else if (csidl == kCsidlCommonAppData)
        folder = site.CommonDataFolder;
    // An unknown number leaves folder empty; a relative or missing folder also gives empty, so
    // callers never build on the current folder.
    if (folder.empty() || folder[0] != '/' || !FolderExists(folder)) return {};
    return WithSlash(folder);
}

std::string StandardProgramFolder(const ProgramSite& site) {
    // When the program-files folder does not exist, the prefix is empty and the result is
    // relative, so it cannot equal an absolute program folder in RunsFromStandardFolder.
    return GetSpecialFolderPath(site, kCsidlProgramFiles) + kMakerFolderName + "/" +
           site.ProductName;
}

bool RunsFromStandardFolder(const ProgramSite& site) {
    // Both sides go through LowerPath, so "/opt/Ab" and "/OPT/ab" match; a trailing '/' on one
    // side alone would not.
    return LowerPath(site.ProgramFolder) == LowerPath(StandardProgramFolder(site));
}

std::string GetDataFolder(const ProgramSite& site, int& error) {
    // error is reset first, so 0 together with a non-empty result means success.
    error = 0;
    // A program outside its standard folder keeps its data beside itself.
    if (!RunsFromStandardFolder(site)) return site.ProgramFolder + "/";
    const std::string common = GetSpecialFolderPath(site, kCsidlCommonAppData);
    if (common.empty()) {
        // Never make the folders relative to the current folder.
        error = kErrPathNotFound;
        return {};
    }
    const std::string maker = common + kMakerFolderName;
    const std::string product = maker + "/" + site.ProductName;
    // The company folder is made before the product folder inside it; the first failure returns
    // OsMakeFolder's code and makes nothing more.
    for (const std::string& folder : {maker, product}) {
        if (!FolderExists(folder)) {
            error = OsMakeFolder(folder);
            if (error != 0) return {};
        }
    }
    return product + "/";
}

// Maps each byte on its own, one to one, so the result always has the text's length; LowerPath is
// the UTF-8 counterpart for paths.
std::string LowerAnsi(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
            c = static_cast<char>(u + 0x20);
        else if (u == 0x8A || u == 0x8C || u == 0x8E)
            c = static_cast<char>(u + 0x10);
        else if (u == 0x9F)
            c = static_cast<char>(0xFF);
    }
    return lower;
}

namespace {

// The lower-case letter of a Unicode letter of the Latin, Greek and Cyrillic alphabets; any
// other code point as it is.
char32_t LowerLetter(char32_t c) {
    // Below 0xC0 only A to Z change; from 0xC0 to 0xDE every code point but 0xD7 gains 0x20.
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs each capital with the small letter after it; from U+0139 to
        // U+0148 and from U+0179 on, the capitals sit at odd code points.
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || c >= 0x179;
        // These five keep their value before the parity rule below is applied.
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        // U+0100 is even with oddCapitals false, so it becomes U+0101; U+0139 is odd with
        // oddCapitals true, so U+013A; U+013A, even in that range, stays.
        return (c % 2 == 1) == oddCapitals ? c + 1 : c;
    }
    // 0x3A2 is skipped inside the range; 0x391 maps to 0x3B1.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    // This block moves 0x50 up: 0x401 gives 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

}  // namespace

std::string LowerPath(const std::string& path) {
    std::string lower;
    lower.reserve(path.size());
    // i advances by the decoded length, or by one for a byte DecodeUtf8 rejects with length 0.
    for (std::size_t i = 0; i < path.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(path, i, c);
        if (length == 0) {
            lower += path[i++];  // a byte that is not UTF-8 stays as it is
            continue;
        }
        AppendUtf8(lower, LowerLetter(c));
        i += length;
    }
    return lower;
}
