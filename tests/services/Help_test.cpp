// Help and web links: the pages of the context ids, where the help is found, showing a topic and
// opening web and mail addresses.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "services/Desktop.h"
#include "services/Help.h"
#include "services/SystemHelpers.h"
#include "services/WebLinks.h"
#include "store/Shared.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

namespace {

// A desktop that records what it was asked and opens nothing.
class RecordingDesktop : public Desktop {
  public:
    // Records the address and returns Failure, which is 0 unless a test sets a code to make the
    // open fail.
    int OpenAddress(const std::string& address) override {
        Opened.push_back(address);
        return Failure;
    }
    void ShowHelpPage(const std::string& pagePath) override { Pages.push_back(pagePath); }

    std::vector<std::string> Opened;
    std::vector<std::string> Pages;
    int Failure = 0;
};

// Fixture that installs a recording desktop and points XDG_RUNTIME_DIR at a private folder mode
// 0700 under a temporary root. It builds a program folder holding help/qzhelp.html and
// help/passing.html. TearDown puts back the previous environment value, or removes the variable if
// there was none.
class HelpTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        SetDesktop(&desktop_);
        // The text getenv returns can be overwritten by a later setenv, so it is copied into
        // savedRuntime_ before the variable is changed.
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        savedRuntime_ = runtime ? std::optional<std::string>(runtime) : std::nullopt;
        runtime_ = root_.Path() + "run";
        fs::create_directories(runtime_);
        ::chmod(runtime_.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        program_ = root_.Path() + "program/";
        fs::create_directories(program_ + "help");
        WriteFileBytes(program_ + "help/qzhelp.html", TextBytes("contents"));
        WriteFileBytes(program_ + "help/passing.html", TextBytes("passing"));
        Vars().ProgramDir = program_;
    }
    void TearDown() override {
        // Hooks are removed before the environment is restored. Later tests then see the real
        // drive types and no recording desktop.
        SetDriveTypeHook(nullptr);
        SetDesktop(nullptr);
        if (savedRuntime_)
            ::setenv("XDG_RUNTIME_DIR", savedRuntime_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        StoreTest::TearDown();
    }
    // Paths under the given prefixes lie on a network drive.
    void NetworkDrives(std::vector<std::string> prefixes) {
        // rfind(p, 0) == 0 tests whether path starts with p. Matching paths report a remote drive,
        // empty or relative paths report no root directory, and any other path reports a fixed
        // drive. For example, with {program_}, the help file under program_ is remote while
        // runtime_ is fixed.
        SetDriveTypeHook([prefixes](const std::string& path) {
            for (const std::string& p : prefixes) {
                if (path.rfind(p, 0) == 0) return static_cast<int>(kDriveRemote);
            }
            return path.empty() || path[0] != '/' ? static_cast<int>(kDriveNoRootDir)
                                                  : static_cast<int>(kDriveFixed);
        });
    }

    RecordingDesktop desktop_;
    TempFolder root_;
    std::string runtime_;
    std::string program_;
    std::optional<std::string> savedRuntime_;
};

// The text the help error box must show when the help cannot be read or copied anywhere local.
const std::string kHelpErrorText =
    "Unable to display help.  This is because the program is installed to a network folder and "
    "your temporary windows folder is also a network folder.  You may download the printable "
    "help file from our website instead.";

// Ids with no page of their own, such as 0, 260 and -10, get the contents page.
TEST(HelpPagesTest, EveryContextIdHasItsPage) {
    struct Case {
        int Id;
        const char* Page;
    };
    const Case cases[] = {
        {10, "overview.html"}, {240, "passing.html"}, {250, "receiving.html"},
        {270, "defense.html"}, {280, "kicking.html"}, {290, "returns.html"},
        {0, "qzhelp.html"},    {260, "qzhelp.html"},  {-10, "qzhelp.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpPageForContext(c.Id), c.Page) << c.Id;
}

// Only the leading number counts. "2 40" stops at the blank and gives 2. "1e2" is read as 100,
// "280.6" gives 281 but "240.5" gives 240, and a value too large for an int gives 0.
TEST(HelpPagesTest, ContextIdTextIsReadByItsLeadingNumber) {
    struct Case {
        const char* Text;
        int Id;
    };
    const Case cases[] = {{"240", 240}, {"  10", 10},   {"290abc", 290},   {"", 0},
                          {"abc", 0},   {"-5", -5},     {"2 40", 2},       {"240.5", 240},
                          {"1e2", 100}, {"280.6", 281}, {"99999999999", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ContextIdOf(c.Text), c.Id) << c.Text;
}

// The help pages shipped with the program: one page per context id, each with a title, and every
// link between them leads to a page that exists.
TEST(HelpPagesTest, ShippedPagesExistAndTheirLinksResolve) {
    // Checks the help folder in the source tree, not the test's copy.
    const fs::path help = fs::path(TALLYARD_SOURCE_DIR) / "help";
    ASSERT_TRUE(fs::is_regular_file(help / kHelpFileName)) << help;
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::string contents = read(help / kHelpFileName);
    // Each context id must have its own page, the page must exist, and the contents file must link
    // to it.
    for (int id :
         {kHelpOverview, kHelpPassing, kHelpReceiving, kHelpDefense, kHelpKicking, kHelpReturns}) {
        const std::string page = HelpPageForContext(id);
        EXPECT_NE(page, kHelpFileName) << id;
        EXPECT_TRUE(fs::is_regular_file(help / page)) << page;
        EXPECT_NE(contents.find("href=\"" + page + "\""), std::string::npos) << page;
    }
    const std::regex title("<title>[^<]+</title>");
    const std::regex link("(href|src)=\"([^\"]*)\"");
    for (const auto& entry : fs::directory_iterator(help)) {
        if (entry.path().extension() != ".html") continue;
        const std::string text = read(entry.path());
        EXPECT_TRUE(std::regex_search(text, title)) << entry.path();
        for (std::sregex_iterator m(text.begin(), text.end(), link), end; m != end; ++m) {
            std::string target = (*m)[2];
            // A ':' marks a scheme such as http or mailto. Pages may only link within the help
            // folder, and the first such link ends the test.
            ASSERT_EQ(target.find(':'), std::string::npos)
                << entry.path() << " links outside the help: " << target;
            // Drops any "#fragment". A link that is only a fragment, like "#top", leaves an empty
            // target and is not checked.
            target = target.substr(0, target.find('#'));
            if (!target.empty()) {
                EXPECT_TRUE(fs::is_regular_file(help / target)) << entry.path() << ": " << target;
            }
        }
    }
}

// On a fixed drive, the help is used in the program folder and nothing is copied under the runtime
// folder.
TEST_F(HelpTest, HelpOnALocalDriveIsUsedWhereItIs) {
    LocateHelpFile();
    EXPECT_EQ(Vars().HelpFilePath, program_ + "help/qzhelp.html");
    EXPECT_FALSE(fs::exists(runtime_ + "/tallyard"));

    // Blanks around the program folder do not stay in the help file's path.
    Vars().ProgramDir = "  " + program_;
    LocateHelpFile();
    EXPECT_EQ(Vars().HelpFilePath, program_ + "help/qzhelp.html");
}

// A stale copy already in the runtime folder is overwritten with the program's current files.
// Every page is copied, not just the contents file, and ShowHelpTopic opens the copy.
TEST_F(HelpTest, HelpOnANetworkDriveIsCopiedToTheTemporaryFolder) {
    NetworkDrives({program_});
    fs::create_directories(runtime_ + "/tallyard/help");
    WriteFileBytes(runtime_ + "/tallyard/help/qzhelp.html", TextBytes("old contents"));

    LocateHelpFile();

    const std::string copy = runtime_ + "/tallyard/help/";
    EXPECT_EQ(Vars().HelpFilePath, copy + "qzhelp.html");
    EXPECT_EQ(ReadFileBytes(copy + "qzhelp.html"), TextBytes("contents"));
    EXPECT_EQ(ReadFileBytes(copy + "passing.html"), TextBytes("passing"));

    ShowHelpTopic("240");
    EXPECT_EQ(desktop_.Pages, std::vector<std::string>{copy + "passing.html"});
    EXPECT_TRUE(host_.Messages.empty());
}

// Both the direct path and the copy must work when folder names are not ASCII. The environment
// change below is undone by TearDown like the fixture's own.
TEST_F(HelpTest, HelpUnderFoldersOfCyrillicNameIsFoundWhereItIs) {
    // "Дмитрий" for the program folder and for the temporary folder.
    const std::string program = root_.Path() + kCyrillicName + "/program/";
    fs::create_directories(program + "help");
    WriteFileBytes(program + "help/qzhelp.html", TextBytes("contents"));
    WriteFileBytes(program + "help/passing.html", TextBytes("passing"));
    Vars().ProgramDir = program;
    LocateHelpFile();
    EXPECT_EQ(Vars().HelpFilePath, program + "help/qzhelp.html");
    ShowHelpTopic("240");
    EXPECT_EQ(desktop_.Pages, std::vector<std::string>{program + "help/passing.html"});

    // From a network drive, into a temporary folder of Cyrillic name.
    const std::string runtime = root_.Path() + kCyrillicName + "/run";
    fs::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    NetworkDrives({program});
    LocateHelpFile();
    const std::string copy = runtime + "/tallyard/help/";
    EXPECT_EQ(Vars().HelpFilePath, copy + "qzhelp.html");
    EXPECT_EQ(ReadFileBytes(copy + "passing.html"), TextBytes("passing"));
    ShowHelpTopic("240");
    EXPECT_EQ(desktop_.Pages.back(), copy + "passing.html");
    EXPECT_TRUE(host_.Messages.empty());
}

// With the help folder removed, the copy fails. The help path still points at where the copy would
// be, and no message is shown.
TEST_F(HelpTest, FailedCopyIsSilentAndTheCopysPlaceIsUsed) {
    NetworkDrives({program_});
    fs::remove_all(program_ + "help");
    LocateHelpFile();
    EXPECT_EQ(Vars().HelpFilePath, runtime_ + "/tallyard/help/qzhelp.html");
    EXPECT_TRUE(host_.Messages.empty());
}

// An unknown id such as "12345" opens the contents page. Seven calls give seven processed events.
TEST_F(HelpTest, ShowHelpTopicOpensThePageOfTheContextId) {
    LocateHelpFile();
    for (const char* id : {"10", "240", "250", "270", "280", "290", "12345"})
        ShowHelpTopic(id);
    const std::string folder = program_ + "help/";
    EXPECT_EQ(desktop_.Pages,
              (std::vector<std::string>{folder + "overview.html", folder + "passing.html",
                                        folder + "receiving.html", folder + "defense.html",
                                        folder + "kicking.html", folder + "returns.html",
                                        folder + "qzhelp.html"}));
    EXPECT_EQ(host_.EventsProcessed, 7);
    EXPECT_TRUE(host_.Messages.empty());
}

// When both the program folder and the runtime folder are network drives, no page is opened. One
// message box with the fixture's help error text appears once both calls have run.
TEST_F(HelpTest, HelpOnlyOnNetworkDrivesCannotBeShown) {
    NetworkDrives({program_, runtime_});
    LocateHelpFile();
    ShowHelpTopic("10");
    EXPECT_TRUE(desktop_.Pages.empty());
    ASSERT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(host_.Messages[0].Title, "Help Error");
    EXPECT_EQ(host_.Messages[0].Text, kHelpErrorText);
    EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::OK);
    EXPECT_EQ(host_.Messages[0].Icon, MsgIcon::None);
}

TEST_F(HelpTest, WebPageOpensWebAndMailAddressesOnly) {
    struct Case {
        std::string Address;
        std::string Opened;  // empty: nothing is opened
        std::string Message;
    };
    const std::string refused =
        " from WebPage. \r\nOnly web (http, https) and mail (mailto) "
        "addresses can be opened.";
    const std::string empty =
        "An empty URL was encountered in WebPage.  This page cannot be loaded.";
    const Case cases[] = {
        {"https://www.corvane.example/", "https://www.corvane.example/", ""},
        {"  http://www.corvane.example/a?b=c  ", "http://www.corvane.example/a?b=c", ""},
        {"HTTPS://WWW.CORVANE.EXAMPLE/", "HTTPS://WWW.CORVANE.EXAMPLE/", ""},
        {"mailto:support@corvane.example", "mailto:support@corvane.example", ""},
        {"", "", empty},
        {"    ", "", empty},
        {"file:///etc/passwd", "", "Unable to link to file:///etc/passwd" + refused},
        {"javascript:alert(1)", "", "Unable to link to javascript:alert(1)" + refused},
        {"ftp://ftp.corvane.example/", "",
         "Unable to link to ftp://ftp.corvane.example/" + refused},
        {"smb://server/share", "", "Unable to link to smb://server/share" + refused},
        {"www.corvane.example", "", "Unable to link to www.corvane.example" + refused},
        {"/usr/bin/xterm", "", "Unable to link to /usr/bin/xterm" + refused},
        {"http://", "", "Unable to link to http://" + refused},
        {"mailto:", "", "Unable to link to mailto:" + refused},
    };
    // Both records are cleared each round, so every case is judged on its own.
    for (const Case& c : cases) {
        desktop_.Opened.clear();
        host_.Messages.clear();
        WebPage(c.Address);
        EXPECT_EQ(desktop_.Opened,
                  c.Opened.empty() ? std::vector<std::string>{} : std::vector{c.Opened})
            << c.Address;
        if (c.Message.empty()) {
            EXPECT_TRUE(host_.Messages.empty()) << c.Address;
        } else {
            ASSERT_EQ(host_.Messages.size(), 1u) << c.Address;
            EXPECT_EQ(host_.Messages[0].Text, c.Message);
            EXPECT_EQ(host_.Messages[0].Title, "");
            EXPECT_EQ(host_.Messages[0].Buttons, MsgButtons::OK);
            EXPECT_EQ(host_.Messages[0].Icon, MsgIcon::None);
        }
    }
}

// A non-zero result from OpenAddress, after the address was passed to the desktop, is reported in
// one message that gives the error code.
TEST_F(HelpTest, WebPageReportsAFailedOpen) {
    desktop_.Failure = kShellNoAssociation;
    WebPage(kTechSupportPage);
    EXPECT_EQ(desktop_.Opened, std::vector<std::string>{kTechSupportPage});
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{": Unable to link to " + std::string(kTechSupportPage) +
                                       " from WebPage. \r\nError code: 31\r\n\r\nYour browser "
                                       "may not be installed correctly."});
}

// The program's own addresses pass IsOpenableAddress, so WebPage does not refuse them.
TEST(WebLinksTest, TheProgramsAddressesCanBeOpened) {
    EXPECT_TRUE(IsOpenableAddress(kMakerWebSite));
    EXPECT_TRUE(IsOpenableAddress(kTechSupportPage));
    EXPECT_TRUE(IsOpenableAddress(std::string("mailto:") + kMakerMailAddress));
}

}  // namespace
