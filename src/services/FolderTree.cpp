/*
 * Walks folders with lstat, so links are never followed. CopyFolderTree recurses into subfolders,
 * recreates links and copies files with OsCopy. DeleteFolderTree empties a folder depth-first
 * before rmdir. Errors come from FileErrorFromErrno or the kErr codes, and the first one stops the
 * walk.
 */
#include "services/FolderTree.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "store/OsFiles.h"

namespace {

enum class EntryKind { Missing, File, Folder, Link };

// The path of an entry of a folder.
std::string EntryPath(const std::string& folder, const std::string& name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

EntryKind KindOf(const std::string& path) {
    struct stat st {};
    // lstat, not stat, so a link to a folder counts as Link and is never recursed into; any lstat
    // failure counts as Missing.
    if (::lstat(path.c_str(), &st) != 0) return EntryKind::Missing;
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    return S_ISDIR(st.st_mode) ? EntryKind::Folder : EntryKind::File;
}

int CopyLink(const std::string& source, const std::string& target) {
    std::vector<char> buffer(4096);
    // readlink writes no terminator, so the link's target is built from the returned length n.
    const ssize_t n = ::readlink(source.c_str(), buffer.data(), buffer.size());
    if (n < 0) return FileErrorFromErrno(errno);
    const std::string linkTarget(buffer.data(), static_cast<std::size_t>(n));
    const EntryKind existing = KindOf(target);
    // A folder at the target is not replaced by a link; any other entry there is unlinked first,
    // since symlink fails on an existing name.
    if (existing == EntryKind::Folder) return kErrPathFileAccess;
    if (existing != EntryKind::Missing && ::unlink(target.c_str()) != 0)
        return FileErrorFromErrno(errno);
    return ::symlink(linkTarget.c_str(), target.c_str()) == 0 ? 0 : FileErrorFromErrno(errno);
}

}  // namespace

int CopyFolderTree(const std::string& source, const std::string& target) {
    if (!OsIsFolder(target)) {
        if (int e = OsMakeFolder(target)) return e;
    }
    std::vector<std::string> names;
    if (int e = OsListFolder(source, names)) return e;
    for (const std::string& name : names) {
        const std::string from = EntryPath(source, name);
        const std::string to = EntryPath(target, name);
        int e = 0;
        switch (KindOf(from)) {
            case EntryKind::Folder:
                e = CopyFolderTree(from, to);
                break;
            case EntryKind::Link:
                e = CopyLink(from, to);
                break;
            case EntryKind::File:
                e = OsCopy(from, to).Code;
                break;
            case EntryKind::Missing:
                e = kErrFileNotFound;
                break;
        }
        if (e) return e;
    }
    return 0;
}

int DeleteFolderTree(const std::string& folder) {
    if (KindOf(folder) == EntryKind::Link) return OsDelete(folder);
    std::vector<std::string> names;
    if (int e = OsListFolder(folder, names)) return e;
    for (const std::string& name : names) {
        const std::string path = EntryPath(folder, name);
        // Links to folders are Link here, so they go to OsDelete rather than recursion.
        const int e = KindOf(path) == EntryKind::Folder ? DeleteFolderTree(path) : OsDelete(path);
        if (e) return e;
    }
    return ::rmdir(folder.c_str()) == 0 ? 0 : FileErrorFromErrno(errno);
}

int MakeFolderChain(const std::string& path, unsigned mode) {
    std::string sofar;
    for (std::size_t i = 0; i < path.size(); ++i) {
        sofar += path[i];
        const bool end = path[i] == '/' || i + 1 == path.size();
        // Each prefix ending at a slash or at the path's end is made, e.g. "a/b" tries "a/" then
        // "a/b"; the root is skipped and EEXIST is ignored.
        if (!end || sofar == "/" || OsIsFolder(sofar)) continue;
        if (::mkdir(sofar.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
            return FileErrorFromErrno(errno);
    }
    // A path that ends up existing but not as a folder gives kErrPathNotFound.
    return OsIsFolder(path) ? 0 : kErrPathNotFound;
}
