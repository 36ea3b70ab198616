#pragma once
// The names of the program's working files: the new and old contents that lie beside a file
// while a change of it runs, the journals of changes and the record of the folders in use. Each
// takes a name that is free when it is made, so that no file of the user's under any name is ever
// in the way: the plain name (stem and tail, "QZGS1.DAT" ".tmp-new" or "QZCHANGE" ".JNL") where
// nothing holds it, otherwise the stem, a dot, a tag of hex digits that no entry there has, and
// the tail ("QZGS1.DAT.3f9a0c21.tmp-new", "QZCHANGE.3f9a0c21.JNL"). A journal names the working
// files of its change, so that recovery finds them whatever their names.

#include <string>
#include <string_view>

// The tails of the working files beside a file.
constexpr std::string_view kNewTail = ".tmp-new";
constexpr std::string_view kOldTail = ".tmp-old";
constexpr std::string_view kCopyTail = ".tmp-copy";
// The stems and tail of the journals of changes and of the record of the folders in use.
constexpr std::string_view kJournalStem = "QZCHANGE";
constexpr std::string_view kRecordStem = "QZCOPY";
constexpr std::string_view kJournalTail = ".JNL";

// The names tried in turn for a working file: stem + tail first (try 0), then with a new tag.
std::string WorkingPath(const std::string& folder, std::string_view stem, std::string_view tail,
                        int tryNo);
// How many names a working file tries before it gives up.
constexpr int kMostWorkingNameTries = 64;
// A path in folder (ending with '/') under stem and tail that no entry holds now: stem + tail
// where it is free, else with a tag. Empty when no free name was found (a folder that cannot be
// looked at).
std::string FreeWorkingPath(const std::string& folder, std::string_view stem,
                            std::string_view tail);
// The same beside the file at path: its name as the stem.
std::string FreePathBeside(const std::string& path, std::string_view tail);

// True when name is stem + tail, or stem, a dot, a tag and tail.
bool IsWorkingName(std::string_view name, std::string_view stem, std::string_view tail);
// True for the names of journals ("QZCHANGE.JNL", "QZCHANGE.<tag>.JNL") and of records of the
// folders in use ("QZCOPY.JNL", "QZCOPY.<tag>.JNL").
bool IsJournalName(std::string_view name);
bool IsRecordName(std::string_view name);
// True when name is a new journal or record written beside its place before it is renamed there
// (place + ".tmp-new", or with a tag); place gets the name of that place.
bool IsNameBesidePlace(std::string_view name, std::string& place);
