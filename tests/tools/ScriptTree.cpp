#include "ScriptTree.h"

#include <fstream>
#include <sstream>

#include "ShellCommand.h"

namespace fs = std::filesystem;

ScriptTree::ScriptTree(const std::string& relative) : root_(fs::path(folder_.Path()) / "tree") {
    Copy(relative);
}

void ScriptTree::Copy(const std::string& relative) const {
    // Three parent_path steps up from this source file's own path reach the folder that holds
    // tests/, which is where relative names such as "scripts/lint" are looked up.
    const fs::path source = fs::path(__FILE__).parent_path().parent_path().parent_path();
    fs::create_directories((root_ / relative).parent_path());
    // With default options copy_file throws if the target already exists, so one path can be
    // copied into a tree only once.
    fs::copy_file(source / relative, root_ / relative);
}

void ScriptTree::WriteText(const std::string& relative, const std::string& text) const {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void ScriptTree::WriteScript(const std::string& relative, const std::string& text) const {
    WriteText(relative, text);
    // Adding owner read, write and execute keeps any bits the new file already had.
    fs::permissions(root_ / relative, fs::perms::owner_all, fs::perm_options::add);
}

void ScriptTree::WriteTidyStandIn(const std::string& version) const {
    const std::string versionLine =
        "[ \"$1\" = --version ] && { echo 'stand-in " + version + "'; exit 0; }\n";
    WriteScript("tools/clang-tidy",
                "#!/bin/sh\n" + versionLine +
                    "for a; do f=$a; done\n"
                    "echo \"$f\" >> tidied.txt\n"
                    "case $f in *Bad.cpp) echo \"$f:1:1: warning: bad [bugprone-x]\";; esac\n");
}

std::string ScriptTree::TakeTidied() const {
    const fs::path log = root_ / "tidied.txt";
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    // Removing the log means the next call returns only files noted after this one.
    fs::remove(log);
    return text.str();
}

std::string ScriptTree::Run(const std::string& command, int* status) const {
    return RunShellCommand("cd '" + root_.string() + "' && PATH='" + (root_ / "tools").string() +
                               "':\"$PATH\" " + command + " 2>&1",
                           status);
}
