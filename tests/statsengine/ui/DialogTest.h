#pragma once
// Window tests of the report option dialogs: the program started, a dialog shown modally over
// the main window with a script acting in it as the user, and keys sent where the focus is.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <functional>

#include "platform/Forms.h"
#include "store/Shared.h"
#include "support_gui/RealEvents.h"
#include "support_gui/WindowTest.h"

class DialogTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartProgram();
        Vars().DialogCancelled = 'N';
    }

    // Shows a dialog as its caller does and runs the script in it once it is active; returns
    // the dialog's result. A dialog the script leaves open is cancelled.
    template <class Dialog>
    int Show(const std::function<void(Dialog&)>& script) {
        PushModalScript([&](QDialog& d) {
            EXPECT_TRUE(Activate(&d));
            // The focus arrives with the activation; the box selects its text after that.
            Settle();
            script(static_cast<Dialog&>(d));
        });
        Dialog dialog;
        return dialog.ShowModal();
    }

    // The three ways a user cancels a dialog: its Cancel button, Esc, and the frame's close box.
    enum class CancelWay { Button, Esc, CloseBox };
    static constexpr CancelWay kCancelWays[] = {CancelWay::Button, CancelWay::Esc,
                                                CancelWay::CloseBox};
    static void CancelBy(CancelWay way, QDialog& dialog, QWidget* cancelButton) {
        if (way == CancelWay::Button) QTest::mouseClick(cancelButton, Qt::LeftButton);
        if (way == CancelWay::Esc) Press(Qt::Key_Escape);
        if (way == CancelWay::CloseBox) dialog.windowHandle()->close();
        Settle();
        EXPECT_FALSE(dialog.isVisible());
    }

    // Text typed into the widget that has the focus.
    static void Type(const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        Settle();
    }

    // A mouse click or double-click on a line of a list.
    static void ClickLine(QListWidget* list, int line) {
        const QRect rect = list->visualItemRect(list->item(line));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        Settle();
    }
    static void DoubleClickLine(QListWidget* list, int line) {
        const QPoint at = list->visualItemRect(list->item(line)).center();
        QWidget* viewport = list->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }

    // Lets events run until the condition holds (at most a second); returns the condition.
    static bool WaitFor(const std::function<bool()>& condition) {
        for (int i = 0; i < 100 && !condition(); ++i)
            QTest::qWait(10);
        return condition();
    }
};
