// ./run shows the build's progress: the first time the configuration and every build step, later
// the build steps; then it starts the program with the arguments it was given. The build tools are
// stand-ins that print what cmake and make print.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

void WriteScript(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

class RunScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path source = fs::path(__FILE__).parent_path().parent_path().parent_path();
        root_ = fs::path(folder_.Path());
        fs::copy_file(source / "run", root_ / "run");
        WriteScript(root_ / "scripts/deps", "#!/bin/sh\nexit 0\n");
        WriteScript(root_ / "tools/cmake",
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
        const std::string command = "PATH='" + (root_ / "tools").string() + "':\"$PATH\" '" +
                                    (root_ / "run").string() + "' --first 2>&1";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return out;
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe))
            out += buffer.data();
        EXPECT_EQ(pclose(pipe), 0) << out;
        return out;
    }

    TempFolder folder_;
    fs::path root_;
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
