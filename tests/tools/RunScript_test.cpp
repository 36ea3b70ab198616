// ./run shows the build's progress: the first time the configuration and every build step, later
// the build steps; then it starts the program with the arguments it was given. The build tools are
// stand-ins that print what cmake and make print.

#include <gtest/gtest.h>

#include <string>

#include "ScriptTree.h"

namespace {

class RunScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.WriteScript("scripts/deps", "#!/bin/sh\nexit 0\n");
        tree_.WriteScript("tools/cmake",
                          "#!/bin/sh\n"
                          "if [ \"$1\" = --build ]; then\n"
                          "  echo '[ 50%] Building CXX object src/shell/CMakeFiles/FrmMDI.cpp.o'\n"
                          "  echo '[100%] Built target tallyard'\n"
                          "  printf '#!/bin/sh\\necho \"started $*\"\\n' > build/tallyard\n"
                          "  chmod +x build/tallyard\n"
                          "else\n"
                          "  echo '-- Configuring done'\n"
                          "  mkdir -p build && touch build/CMakeCache.txt\n"
                          "fi\n");
    }

    // Runs ./run with the stand-ins first on the path; returns all it printed.
    std::string Run() const {
        int status = -1;
        const std::string out = tree_.Run("./run --first", &status);
        EXPECT_EQ(status, 0) << out;
        return out;
    }

    ScriptTree tree_{"run"};
};

TEST_F(RunScriptTest, TheBuildShowsItsProgress) {
    const std::string first = Run();
    EXPECT_NE(first.find("for the first time"), std::string::npos) << first;
    EXPECT_NE(first.find("-- Configuring done"), std::string::npos) << first;
    EXPECT_NE(first.find("[ 50%] Building CXX object"), std::string::npos) << first;
    EXPECT_NE(first.find("[100%] Built target tallyard"), std::string::npos) << first;
    EXPECT_NE(first.find("started --first"), std::string::npos) << first;

    // Once configured, only the build's steps are shown.
    const std::string again = Run();
    EXPECT_EQ(again.find("-- Configuring done"), std::string::npos) << again;
    EXPECT_NE(again.find("[100%] Built target tallyard"), std::string::npos) << again;
    EXPECT_NE(again.find("started --first"), std::string::npos) << again;
}

}  // namespace
