/*
 * Turns a team's data files into hard links, symbolic links and files with narrowed permissions,
 * and snapshots every entry of some folders so that two snapshots can be compared path by path.
 * StatesOf records each entry's own type, the mode, link count and content reached through it, and
 * a link's text. Differences lists the paths that differ.
 */
#include "support/FileKinds.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/Fixtures.h"

namespace fs = std::filesystem;

void VaryFileKinds(const std::string& folder, int team, const std::string& elsewhere,
                   const std::string& tag) {
    const std::string n = std::to_string(team);
    const std::string games = folder + "QZGS" + n + ".DAT";
    // Removing first lets the same tag be used again, since create_hard_link throws when the name
    // exists.
    fs::remove(elsewhere + tag + "games");
    fs::create_hard_link(games, elsewhere + tag + "games");

    const std::string results = folder + "QZPS" + n + ".DAT";
    const std::string target = elsewhere + tag + "results";
    fs::remove(target);
    // The results file moves out and a link takes its name, so the team's path still reaches the
    // same bytes.
    fs::rename(results, target);
    fs::permissions(target, fs::perms(0600));
    fs::create_symlink(target, results);

    fs::permissions(folder + "QZPN" + n + ".DAT", fs::perms(0600));
    fs::permissions(folder + "QZTEAMS.DAT", fs::perms(0640));
}

FolderStates StatesOf(const std::vector<std::string>& folders) {
    FolderStates states;
    for (const std::string& folder : folders) {
        std::error_code ec;
        // With ec, a missing folder yields no entries instead of throwing.
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string path = entry.path().string();
            FileState s;
            struct stat st {};
            // lstat gives the link's own type, while stat follows the link, so a dangling link
            // keeps Mode and Links at 0 and has no content.
            if (::lstat(path.c_str(), &st) == 0) s.Type = st.st_mode & S_IFMT;
            if (::stat(path.c_str(), &st) == 0) {
                s.Mode = st.st_mode & 07777;
                s.Links = st.st_nlink;
                // A FIFO, a device or a folder is not read.
                if (S_ISREG(st.st_mode)) s.Content = ReadFileBytes(path);
            }
            if (entry.is_symlink()) s.LinkTo = fs::read_symlink(entry.path()).string();
            states[path] = s;
        }
    }
    return states;
}

std::string Differences(const FolderStates& a, const FolderStates& b) {
    std::string paths;
    for (const auto& [path, state] : a) {
        const auto it = b.find(path);
        if (it == b.end() || !(it->second == state)) paths += " " + path;
    }
    for (const auto& [path, state] : b) {
        if (!a.count(path)) paths += " +" + path;
    }
    return paths;
}
