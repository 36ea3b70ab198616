#pragma once
// Window tests of dialogs: the program started, a dialog shown modally over the main window with
// a script acting in it as the user, with real keys and clicks.

#include <gtest/gtest.h>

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

    // Queues a script for the next modal window the program shows: it runs once the window is
    // the active one. A dialog the script leaves open is cancelled.
    template <class Dialog>
    static void Then(std::function<void(Dialog&)> script) {
        PushModalScript([script = std::move(script)](QDialog& d) {
            EXPECT_TRUE(Activate(&d));
            // The focus arrives with the activation; a box selects its text after that.
            Settle();
            script(static_cast<Dialog&>(d));
        });
    }

    // Shows a dialog as its caller does, with the script in it; returns the dialog's result.
    template <class Dialog>
    int Show(std::function<void(Dialog&)> script) {
        Then<Dialog>(std::move(script));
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

    // The lines of a list, and the selected line (-1 when none is).
    static QStringList Lines(const QListWidget& list) {
        QStringList lines;
        for (int i = 0; i < list.count(); ++i)
            lines << list.item(i)->text();
        return lines;
    }
    static int Selected(const QListWidget& list) {
        const auto items = list.selectedItems();
        return items.isEmpty() ? -1 : list.row(items.front());
    }
};
