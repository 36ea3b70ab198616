#include "store/ChangeJournal.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "store/WorkingFiles.h"

// "TALLYARD CHANGE 3", then per file "R length checksum K|N new old name [target]" (replaced, with
// its old file kept or none), "W length checksum length checksum new old name [target]" (written
// in place, with the digest of its saved old content), or "D K|N - old name" (deleted), where new
// and old are the names of the file's new and old files beside it, "-" for none. "TALLYARD
// DISCARD 3" holds the same lines for new files that are only to be removed. Journals of earlier
// versions name no new and old files: theirs are the file's name with ".tmp-new" and ".tmp-old".
// "TALLYARD CHANGE 2" and "TALLYARD DISCARD 2" hold "R length checksum K|N name [target]", "W
// length checksum length checksum name [target]" and "D K|N name"; "TALLYARD CHANGE 1" holds "R
// length checksum name" and "D name".

namespace {

constexpr const char* kJournalHeader1 = "TALLYARD CHANGE 1";
constexpr const char* kJournalHeader2 = "TALLYARD CHANGE 2";
constexpr const char* kDiscardHeader2 = "TALLYARD DISCARD 2";
constexpr const char* kJournalHeader3 = "TALLYARD CHANGE 3";
constexpr const char* kDiscardHeader3 = "TALLYARD DISCARD 3";
constexpr const char* kNoFile = "-";

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

FileDigest DigestOf(const std::string& text) {
    FileDigest d;
    d.Add(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return d;
}

// A name of the journal is one word of a folder's own files: no separator, no blank, no control
// character (a zero byte would cut the path short at the folder itself).
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), [](char c) {
               return c == '/' || static_cast<unsigned char>(c) <= ' ' || c == 0x7F;
           });
}

bool ReadDigest(std::istream& words, FileDigest& digest) {
    std::string checksum;
    words >> digest.Length >> checksum;
    if (!words || checksum.size() != 16 ||
        checksum.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return false;
    }
    digest.Checksum = std::strtoull(checksum.c_str(), nullptr, 16);
    return true;
}

std::string DigestText(const FileDigest& digest) {
    return std::to_string(digest.Length) + " " + Hex(digest.Checksum);
}

// The file a journal line names: its name in the folder and, for a link, the link's target.
// False when the line is damaged. A file that cannot be reached the way the journal names it is
// noted in unreachable (the first one).
bool ReadPath(std::istream& words, const std::string& folder, ChangeStep& step,
              std::string& unreachable) {
    words >> step.Name;
    if (!words || !IsJournalFileName(step.Name)) return false;
    std::string target;
    std::getline(words, target);
    step.Path = folder + step.Name;
    if (target.empty()) {
        // A file of the folder itself, which was no link when the change began (a link's file is
        // named by its target); a deleted link is deleted itself, and a file that replaces no
        // file kept takes the place of whatever is under its name, in one rename that writes
        // through no link.
        if (step.Kind != StepKind::Delete && step.Old != OldFile::None && unreachable.empty() &&
            OsIsLink(step.Path)) {
            unreachable = step.Path;
        }
        return true;
    }
    if (target.size() < 2 || target[0] != ' ' || target[1] != '/' ||
        target.find('\0') != std::string::npos) {
        return false;
    }
    target.erase(0, 1);
    std::string resolved;
    if (unreachable.empty() && (OsResolveLinks(step.Path, resolved) != 0 || resolved != target)) {
        unreachable = target;
    }
    step.Path = target;
    return true;
}

// The new and old files of a step of an earlier version's journal: the file's name with ".tmp-new"
// and ".tmp-old".
void SetEarlierWorkingPaths(ChangeStep& s) {
    if (s.Kind != StepKind::Delete) s.NewPath = s.Path + std::string(kNewTail);
    if (s.Kind == StepKind::WriteInPlace || s.Old == OldFile::Kept) {
        s.OldPath = s.Path + std::string(kOldTail);
    }
}

// The new and old files a step names: each the name of a working file beside the step's file
// where the step has one, and "-" where it has none. A journal of new files only to be removed
// needs no old file of a file replaced (it may name one). False when they are not.
bool SetWorkingPaths(ChangeStep& s, const std::string& newName, const std::string& oldName,
                     bool discard) {
    const std::string base = NameOf(s.Path);
    const bool hasNew = s.Kind != StepKind::Delete;
    const bool mayHaveOld = s.Kind == StepKind::WriteInPlace || s.Old == OldFile::Kept;
    const bool needsOld = s.Kind == StepKind::WriteInPlace || (s.Old == OldFile::Kept && !discard);
    if (hasNew ? !IsWorkingName(newName, base, kNewTail) : newName != kNoFile) return false;
    if (oldName == kNoFile ? needsOld : !mayHaveOld || !IsWorkingName(oldName, base, kOldTail)) {
        return false;
    }
    const std::string at = FolderOf(s.Path);
    if (hasNew) s.NewPath = at + newName;
    if (oldName != kNoFile) s.OldPath = at + oldName;
    return true;
}

}  // namespace

bool IsJournalFileName(const std::string& name) {
    return IsPlainName(name) && (IsDataFileName(name) || name == kSettingsFileName);
}

std::optional<ParsedJournal> ParseJournal(const std::string& folder, const Bytes& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t endAt = text.rfind("END ");
    if (endAt == std::string::npos || (endAt > 0 && text[endAt - 1] != '\n')) return std::nullopt;
    if (text.substr(endAt) != "END " + Hex(DigestOf(text.substr(0, endAt)).Checksum) + "\n") {
        return std::nullopt;
    }
    std::istringstream lines(text.substr(0, endAt));
    std::string line;
    if (!std::getline(lines, line)) return std::nullopt;
    const bool earliest = line == kJournalHeader1;
    const bool second = line == kJournalHeader2 || line == kDiscardHeader2;
    ParsedJournal journal;
    journal.Discard = line == kDiscardHeader2 || line == kDiscardHeader3;
    if (!earliest && !second && line != kJournalHeader3 && line != kDiscardHeader3) {
        return std::nullopt;
    }
    std::vector<ChangeStep>& steps = journal.Steps;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        ChangeStep s;
        std::string kind;
        words >> kind;
        if (kind.size() != 1 || std::string("RWD").find(kind[0]) == std::string::npos) {
            return std::nullopt;
        }
        s.Kind = static_cast<StepKind>(kind[0]);
        if (earliest) {
            // "R length checksum name" or "D name"; the old files were not kept.
            s.Old = OldFile::NotKept;
            if (s.Kind == StepKind::WriteInPlace ||
                (s.Kind == StepKind::Replace && !ReadDigest(words, s.New))) {
                return std::nullopt;
            }
            words >> s.Name;
            std::string rest;
            if (!words || words >> rest || !IsJournalFileName(s.Name)) return std::nullopt;
            s.Path = folder + s.Name;
            if (s.Kind != StepKind::Delete && journal.Unreachable.empty() && OsIsLink(s.Path)) {
                journal.Unreachable = s.Path;
            }
            SetEarlierWorkingPaths(s);
        } else {
            if (s.Kind != StepKind::Delete && !ReadDigest(words, s.New)) return std::nullopt;
            if (s.Kind == StepKind::WriteInPlace) {
                if (!ReadDigest(words, s.Saved)) return std::nullopt;
                s.Old = OldFile::Kept;
            } else {
                std::string old;
                words >> old;
                if (old != "K" && old != "N") return std::nullopt;
                s.Old = static_cast<OldFile>(old[0]);
            }
            std::string newName;
            std::string oldName;
            if (!second && !(words >> newName >> oldName)) return std::nullopt;
            if (!ReadPath(words, folder, s, journal.Unreachable)) return std::nullopt;
            if (s.Kind == StepKind::Delete && s.Path != folder + s.Name) return std::nullopt;
            if (second) {
                SetEarlierWorkingPaths(s);
            } else if (!SetWorkingPaths(s, newName, oldName, journal.Discard)) {
                return std::nullopt;
            }
        }
        steps.push_back(s);
    }
    if (steps.empty()) return std::nullopt;
    return journal;
}

std::string JournalText(const std::string& folder, const std::vector<ChangeStep>& steps,
                        JournalKind kind) {
    std::string text =
        std::string(kind == JournalKind::Discard ? kDiscardHeader3 : kJournalHeader3) + "\n";
    const auto nameOf = [](const std::string& path) {
        return path.empty() ? std::string(kNoFile) : NameOf(path);
    };
    for (const ChangeStep& s : steps) {
        std::string line(1, static_cast<char>(s.Kind));
        if (s.Kind != StepKind::Delete) line += " " + DigestText(s.New);
        line += s.Kind == StepKind::WriteInPlace ? " " + DigestText(s.Saved)
                                                 : std::string(" ") + static_cast<char>(s.Old);
        line += " " + nameOf(s.NewPath) + " " + nameOf(s.OldPath) + " " + s.Name;
        if (s.Path != folder + s.Name) line += " " + s.Path;
        text += line + "\n";
    }
    return text + "END " + Hex(DigestOf(text).Checksum) + "\n";
}

FileError ReadJournalFile(const std::string& folder, const std::string& path,
                          std::optional<ParsedJournal>& journal, bool* own) {
    journal.reset();
    Bytes bytes;
    FileError e = OsReadFile(path, kMostJournalBytes, bytes, own);
    if (e == kErrOverflow) return {};
    if (e) return e;
    journal = ParseJournal(folder, bytes);
    return {};
}

bool IsOwnWholeJournalFile(const std::string& folder, const std::string& path) {
    std::optional<ParsedJournal> journal;
    bool own = false;
    return !ReadJournalFile(folder, path, journal, &own) && journal.has_value() && own;
}

FileError PutJournal(const std::string& folder, const std::string& text, std::string& journal) {
    if (text.size() > kMostJournalBytes) return kErrTooManyFiles;
    const Bytes bytes(text.begin(), text.end());
    // A new journal is named only once whole, under a name that no entry has (the name's link
    // fails where one has); one that replaces the journal is written beside it, under such a
    // name, and renamed over it.
    const std::string stem = journal.empty() ? std::string(kJournalStem) : NameOf(journal);
    const std::string_view tail = journal.empty() ? kJournalTail : kNewTail;
    for (int tryNo = 0; tryNo < kMostWorkingNameTries; ++tryNo) {
        const std::string place = WorkingPath(folder, stem, tail, tryNo);
        FileError e = OsMakeWholeFile(place, bytes);
        if (e == kErrNameTaken || e == kErrNotAFile) continue;
        if (e) return e;
        if (journal.empty()) {
            journal = place;
            return {};
        }
        FileError moved = OsRename(place, journal);
        if (moved) OsDelete(place);
        return moved;
    }
    return {kErrNameTaken, folder + std::string(kJournalStem) + std::string(kJournalTail)};
}
