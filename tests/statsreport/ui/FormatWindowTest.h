#pragma once
// Window tests of the report format list and editor: the program started, a dialog shown
// modally with a script acting in it as the user, keys sent where the focus is, and clicks on
// list lines.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <functional>

#include "platform/Forms.h"
#include "statsreport/FormatFixtures.h"
#include "statsreport/ReportFormatList.h"
#include "store/Shared.h"
#include "support_gui/WindowTest.h"

class FormatWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartProgram();
        SavedListIndex() = 0;
        Vars().DialogCancelled = 'N';
        Vars().ReportCategory = 'P';
    }

    // Queues a script for the next modal window: it runs once the window is active.
    template <class Dialog>
    static void Then(std::function<void(Dialog&)> script) {
        PushModalScript([script = std::move(script)](QDialog& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            // Without a window manager the program's own idea of the active window may lag.
            if (QApplication::activeWindow() != &d) QApplication::setActiveWindow(&d);
            Settle();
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

    // A key or typed text, delivered as the system delivers it: through the active window to
    // the widget that has the focus (shortcuts and mnemonics included).
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
        Settle();
    }
    // Alt and a letter: the button whose caption marks the letter is pressed, after the short
    // press animation of a mnemonic.
    static void Mnemonic(Qt::Key letter) {
        Key(letter, Qt::AltModifier);
        QTest::qWait(250);
        Settle();
    }
    static void Type(const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        Settle();
    }

    // Mouse clicks as the system delivers them, through the widget's window (a click gives the
    // focus to the widget it lands on).
    static void ClickAt(QWidget* widget, QPoint at) {
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          widget->mapTo(window, at));
        Settle();
    }
    static void DoubleClickAt(QWidget* widget, QPoint at) {
        QWidget* window = widget->window();
        const QPoint pos = widget->mapTo(window, at);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
        Settle();
    }
    static void Click(QWidget* widget) { ClickAt(widget, widget->rect().center()); }

    // A click or double-click on a line of a list, within the part of the line in view.
    static QPoint LineAt(QListWidget* list, int line) {
        list->scrollToItem(list->item(line));
        const QRect rect = list->visualItemRect(list->item(line));
        return {std::min(rect.center().x(), list->viewport()->width() / 2), rect.center().y()};
    }
    static void ClickLine(QListWidget* list, int line) {
        ClickAt(list->viewport(), LineAt(list, line));
    }
    static void DoubleClickLine(QListWidget* list, int line) {
        DoubleClickAt(list->viewport(), LineAt(list, line));
    }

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

    static Bytes FormatFile() { return ReadFileBytes(formatfix::FormatFilePath()); }
    static void WriteFormatFile(const Bytes& content) {
        WriteFileBytes(formatfix::FormatFilePath(), content);
    }
};
