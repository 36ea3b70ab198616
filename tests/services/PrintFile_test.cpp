// The text file of a printout is written in place: it keeps its mode, owner and identity (hard
// links, named pipes), lines reach it as they are printed, a failed write is carried on by
// Retry, Cancel closes it, and appending works in a folder that cannot be written. The folders
// and files have non-Latin names.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <csignal>
#include <filesystem>

#include "services/PrintService.h"
#include "store/Shared.h"
#include "support/PrintTest.h"

namespace {

namespace fs = std::filesystem;

class PrintFileTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        folder_ = DataFolder() + "\xD0\x9E\xD1\x82\xD1\x87\xD1\x91\xD1\x82\xD1\x8B/";  // Отчёты
        fs::create_directories(folder_);
    }

    // отчёт.txt in the folder Отчёты.
    std::string Report() const { return folder_ + "\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82.txt"; }

    static void ToFile(const std::string& path, char mode) {
        Vars().PrintOptions.PrintFileName = path;
        Vars().PrintOptions.PrintFileMode = mode;
    }

    static void PrintAll(const std::vector<std::string>& lines) {
        PrintLine("", "O");
        for (const std::string& line : lines)
            PrintLine(line, "P");
        PrintLine("", "C");
    }

    static std::string Text(const std::string& path) {
        const Bytes b = ReadFileBytes(path);
        return std::string(b.begin(), b.end());
    }

    static struct stat Stat(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st;
    }

    // True when the process holds the file open.
    static bool HeldOpen(const std::string& path) {
        std::error_code ec;
        for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
            if (fs::equivalent(fs::read_symlink(fd.path(), ec), path, ec)) return true;
        }
        return false;
    }

    std::string folder_;
};

TEST_F(PrintFileTest, TheFileKeepsItsModeAndIdentityAndItsLinksSeeTheNewText) {
    struct Case {
        char Mode;
        std::string Expected;
    };
    for (const Case& c : {Case{'R', "new\r\n"}, Case{'A', "old\r\nnew\r\n"}}) {
        fs::remove(Report());
        fs::remove(folder_ + "link.txt");
        WriteFileBytes(Report(), TextBytes("old\r\n"));
        ASSERT_EQ(::chmod(Report().c_str(), 0600), 0);
        fs::create_hard_link(Report(), folder_ + "link.txt");
        const struct stat before = Stat(Report());

        ToFile(Report(), c.Mode);
        PrintAll({"new"});

        EXPECT_EQ(Vars().PrintError, 'N');
        const struct stat after = Stat(Report());
        EXPECT_EQ(after.st_ino, before.st_ino) << c.Mode;
        EXPECT_EQ(after.st_mode & 07777, 0600u) << c.Mode;
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(Text(Report()), c.Expected);
        EXPECT_EQ(Text(folder_ + "link.txt"), c.Expected) << c.Mode;
    }
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(PrintFileTest, LinesReachTheFileAsTheyArePrinted) {
    for (char mode : {'R', 'A'}) {
        WriteFileBytes(Report(), TextBytes("old\r\n"));
        const std::string kept = mode == 'A' ? "old\r\n" : "";
        ToFile(Report(), mode);
        PrintLine("", "O");
        EXPECT_EQ(Text(Report()), kept) << mode;  // replace empties the file at the open
        PrintLine("first", "P");
        EXPECT_EQ(Text(Report()), kept + "first\r\n") << mode;
        PrintLine("", "C");
        EXPECT_FALSE(HeldOpen(Report()));
    }
}

TEST_F(PrintFileTest, ANamedPipeIsWrittenTo) {
    const std::string pipe = folder_ + "\xD0\xBA\xD0\xB0\xD0\xBD\xD0\xB0\xD0\xBB";  // канал
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader is there before the printout opens, so nothing waits.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ToFile(pipe, 'R');
    PrintAll({"to the pipe", kFormFeedLine});
    std::string got(64, '\0');
    const ssize_t n = ::read(reader, got.data(), got.size());
    ::close(reader);
    got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    EXPECT_EQ(got, "to the pipe\r\n\f\r\n");
    EXPECT_TRUE(S_ISFIFO(Stat(pipe).st_mode));
    EXPECT_TRUE(host_.Messages.empty());
}

TEST_F(PrintFileTest, ANamedPipeThatNobodyReadsIsNotReadyInsteadOfWaiting) {
    const std::string pipe = folder_ + "fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ToFile(pipe, 'A');
    host_.Will(Answer::Cancel);
    PrintLine("", "O");
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_EQ(MessageLines(host_),
              std::vector<std::string>{"Printer/File Error: Disk not ready - " + pipe});
}

TEST_F(PrintFileTest, RetryAfterTheMissingFolderWasMadeOpensTheFile) {
    const std::string missing = folder_ + "\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x8F/";  // Новая
    ToFile(missing + "r.txt", 'R');
    host_.Will(Answer::Retry);
    host_.Will(Answer::Retry);
    host_.OnAsk = [&](const Message&) {
        if (host_.Messages.size() == 2) fs::create_directories(missing);
    };
    PrintAll({"done"});
    EXPECT_EQ(
        MessageLines(host_),
        std::vector<std::string>(2, "Printer/File Error: Path not found - " + missing + "r.txt"));
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(Text(missing + "r.txt"), "done\r\n");
}

// Writes past this many bytes fail while it lives (the file-size limit of the process).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        Set(bytes);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    void Set(rlim_t bytes) {
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    void Lift() { ::setrlimit(RLIMIT_FSIZE, &old_); }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(PrintFileTest, RetryWritesTheRestOfALineThatFailedHalfWay) {
    ToFile(Report(), 'R');
    {
        FileSizeLimit limit(8);  // "first line" stops after 8 bytes
        host_.Will(Answer::Retry);
        host_.OnAsk = [&](const Message&) { limit.Lift(); };
        PrintAll({"first line", "second"});
    }
    EXPECT_EQ(host_.Messages.size(), 1u);
    EXPECT_EQ(Vars().PrintError, 'N');
    EXPECT_EQ(Text(Report()), "first line\r\nsecond\r\n");
}

TEST_F(PrintFileTest, CancelClosesTheFileWithWhatWasWritten) {
    ToFile(Report(), 'R');
    {
        FileSizeLimit limit(8);
        host_.Will(Answer::Cancel);
        PrintLine("", "O");
        PrintLine("short", "P");
        PrintLine("too long", "P");
    }
    EXPECT_EQ(Vars().PrintError, 'Y');
    EXPECT_FALSE(HeldOpen(Report()));
    EXPECT_EQ(Text(Report()), "short\r\nt");
}

TEST_F(PrintFileTest, TheNameIsTakenAsTypedBlanksAndAll) {
    const std::string name = folder_ + " report .txt ";
    ToFile(name, 'R');
    PrintAll({"x"});
    EXPECT_EQ(Text(name), "x\r\n");
    EXPECT_FALSE(PathExists(folder_ + "report .txt"));
    EXPECT_FALSE(PathExists(folder_ + " report .txt"));
}

// Appends as a user who may write the file but not the folder it is in (the test drops root's
// rights in a child process when it runs as root).
TEST_F(PrintFileTest, AppendingToAWritableFileInAReadOnlyFolderWorks) {
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
    // A folder the user can reach: the test's own temporary folders are private to root.
    std::string base = (fs::temp_directory_path() / "tallyard-ro-XXXXXX").string();
    ASSERT_NE(::mkdtemp(base.data()), nullptr);
    ASSERT_EQ(::chmod(base.c_str(), 0755), 0);
    const std::string folder =
        base + "/\xD0\xA7\xD1\x82\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5";  // Чтение
    const std::string file = folder + "/\xD0\xB6\xD1\x83\xD1\x80\xD0\xBD\xD0\xB0\xD0\xBB.txt";
    fs::create_directory(folder);
    WriteFileBytes(file, TextBytes("old\r\n"));
    ASSERT_EQ(::chown(folder.c_str(), user, group), 0);
    ASSERT_EQ(::chown(file.c_str(), user, group), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    ToFile(file, 'A');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::getegid() != group && ::setgid(group) != 0) ::_exit(2);
        if (::geteuid() != user && ::setuid(user) != 0) ::_exit(2);
        // The folder really cannot be written now.
        const std::string probe = folder + "/probe";
        if (::open(probe.c_str(), O_WRONLY | O_CREAT, 0600) >= 0) ::_exit(3);
        host_.Will(Answer::Cancel);
        PrintAll({"new"});
        ::_exit(Vars().PrintError == 'N' && host_.Messages.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Text(file), "old\r\nnew\r\n");
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(base, ec);
}

}  // namespace
