#pragma once
// Files of the user's under the names that the program's working files take where those names are
// free (the journal, a journal written beside it, the record of the folders in use, the new and
// old files beside the settings file and a team's files), so that the program's own take tagged
// names beside them; and how a test tells the tagged names apart.

#include <string>
#include <vector>

#include "store/ByteCodec.h"

// The names, for the files of team.
std::vector<std::string> LookAlikeNames(int team);
// What the user's file under name holds.
Bytes LookAlikeContent(const std::string& name);
// Writes each of them into folder (ending with '/').
void PlantLookAlikes(const std::string& folder, int team);

// The name of a working file under a tagged name ("QZGS5.DAT.1a2b3c4d.tmp-new",
// "QZCHANGE.1a2b3c4d.JNL") with its tag shown as "<tag>" ("QZGS5.DAT.<tag>.tmp-new"); empty for
// any other name.
std::string TaggedWorkingName(const std::string& name);
