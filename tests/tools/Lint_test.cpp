// scripts/lint on a small tree of its own: the one-way includes however an include names its
// file, Qt headers in core files by any of their names, and clang-tidy on every source file of
// src/, a file found clean not checked again until it or a file it includes changes. clang-format
// and clang-tidy are stand-ins: the stand-in clang-tidy notes each file it is given and warns
// about files named Bad.cpp.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScriptTree.h"

namespace fs = std::filesystem;

namespace {

class LintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.WriteScript("tools/clang-format", "#!/bin/sh\nexit 0\n");
        tree_.WriteTidyStandIn();
        tree_.WriteText("build/compile_commands.json", "[]\n");
        tree_.Run("git init -q .");
    }

    void WriteText(const std::string& relative, const std::string& text) const {
        tree_.WriteText(relative, text);
    }

    std::string Lint(int* status = nullptr) const {
        return tree_.Run("scripts/lint build", status);
    }

    std::string Tidied() const { return tree_.TakeTidied(); }

    // What the build listed as the files a source read.
    void WriteDeps(const std::string& source, const std::vector<std::string>& read) const {
        std::string text =
            "CMakeFiles/x.dir/" + source + ".o: \\\n " + (tree_.Root() / source).string();
        for (const std::string& f : read)
            text += " \\\n " + (tree_.Root() / f).string();
        WriteText("build/CMakeFiles/x.dir/" + source + ".o.d", text + "\n");
    }

    ScriptTree tree_{"scripts/lint"};
};

TEST_F(LintTest, IncludesAreFollowedAsTheCompilerFindsThem) {
    WriteText("src/statsreport/Report.h", "#pragma once\n");
    WriteText("src/shell/ui/Window.h", "#pragma once\n");
    WriteText("src/store/Up.cpp", "#include \"../statsreport/Report.h\"\n");
    WriteText("src/shell/Core.cpp", "#include \"ui/Window.h\"\n");
    WriteText("src/store/Fine.cpp", "#include \"store/Records.h\"\n#include <vector>\n");
    WriteText("src/store/QtByName.cpp",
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

// Every way of naming a file that the compiler reads as an include of it: each case is a file of
// store/, and what the lint says of it (empty: nothing).
TEST_F(LintTest, AnIncludeCountsHoweverItNamesItsFile) {
    WriteText("src/shell/Startup.h", "#pragma once\n");
    WriteText("src/teamreports/Lines.h", "#pragma once\n");
    WriteText("src/store/teamreports/Lines.h", "#pragma once\n");
    const std::string root = fs::canonical(tree_.Root()).string();
    const std::string above = "store/ includes shell/Startup.h, which lies above it";
    const struct {
        std::string Text;
        std::string Said;
    } cases[] = {
        {"#include <shell/Startup.h>\n", "1: " + above},
        {"# include <shell/Startup.h>\n", "1: " + above},
        {"  #  include   \"../shell/Startup.h\"  \n",
         "1: store/ includes ../shell/Startup.h, which lies above it"},
        {"\t#\tinclude\t<shell//Startup.h>\n",
         "1: store/ includes shell//Startup.h, which lies above it"},
        {"#include <../src/shell/Startup.h>\n",
         "1: store/ includes ../src/shell/Startup.h, which lies above it"},
        {"#include <store/../shell/./Startup.h>\n",
         "1: store/ includes store/../shell/./Startup.h, which lies above it"},
        {"#include \"../../src/shell/Startup.h\"\n",
         "1: store/ includes ../../src/shell/Startup.h, which lies above it"},
        {"#include \"../../../tree/src/shell/Startup.h\"\n",
         "1: store/ includes ../../../tree/src/shell/Startup.h, which lies above it"},
        {"#include \"" + root + "/src/shell/Startup.h\"\n",
         "1: store/ includes " + root + "/src/shell/Startup.h, which lies above it"},
        {"#include <" + root + "/src/shell/Startup.h>\n",
         "1: store/ includes " + root + "/src/shell/Startup.h, which lies above it"},
        {"%:include <shell/Startup.h>\n", "1: " + above},
        {"#/**/include/* a */<shell/Startup.h>\n", "1: " + above},
        {"/* a\n   b */ #include <shell/Startup.h>\n", "2: " + above},
        {"#inc\\\nlude <shell/Start\\\nup.h>\n", "1: " + above},
        {"#include_next <shell/Startup.h>\n", "1: " + above},
        {"#import <shell/Startup.h>\n", "1: " + above},
        {"\xEF\xBB\xBF#include \"shell/Startup.h\"\r\n", "1: " + above},
        {"#define A B\n#define B <shell/Startup.h> // the start\n#include A\n", "3: " + above},
        {"#define S(x) #x\n#include S(shell/Startup.h)\n",
         "2: the lint cannot tell which file the include S(shell/Startup.h) names"},
        // Quotes, digit separators and raw strings hide no comment's start from the lint.
        {"const char* r = R\"x(/* )x\";\nint n = 1'000; char q = '\"';\n"
         "#include <shell/Startup.h>\n",
         "3: " + above},
        {"// #include <shell/Startup.h>\n/* #include <shell/Startup.h>\n */\n", ""},
        // "X" is found beside the including file first, <X> only from src/.
        {"#include \"teamreports/Lines.h\"\n", ""},
        {"#include <teamreports/Lines.h>\n",
         "1: store/ includes teamreports/Lines.h, which lies above it"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        WriteText("src/store/Case" + std::to_string(i) + ".cpp", cases[i].Text);
    int status = 0;
    const std::string out = Lint(&status);
    EXPECT_EQ(status, 1) << out;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string file = "src/store/Case" + std::to_string(i) + ".cpp:";
        std::string said;
        for (std::size_t at = out.find(file); at != std::string::npos;
             at = out.find(file, at + 1)) {
            said += out.substr(at + file.size(), out.find('\n', at) - at - file.size());
        }
        EXPECT_EQ(said, cases[i].Said) << cases[i].Text;
    }
}

// A file that clang-format would lay out otherwise fails the lint, and only that file is named.
TEST_F(LintTest, AFileOutOfLayoutFailsTheLint) {
    tree_.WriteScript("tools/clang-format",
                      "#!/bin/sh\n"
                      "for a; do case $a in *Misplaced.cpp) echo \"$a:1:4: error: code should be "
                      "clang-formatted [-Wclang-format-violations]\"; st=1;; esac; done\n"
                      "exit ${st:-0}\n");
    WriteText("src/store/Misplaced.cpp", "int  x;\n");
    WriteText("src/store/Tidy.cpp", "int x;\n");
    int status = 0;
    const std::string out = Lint(&status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("src/store/Misplaced.cpp:1:4: error"), std::string::npos) << out;
    EXPECT_EQ(out.find("Tidy.cpp:1:4"), std::string::npos) << out;
}

TEST_F(LintTest, ClangTidyChecksEveryFileOnceUntilItOrWhatItIncludesChanges) {
    WriteText("src/store/A.h", "#pragma once\n");
    WriteText("src/store/A.cpp", "#include \"store/A.h\"\n");
    WriteText("src/store/B.cpp", "int b;\n");
    WriteText("src/shell/ui/Window.cpp", "int w;\n");
    WriteText("src/platform/Bad.cpp", "int bad;\n");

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
    WriteText("src/store/A.h", "#pragma once\nint a;\n");
    WriteText("src/store/B.cpp", "int b2;\n");
    Lint();
    tidied = Tidied();
    EXPECT_NE(tidied.find("src/store/A.cpp"), std::string::npos) << tidied;
    EXPECT_NE(tidied.find("src/store/B.cpp"), std::string::npos) << tidied;
    EXPECT_EQ(tidied.find("Window.cpp"), std::string::npos) << tidied;

    // A new build tree checks everything.
    fs::remove_all(tree_.Root() / "build/lint-clean");
    Lint();
    EXPECT_NE(Tidied().find("src/shell/ui/Window.cpp"), std::string::npos);
}

TEST_F(LintTest, AFileFoundCleanBeforeItsFirstBuildIsCheckedAgainOnlyWhenWhatItReadChanged) {
    WriteText("src/store/A.h", "#pragma once\n");
    WriteText("src/store/A.cpp", "#include \"store/A.h\"\n");
    WriteText("src/store/B.cpp", "int b;\n");
    WriteText("src/store/C.cpp", "int c;\n");
    WriteText("src/platform/Bad.cpp", "int bad;\n");
    Lint();
    Tidied();

    // Between the lint and the first build, A.h and C.cpp change.
    WriteText("src/store/A.h", "#pragma once\nint a;\n");
    WriteText("src/store/C.cpp", "int c2;\n");
    WriteDeps("src/store/A.cpp", {"src/store/A.h"});
    for (const char* f : {"src/store/B.cpp", "src/store/C.cpp", "src/platform/Bad.cpp"})
        WriteDeps(f, {});
    int status = 0;
    std::string out = Lint(&status);
    EXPECT_EQ(status, 1) << out;
    const std::string tidied = Tidied();
    for (const char* f : {"src/store/A.cpp", "src/store/C.cpp", "src/platform/Bad.cpp"})
        EXPECT_NE(tidied.find(f), std::string::npos) << f << "\n" << tidied;
    EXPECT_EQ(tidied.find("src/store/B.cpp"), std::string::npos) << tidied;

    out = Lint(&status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(Tidied(), "src/platform/Bad.cpp\n");

    // Found clean before its first build by another clang-tidy, a file is checked again.
    WriteText("src/store/E.cpp", "int e;\n");
    Lint();
    Tidied();
    tree_.WriteTidyStandIn("2");
    WriteDeps("src/store/E.cpp", {});
    Lint();
    EXPECT_NE(Tidied().find("src/store/E.cpp"), std::string::npos);
}

}  // namespace
