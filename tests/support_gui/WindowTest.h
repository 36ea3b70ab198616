#pragma once
// Window tests: a fresh program state with the default settings installed, and the main window
// started as the program starts it. Child windows left open are unloaded after each test.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/QtDesktop.h"
#include "shell/ui/FrmMDI.h"
#include "support/Fixtures.h"

class QWidget;

// Types a text into a widget as key presses that carry each character, so that letters outside
// Latin-1 (which QTest::keyClicks cannot type) arrive as they do from a keyboard.
void TypeText(QWidget* widget, const QString& text);

class WindowTest : public StoreTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the main window and runs its start-up.
    FrmMDI& StartProgram();
    // Closes every child window and the main window (after a test ended the program).
    void CloseProgram();
    // Delivers posted events (deferred deletes included).
    static void Settle();

    std::unique_ptr<FrmMDI> mdi_;
};

// Window tests whose web links and mail addresses go to a desktop that records them (Opened)
// instead of starting a browser; help pages show in the program's help window.
class DesktopWindowTest : public WindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    QtDesktop desktop_;
    QStringList Opened;
};
