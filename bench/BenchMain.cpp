// The benchmark: what a user of the program waits for, against the physical floor where there
// is one, on generated data in the page cache. Every figure is the median of alternated pairs
// (the two sides of a figure in turn, either one first); see README.md, Benchmark.
//
//   tallyard_bench [--pairs=N] [--only=TEXT] [--no-memory]
//     --pairs=N    N pairs per figure (default 7, at least 5)
//     --only=TEXT  only the figures whose name contains TEXT
//     --no-memory  without the heap memory of the computations

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "BackupFigures.h"
#include "BenchData.h"
#include "EditFigures.h"
#include "PairTiming.h"
#include "ReportFigures.h"
#include "WindowFigures.h"
#include "platform/ProcessMemory.h"
#include "shell/Backup.h"
#include "store/Host.h"

namespace {

// A file error ends the measurement with its message; the message that ends a back-up or a
// restore is answered, as its user answers it.
class BenchHost : public Host {
  public:
    Answer Ask(const Message& message) override {
        if (message.Buttons == MsgButtons::OK && (message.Title == BackupCompleteTitle('Y') ||
                                                  message.Title == BackupCompleteTitle('N'))) {
            return Answer::OK;
        }
        std::fprintf(stderr, "%s: %s\n", message.Title.c_str(), message.Text.c_str());
        std::exit(1);
    }
    void SetBusyPointer(bool) override {}
    void ProcessEvents() override {}
    [[noreturn]] void EndProgram(int status) override { std::exit(status); }
};

QtMessageHandler qtMessages = nullptr;

void PrintLoad(const char* when) {
    std::ifstream file("/proc/loadavg");
    std::string load;
    std::getline(file, load);
    std::printf("load average %s: %s\n", when, load.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = 7;
    bool memory = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pairs=", 8) == 0) {
            pairs = std::max(5, std::atoi(argv[i] + 8));
        } else if (std::strncmp(argv[i], "--only=", 7) == 0) {
            SetFigureFilter(argv[i] + 7);
        } else if (std::strcmp(argv[i], "--no-memory") == 0) {
            memory = false;
        } else {
            std::fprintf(stderr, "usage: %s [--pairs=N] [--only=TEXT] [--no-memory]\n", argv[0]);
            return 2;
        }
    }
    // As the program does at start-up.
    KeepFreedMemory();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform notes that it cannot pass size hints to a window system.
    qtMessages = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains("propagateSizeHints")) qtMessages(type, context, text);
        });
    BenchHost host;
    SetHost(&host);
    // The data and the settings and runtime folders first: the application reads them.
    const BenchData data = MakeBenchData();
    QApplication app(argc, argv);

    PrintLoad("before");
    std::printf("%d pairs per figure\n\n", pairs);
    FigureReport report;
    RunReportFigures(report, data, pairs);
    RunWindowFigures(report, data, pairs);
    RunEditFigures(report, data, pairs);
    RunBackupFigures(report, data, pairs);
    report.Worst();
    PrintLoad("after");
    if (memory) ReportComputationMemory(data);
    return 0;
}
