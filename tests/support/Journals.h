#pragma once
// Journals of changes of several files as the program writes them, for tests that plant what an
// interrupted run left.

#include <string>
#include <vector>

#include "store/ByteCodec.h"

// The checksum of bytes as a journal writes it (16 hexadecimal digits).
std::string ChecksumHex(const Bytes& bytes);
// "length checksum" of bytes, as a journal line names a file's content.
std::string DigestWords(const Bytes& bytes);
// A whole journal: the header, the lines, and an END line with the checksum of everything before
// it. "TALLYARD CHANGE 2" holds per file "R length checksum K|N name [target]" (replaced, with
// its old file kept or none), "W length checksum length checksum name [target]" (written in place,
// with the digest of its saved old content) or "D K|N name" (deleted); "TALLYARD DISCARD 2" the
// same lines for new files that are only to be removed.
Bytes JournalImage(const std::vector<std::string>& lines,
                   const std::string& header = "TALLYARD CHANGE 2");
// journal with its END line (the last line that begins with "END ", and whatever follows it)
// replaced by one with the checksum of everything before it, or given one when it has none; a
// last line cut short is ended first.
Bytes Resealed(const Bytes& journal);
