/*
 * Lists and plants user files under the program's untagged working names, and reduces tagged
 * working names to a form a test can compare.
 */
#include "support/WorkingNames.h"

#include <regex>

#include "support/Fixtures.h"

// Seven fixed names plus a new and an old name for each of the four team files, fifteen in all.
std::vector<std::string> LookAlikeNames(int team) {
    std::vector<std::string> names = {
        "QZCHANGE.JNL",     "QZCHANGE.JNL.tmp-new", "QZCOPY.JNL",         "CRQZ.INI.tmp-new",
        "CRQZ.INI.tmp-old", "QZTEAMS.DAT.tmp-new",  "QZTEAMS.DAT.tmp-old"};
    for (const char* kind : {"GS", "PS", "PN", "PI"}) {
        const std::string file = std::string("QZ") + kind + std::to_string(team) + ".DAT";
        names.push_back(file + ".tmp-new");
        names.push_back(file + ".tmp-old");
    }
    return names;
}

Bytes LookAlikeContent(const std::string& name) {
    return TextBytes("the user's own " + name);
}

void PlantLookAlikes(const std::string& folder, int team) {
    for (const std::string& name : LookAlikeNames(team))
        WriteFileBytes(folder + name, LookAlikeContent(name));
}

std::string TaggedWorkingName(const std::string& name) {
    // The tag is exactly eight lowercase hex digits before the suffix: "QZCHANGE.9c8b7a65.JNL"
    // becomes "QZCHANGE.<tag>.JNL", while the untagged "QZCHANGE.JNL" gives an empty string.
    static const std::regex tagged(R"(^(.+)\.[0-9a-f]{8}(\.tmp-new|\.tmp-old|\.tmp-copy|\.JNL)$)");
    std::smatch m;
    return std::regex_match(name, m, tagged) ? m[1].str() + ".<tag>" + m[2].str() : std::string();
}
