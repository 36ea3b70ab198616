/*
 * Builds journal bytes as the program writes them. Each checksum is a FileDigest over the bytes,
 * and the END line's checksum covers all the text before it, header and final newline included.
 */
#include "support/Journals.h"

#include <cstdio>

#include "store/OsFiles.h"
#include "support/Fixtures.h"

std::string ChecksumHex(const Bytes& bytes) {
    FileDigest d;
    d.Add(bytes.data(), bytes.size());
    char text[17];
    // Zero-padded lowercase, always 16 digits; the 17 bytes leave room for the terminator.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(d.Checksum));
    return text;
}

std::string DigestWords(const Bytes& bytes) {
    return std::to_string(bytes.size()) + " " + ChecksumHex(bytes);
}

Bytes JournalImage(const std::vector<std::string>& lines, const std::string& header) {
    std::string text = header + "\n";
    for (const std::string& line : lines)
        text += line + "\n";
    text += "END " + ChecksumHex(TextBytes(text)) + "\n";
    return TextBytes(text);
}

Bytes Resealed(const Bytes& journal) {
    std::string text(journal.begin(), journal.end());
    // Cutting after the newline keeps every line before END. A text that begins with END has
    // nothing before it to keep.
    if (const std::size_t end = text.rfind("\nEND "); end != std::string::npos) {
        text.erase(end + 1);
    } else if (text.rfind("END ", 0) == 0) {
        text.clear();
    }
    if (!text.empty() && text.back() != '\n') text += '\n';
    return TextBytes(text + "END " + ChecksumHex(TextBytes(text)) + "\n");
}
