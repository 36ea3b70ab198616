/*
 * Builds and recognises working-file names of the form folder, stem, an optional dot plus a hex
 * tag, and tail. FreeWorkingPath tries the plain name first, then randomly tagged names, and
 * returns the first path that OsExists reports absent, or empty after kMostWorkingNameTries
 * attempts. IsWorkingName parses a name back into stem, tag and tail, and the journal, record and
 * beside-place checks build on it.
 */
#include "store/WorkingFiles.h"

#include <cstdio>
#include <random>

#include "store/OsFiles.h"

namespace {

constexpr std::size_t kMostTagDigits = 16;

std::string NewTag() {
    // One generator per process, seeded once on first use, so later calls continue a single
    // sequence.
    static std::mt19937_64 tags{std::random_device{}()};
    char text[9];
    // Only the low 32 bits are kept, which always gives eight lower-case hex digits, such as
    // 3f9a0c21.
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(tags() & 0xFFFFFFFFu));
    return text;
}

bool IsTag(std::string_view tag) {
    // Accepts one to 16 lower-case hex digits, so tags longer than NewTag's eight still match;
    // upper-case digits never do.
    return !tag.empty() && tag.size() <= kMostTagDigits &&
           tag.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string WorkingPath(const std::string& folder, std::string_view stem, std::string_view tail,
                        int tryNo) {
    std::string path = folder;
    path.append(stem);
    // Try 0 is the plain stem + tail; each later try draws a fresh random tag rather than a
    // counter.
    if (tryNo > 0) path.append(".").append(NewTag());
    return path.append(tail);
}

std::string FreeWorkingPath(const std::string& folder, std::string_view stem,
                            std::string_view tail) {
    for (int tryNo = 0; tryNo < kMostWorkingNameTries; ++tryNo) {
        std::string path = WorkingPath(folder, stem, tail, tryNo);
        if (!OsExists(path)) return path;
    }
    // An empty path means every try was taken, and callers must check for it.
    return {};
}

std::string FreePathBeside(const std::string& path, std::string_view tail) {
    return FreeWorkingPath(FolderOf(path), NameOf(path), tail);
}

bool IsWorkingName(std::string_view name, std::string_view stem, std::string_view tail) {
    if (name.size() < stem.size() + tail.size() || !name.starts_with(stem) ||
        !name.ends_with(tail)) {
        return false;
    }
    // For "QZCHANGE.3f9a0c21.JNL" with stem "QZCHANGE" and tail ".JNL", middle is ".3f9a0c21"; an
    // empty middle is the plain name.
    const std::string_view middle =
        name.substr(stem.size(), name.size() - stem.size() - tail.size());
    return middle.empty() || (middle.front() == '.' && IsTag(middle.substr(1)));
}

bool IsJournalName(std::string_view name) {
    return IsWorkingName(name, kJournalStem, kJournalTail);
}

bool IsRecordName(std::string_view name) {
    return IsWorkingName(name, kRecordStem, kJournalTail);
}

bool IsNameBesidePlace(std::string_view name, std::string& place) {
    if (!name.ends_with(kNewTail)) return false;
    // The place's own name ends with ".JNL": the rest is empty or a dot and a tag.
    const std::size_t end = name.rfind(kJournalTail);
    if (end == std::string_view::npos) return false;
    // rfind takes the last ".JNL", so for "QZCOPY.JNL.1a.tmp-new" the candidate is "QZCOPY.JNL".
    const std::string_view candidate = name.substr(0, end + kJournalTail.size());
    if (!IsJournalName(candidate) && !IsRecordName(candidate)) return false;
    // Checks that what follows the candidate is ".tmp-new", optionally preceded by a dot and a
    // tag.
    if (!IsWorkingName(name, candidate, kNewTail)) return false;
    place = candidate;
    return true;
}
