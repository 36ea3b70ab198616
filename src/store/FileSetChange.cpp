#include "store/FileSetChange.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "store/DataFiles.h"

namespace {

constexpr const char* kJournalHeader = "TALLYARD CHANGE 1";

struct JournalEntry {
    bool Remove = false;
    std::string Name;
    FileDigest Digest;
};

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

// A name of the journal is one word of a folder's own files: no separator, no blank.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/ \n\r\t") == std::string::npos;
}

// The entries of a whole journal, or nothing when it is damaged or incomplete.
std::optional<std::vector<JournalEntry>> ParseJournal(const Bytes& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t endAt = text.rfind("END ");
    if (endAt == std::string::npos || (endAt > 0 && text[endAt - 1] != '\n')) return std::nullopt;
    if (text.substr(endAt) != "END " + Hex(DigestOf(text.substr(0, endAt)).Checksum) + "\n") {
        return std::nullopt;
    }
    std::istringstream lines(text.substr(0, endAt));
    std::string line;
    if (!std::getline(lines, line) || line != kJournalHeader) return std::nullopt;
    std::vector<JournalEntry> entries;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        JournalEntry e;
        words >> kind;
        if (kind == "D") {
            e.Remove = true;
            words >> e.Name;
        } else if (kind == "R") {
            std::string checksum;
            words >> e.Digest.Length >> checksum >> e.Name;
            if (checksum.size() != 16 ||
                checksum.find_first_not_of("0123456789abcdef") != std::string::npos) {
                return std::nullopt;
            }
            e.Digest.Checksum = std::strtoull(checksum.c_str(), nullptr, 16);
        } else {
            return std::nullopt;
        }
        std::string rest;
        if (!words || words >> rest || !IsPlainName(e.Name)) return std::nullopt;
        entries.push_back(e);
    }
    if (entries.empty()) return std::nullopt;
    return entries;
}

// Left-over new files: ours, beside a file of ours, never put in place.
bool IsLeftoverName(const std::string& name) {
    for (const std::string suffix : {".tmp-new", ".tmp-copy"}) {
        if (name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string base = name.substr(0, name.size() - suffix.size());
        return base.compare(0, 2, "QZ") == 0 || base == "CRQZ.INI";
    }
    return false;
}

// Puts one new file in place. A retried rename whose new file is gone has already happened.
void PutInPlace(const std::string& folder, const std::string& name) {
    const std::string target = folder + name;
    const std::string temp = NewContentPath(target);
    bool tried = false;
    RunFileStep([&]() -> int {
        const int e = OsRename(temp, target);
        if (e == kErrFileNotFound && tried && !OsIsFile(temp)) return 0;
        tried = true;
        return e;
    });
}

void DeleteIfThere(const std::string& path) {
    RunFileStep([&]() -> int {
        const int e = OsDelete(path);
        return e == kErrFileNotFound ? 0 : e;
    });
}

void SyncFolder(const std::string& folder) {
    RunFileStep([&] { return OsSyncFolder(folder); });
}

void RemoveLeftovers(const std::string& folder) {
    std::vector<std::string> names;
    if (OsListFolder(folder, names) != 0) return;
    for (const std::string& name : names) {
        // A left-over that cannot be removed does no harm: it is never read.
        if (IsLeftoverName(name)) OsDelete(folder + name);
    }
}

}  // namespace

FileSetChange::FileSetChange(std::string folder) : folder_(std::move(folder)) {}

void FileSetChange::Replace(const std::string& name, const Bytes& content) {
    Entry e;
    e.Name = name;
    e.Content = &content;
    Add(std::move(e));
}

void FileSetChange::CopyFrom(const std::string& name, const std::string& sourcePath) {
    Entry e;
    e.Name = name;
    e.Source = sourcePath;
    Add(std::move(e));
}

void FileSetChange::Delete(const std::string& name) {
    Entry e;
    e.Name = name;
    e.Remove = true;
    Add(std::move(e));
}

void FileSetChange::Add(Entry entry) {
    entries_.push_back(std::move(entry));
    RunFileStep([this] { return WritePending(); });
}

// Writes every new content not written yet. After a failure nothing of this change stays beside
// its file, so that a Cancel leaves the folder as it was, and Retry writes everything again.
int FileSetChange::WritePending() {
    for (Entry& e : entries_) {
        if (e.Remove || e.Written) continue;
        const std::string path = folder_ + e.Name;
        const int err = e.Content ? OsWriteNewContent(path, *e.Content, e.Digest)
                                  : OsCopyNewContent(path, e.Source, e.Digest);
        if (err != 0) {
            DiscardWritten();
            return err;
        }
        e.Written = true;
    }
    return 0;
}

void FileSetChange::DiscardWritten() {
    for (Entry& e : entries_) {
        if (!e.Written) continue;
        OsDelete(NewContentPath(folder_ + e.Name));
        e.Written = false;
    }
}

std::string FileSetChange::JournalText() const {
    std::string text = std::string(kJournalHeader) + "\n";
    for (const Entry& e : entries_) {
        if (e.Remove) {
            text += "D " + e.Name + "\n";
        } else {
            text += "R " + std::to_string(e.Digest.Length) + " " + Hex(e.Digest.Checksum) + " " +
                    e.Name + "\n";
        }
    }
    return text + "END " + Hex(DigestOf(text).Checksum) + "\n";
}

void FileSetChange::Commit() {
    if (entries_.empty()) return;
    const std::string journal = folder_ + kJournalName;
    const bool journaled = entries_.size() > 1;
    if (journaled) {
        // The journal is written beside its place and renamed there: it is whole or absent.
        const std::string text = JournalText();
        const Bytes bytes(text.begin(), text.end());
        FileDigest digest;
        RunFileStep([&] { return OsWriteNewContent(journal, bytes, digest); });
        PutInPlace(folder_, kJournalName);
        SyncFolder(folder_);
    }
    for (const Entry& e : entries_) {
        if (e.Remove) {
            DeleteIfThere(folder_ + e.Name);
        } else {
            PutInPlace(folder_, e.Name);
        }
    }
    SyncFolder(folder_);
    if (journaled) {
        DeleteIfThere(journal);
        SyncFolder(folder_);
    }
    entries_.clear();
}

bool HasJournal(const std::string& folder) {
    return OsIsFile(folder + kJournalName);
}

std::vector<std::string> RecoverFolder(const std::string& folder) {
    std::vector<std::string> changed;
    if (folder.empty() || folder.front() != '/') return changed;
    const std::string journal = folder + kJournalName;
    if (OsIsFile(journal)) {
        Bytes bytes;
        RunFileStep([&] { return OsReadFile(journal, bytes); });
        const auto entries = ParseJournal(bytes);
        // Which new files are still beside their files, and whether each is complete.
        bool anyDone = false;
        bool anyIncomplete = false;
        std::vector<bool> ready;
        for (const JournalEntry& e : entries.value_or(std::vector<JournalEntry>{})) {
            const std::string temp = NewContentPath(folder + e.Name);
            bool isReady = false;
            if (!e.Remove) {
                if (OsIsFile(temp)) {
                    FileDigest digest;
                    RunFileStep([&] { return OsDigestFile(temp, digest); });
                    isReady = digest == e.Digest;
                    anyIncomplete = anyIncomplete || !isReady;
                } else {
                    anyDone = true;  // only its rename takes a new file away
                }
            }
            ready.push_back(isReady);
        }
        if (entries && (anyDone || !anyIncomplete)) {
            for (std::size_t i = 0; i < entries->size(); ++i) {
                const JournalEntry& e = (*entries)[i];
                if (e.Remove) {
                    DeleteIfThere(folder + e.Name);
                } else if (ready[i]) {
                    PutInPlace(folder, e.Name);
                } else {
                    continue;
                }
                changed.push_back(folder + e.Name);
            }
            SyncFolder(folder);
        }
        // Carried out or dropped: the journal goes before its left-over new files.
        DeleteIfThere(journal);
        SyncFolder(folder);
    }
    RemoveLeftovers(folder);
    return changed;
}
