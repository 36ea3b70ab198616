/*
 * Sets up window tests over a store fixture: default settings are installed, StartProgram creates
 * and loads the main window, and teardown unloads every child form and the main window before
 * checking that every queued modal script was used. DesktopWindowTest installs a desktop that
 * records opened links while the test runs.
 */
#include "support_gui/WindowTest.h"

#include <QApplication>
#include <QTest>

#include "platform/Forms.h"
#include "platform/QtHost.h"
#include "services/Desktop.h"
#include "shell/Installation.h"

void WindowTest::SetUp() {
    StoreTest::SetUp();
    ASSERT_TRUE(InstallDefaultSettingsIfMissing());
}

void WindowTest::CloseProgram() {
    while (!LoadedForms().empty()) {
        ChildForm* form = LoadedForms().begin()->second;
        // The entry leaves the map before its form is deleted, and begin() is read again on each
        // pass, so a destructor that changes LoadedForms leaves no stale iterator.
        LoadedForms().erase(LoadedForms().begin());
        delete form;
    }
    mdi_.reset();
    Settle();
}

void WindowTest::TearDown() {
    CloseProgram();
    SetBusyPointerState(false);
    EXPECT_EQ(PendingModalScripts(), 0) << "a scripted modal window never opened";
    // Scripts nobody used are run on empty dialogs, so the next test starts with none queued.
    while (PendingModalScripts() > 0)
        RunModal(*std::make_unique<QDialog>());
    StoreTest::TearDown();
}

FrmMDI& WindowTest::StartProgram() {
    mdi_ = std::make_unique<FrmMDI>();
    mdi_->show();
    mdi_->MDIForm_Load();
    Settle();
    return *mdi_;
}

void WindowTest::Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void DesktopWindowTest::SetUp() {
    WindowTest::SetUp();
    desktop_.SetUrlOpener([this](const QUrl& url) {
        Opened << url.toString();
        return true;
    });
    SetDesktop(&desktop_);
}

void DesktopWindowTest::TearDown() {
    WindowTest::TearDown();
    // Cleared only after the program is closed by WindowTest::TearDown.
    SetDesktop(nullptr);
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
