#include "store/ChangeJournal.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <sstream>

// "TALLYARD CHANGE 2", then per file "R length checksum K|N name [target]" (replaced, with its old
// file kept or none), "W length checksum length checksum name [target]" (written in place, with
// the digest of its saved old content), or "D K|N name" (deleted). "TALLYARD CHANGE 1" journals
// of the earlier version hold "R length checksum name" and "D name". "TALLYARD DISCARD 2" holds
// the lines of "TALLYARD CHANGE 2" for new files that are only to be removed.

namespace {

constexpr const char* kJournalHeader1 = "TALLYARD CHANGE 1";
constexpr const char* kJournalHeader2 = "TALLYARD CHANGE 2";
constexpr const char* kDiscardHeader2 = "TALLYARD DISCARD 2";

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
        // named by its target); a deleted link is deleted itself.
        if (step.Kind != StepKind::Delete && unreachable.empty() && OsIsLink(step.Path)) {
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
    const bool earlier = line == kJournalHeader1;
    ParsedJournal journal;
    journal.Discard = line == kDiscardHeader2;
    if (!earlier && !journal.Discard && line != kJournalHeader2) return std::nullopt;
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
        if (earlier) {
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
            if (!ReadPath(words, folder, s, journal.Unreachable)) return std::nullopt;
            if (s.Kind == StepKind::Delete && s.Path != folder + s.Name) return std::nullopt;
        }
        steps.push_back(s);
    }
    if (steps.empty()) return std::nullopt;
    return journal;
}

std::string JournalText(const std::string& folder, const std::vector<ChangeStep>& steps,
                        JournalKind kind) {
    std::string text =
        std::string(kind == JournalKind::Discard ? kDiscardHeader2 : kJournalHeader2) + "\n";
    for (const ChangeStep& s : steps) {
        std::string line(1, static_cast<char>(s.Kind));
        if (s.Kind != StepKind::Delete) line += " " + DigestText(s.New);
        line += s.Kind == StepKind::WriteInPlace ? " " + DigestText(s.Saved)
                                                 : std::string(" ") + static_cast<char>(s.Old);
        line += " " + s.Name;
        if (s.Path != folder + s.Name) line += " " + s.Path;
        text += line + "\n";
    }
    return text + "END " + Hex(DigestOf(text).Checksum) + "\n";
}

FileError ReadJournalFile(const std::string& folder, const std::string& path,
                          std::optional<ParsedJournal>& journal) {
    journal.reset();
    Bytes bytes;
    FileError e = OsReadFile(path, kMostJournalBytes, bytes);
    if (e == kErrOverflow) return {};
    if (e) return e;
    journal = ParseJournal(folder, bytes);
    return {};
}

bool IsWholeJournalFile(const std::string& folder, const std::string& path) {
    std::optional<ParsedJournal> journal;
    return !ReadJournalFile(folder, path, journal) && journal.has_value();
}

FileError PutJournal(const std::string& folder, const std::string& text, JournalPlace place) {
    const std::string journal = folder + kJournalName;
    const std::string temp = NewContentPath(journal);
    if (text.size() > kMostJournalBytes) return kErrTooManyFiles;
    const Bytes bytes(text.begin(), text.end());
    FileError e = OsWriteNewContentWhole(journal, bytes);
    // A whole journal there was never put in place: the change it records never began.
    if (e == kErrNameTaken && IsWholeJournalFile(folder, temp)) {
        e = OsDelete(temp);
        if (!e) e = OsWriteNewContentWhole(journal, bytes);
    }
    if (e) return e;
    e = place == JournalPlace::OverJournal ? FileError(OsRename(temp, journal))
                                           : OsRenameToFreeName(temp, journal);
    if (e) OsDelete(temp);
    return e;
}
