// scripts/lint on a small tree of its own: the one-way includes however an include names its
// file, Qt headers in core files by any of their names, and clang-tidy on every source file of
// src/, a file found clean not checked again until it or a file it includes changes. clang-format
// and clang-tidy are stand-ins: the stand-in clang-tidy notes each file it is given and warns
// about files named Bad.cpp.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void WriteScript(const fs::path& path, const std::string& text) {
    WriteText(path, text);
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

class LintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path source = fs::path(__FILE__).parent_path().parent_path().parent_path();
        root_ = fs::path(folder_.Path()) / "tree";
        fs::create_directories(root_ / "scripts");
        fs::copy_file(source / "scripts/lint", root_ / "scripts/lint");
        WriteScript(root_ / "tools/clang-format", "#!/bin/sh\nexit 0\n");
        WriteScript(root_ / "tools/clang-tidy",
                    "#!/bin/sh\n"
                    "[ \"$1\" = --version ] && { echo 'stand-in 1'; exit 0; }\n"
                    "for a; do f=$a; done\n"
                    "echo \"$f\" >> '" +
                        (root_ / "tidied.txt").string() +
                        "'\n"
                        "case $f in *Bad.cpp) echo \"$f:1:1: warning: bad [bugprone-x]\";; esac\n");
        WriteText(root_ / "build/compile_commands.json", "[]\n");
        Run("git init -q .");
    }

    // Runs a command in the tree with the stand-ins first on the path; returns all it printed
    // and, in status, its exit status.
    std::string Run(const std::string& command, int* status = nullptr) const {
        const std::string line = "cd '" + root_.string() + "' && PATH='" +
                                 (root_ / "tools").string() + "':\"$PATH\" " + command + " 2>&1";
        std::string out;
        FILE* pipe = popen(line.c_str(), "r");
        if (!pipe) return out;
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe))
            out += buffer.data();
        const int s = pclose(pipe);
        if (status) *status = WEXITSTATUS(s);
        return out;
    }

    std::string Lint(int* status = nullptr) const { return Run("scripts/lint build", status); }

    // The files the stand-in clang-tidy was given since the last call.
    std::string Tidied() const {
        std::ifstream in(root_ / "tidied.txt");
        std::stringstream text;
        text << in.rdbuf();
        fs::remove(root_ / "tidied.txt");
        return text.str();
    }

    // What the build listed as the files a source read.
    void WriteDeps(const std::string& source, const std::vector<std::string>& read) const {
        std::string text = "CMakeFiles/x.dir/" + source + ".o: \\\n " + (root_ / source).string();
        for (const std::string& f : read)
            text += " \\\n " + (root_ / f).string();
        WriteText(root_ / "build/CMakeFiles/x.dir" / (source + ".o.d"), text + "\n");
    }

    TempFolder folder_;
    fs::path root_;
};

TEST_F(LintTest, IncludesAreFollowedAsTheCompilerFindsThem) {
    WriteText(root_ / "src/statsreport/Report.h", "#pragma once\n");
    WriteText(root_ / "src/shell/ui/Window.h", "#pragma once\n");
    WriteText(root_ / "src/store/Up.cpp", "#include \"../statsreport/Report.h\"\n");
    WriteText(root_ / "src/shell/Core.cpp", "#include \"ui/Window.h\"\n");
    WriteText(root_ / "src/store/Fine.cpp", "#include \"store/Records.h\"\n#include <vector>\n");
    WriteText(root_ / "src/store/QtByName.cpp",
              "#include <qstring.h>\n#include <QtCore/QList>\n#include \"QObject\"\n"
              "  #  include <QWidget>\n#include <queue>\n");
    int status = 0;
    const std::string out = Lint(&status);
    EXPECT_EQ(status, 1) << out;
    for (const char* expected : {
             "src/store/Up.cpp:1: store/ includes ../statsreport/Report.h, which lies above it",
             "src/shell/Core.cpp:1: a core file includes the window file ui/Window.h",
             "src/store/QtByName.cpp:1: a core file includes the Qt header qstring.h",
             "src/store/QtByName.cpp:2: a core file includes the Qt header QtCore/QList",
             "src/store/QtByName.cpp:3: a core file includes the Qt header QObject",
             "src/store/QtByName.cpp:4: a core file includes the Qt header QWidget",
         }) {
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
    }
    EXPECT_EQ(out.find("Fine.cpp"), std::string::npos) << out;
    EXPECT_EQ(out.find("QtByName.cpp:5"), std::string::npos) << out;
}

TEST_F(LintTest, ClangTidyChecksEveryFileOnceUntilItOrWhatItIncludesChanges) {
    WriteText(root_ / "src/store/A.h", "#pragma once\n");
    WriteText(root_ / "src/store/A.cpp", "#include \"store/A.h\"\n");
    WriteText(root_ / "src/store/B.cpp", "int b;\n");
    WriteText(root_ / "src/shell/ui/Window.cpp", "int w;\n");
    WriteText(root_ / "src/platform/Bad.cpp", "int bad;\n");

    // Without a build's list of what the files read, every file is checked each time.
    int status = 0;
    std::string out = Lint(&status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("Bad.cpp:1:1: warning: bad"), std::string::npos) << out;
    std::string tidied = Tidied();
    for (const char* f : {"src/store/A.cpp", "src/store/B.cpp", "src/shell/ui/Window.cpp",
                          "src/platform/Bad.cpp"}) {
        EXPECT_NE(tidied.find(f), std::string::npos) << f << "\n" << tidied;
    }
    Lint();
    EXPECT_NE(Tidied().find("src/store/B.cpp"), std::string::npos);

    // Once built, a file found clean is left alone; a file with a warning is checked again.
    for (const char* f : {"src/store/B.cpp", "src/shell/ui/Window.cpp", "src/platform/Bad.cpp"})
        WriteDeps(f, {});
    WriteDeps("src/store/A.cpp", {"src/store/A.h"});
    Lint();
    Tidied();
    out = Lint(&status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(Tidied(), "src/platform/Bad.cpp\n");

    // A change of a file, or of a file it includes, has it checked again.
    WriteText(root_ / "src/store/A.h", "#pragma once\nint a;\n");
    WriteText(root_ / "src/store/B.cpp", "int b2;\n");
    Lint();
    tidied = Tidied();
    EXPECT_NE(tidied.find("src/store/A.cpp"), std::string::npos) << tidied;
    EXPECT_NE(tidied.find("src/store/B.cpp"), std::string::npos) << tidied;
    EXPECT_EQ(tidied.find("Window.cpp"), std::string::npos) << tidied;

    // A new build tree checks everything.
    fs::remove_all(root_ / "build/lint-clean");
    Lint();
    EXPECT_NE(Tidied().find("src/shell/ui/Window.cpp"), std::string::npos);
}

}  // namespace
