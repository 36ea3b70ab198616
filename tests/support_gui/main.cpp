// Runs the window tests offscreen. A modal window that no test script answers fails the test
// instead of waiting for a user.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Forms.h"

// Qt keeps some allocations to the end of the process, and a test that ends the program through
// an exception unwinds past Qt frames: leak reports here would be about Qt, not the program.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    // Offscreen, on the screens a test run may describe ("offscreen:configfile=...").
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetModalFallback([](QDialog& dialog) {
        ADD_FAILURE() << "A modal window opened without a test script: "
                      << dialog.windowTitle().toStdString();
        return static_cast<int>(QDialog::Rejected);
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
