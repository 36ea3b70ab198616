#pragma once
// Data files of the kinds a user's machine holds besides plain ones, and a record of what each
// file of some folders is, so that a test can tell that a change kept them as they were.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "store/ByteCodec.h"

// The team's files in folder become: the games file one of two hard links (the other in
// elsewhere, named tag + "games"), the results file a symbolic link to a private file (mode 0600)
// in elsewhere (tag + "results"), the roster file private (0600) and the teams file readable by
// its group only (0640). elsewhere must exist.
void VaryFileKinds(const std::string& folder, int team, const std::string& elsewhere,
                   const std::string& tag);

// What a folder entry is and holds.
struct FileState {
    Bytes Content;            // through a link; only of a regular file
    unsigned Type = 0;        // what the entry is (its S_IFMT bits, a link's own)
    unsigned Mode = 0;        // the permission bits (of a link's target)
    std::string LinkTo;       // a symbolic link's text, or empty
    std::uint64_t Links = 0;  // hard links
    bool operator==(const FileState&) const = default;
};

// Every entry of the folders, by path.
using FolderStates = std::map<std::string, FileState>;
FolderStates StatesOf(const std::vector<std::string>& folders);

// The paths in which two records differ ("+path" for one only in b), for short failure messages.
std::string Differences(const FolderStates& a, const FolderStates& b);
