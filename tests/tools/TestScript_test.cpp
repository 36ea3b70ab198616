// ./test on a new clone: its lint runs before the first build, and the files it finds clean then
// are not checked again by the next ./test when nothing changed. The build tools are stand-ins:
// the stand-in build lists, for each source of src/, the source and one header as what it read;
// the stand-in clang-tidy notes each file it is given.

#include <gtest/gtest.h>

#include <string>

#include "ScriptTree.h"

namespace {

class TestScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.Copy("scripts/lint");
        tree_.WriteScript("scripts/deps", "#!/bin/sh\nexit 0\n");
        tree_.WriteScript(
            "tools/cmake",
            "#!/bin/sh\n"
            "if [ \"$1\" = --build ]; then\n"
            "  for f in $(cd src && find . -name '*.cpp' | sed 's|^\\./||'); do\n"
            "    d=\"build-test/CMakeFiles/x.dir/src/$f.o.d\"\n"
            "    mkdir -p \"$(dirname \"$d\")\"\n"
            "    printf 'x.o: %s %s\\n' \"$PWD/src/$f\" \"$PWD/src/store/A.h\" > \"$d\"\n"
            "  done\n"
            "else\n"
            "  mkdir -p build-test && echo '[]' > build-test/compile_commands.json\n"
            "fi\n");
        tree_.WriteScript("tools/ctest", "#!/bin/sh\nexit 0\n");
        tree_.WriteScript("tools/clang-format", "#!/bin/sh\nexit 0\n");
        tree_.WriteTidyStandIn();
        tree_.WriteText("src/store/A.h", "#pragma once\n");
        tree_.WriteText("src/store/A.cpp", "#include \"store/A.h\"\n");
        tree_.WriteText("src/shell/Shell.cpp", "#include \"store/A.h\"\n");
        tree_.Run("git init -q .");
    }

    // Runs ./test; returns the files the stand-in clang-tidy was given.
    std::string RunTest() const {
        int status = -1;
        const std::string out = tree_.Run("./test", &status);
        EXPECT_EQ(status, 0) << out;
        return tree_.TakeTidied();
    }

    ScriptTree tree_{"test"};
};

TEST_F(TestScriptTest, TheSecondRunOfANewCloneChecksNoFileAgain) {
    std::string tidied = RunTest();
    EXPECT_NE(tidied.find("src/store/A.cpp"), std::string::npos) << tidied;
    EXPECT_NE(tidied.find("src/shell/Shell.cpp"), std::string::npos) << tidied;

    EXPECT_EQ(RunTest(), "");

    // A change of the header they read has both checked again.
    tree_.WriteText("src/store/A.h", "#pragma once\nint a;\n");
    tidied = RunTest();
    EXPECT_NE(tidied.find("src/store/A.cpp"), std::string::npos) << tidied;
    EXPECT_NE(tidied.find("src/shell/Shell.cpp"), std::string::npos) << tidied;
    EXPECT_EQ(RunTest(), "");
}

}  // namespace
