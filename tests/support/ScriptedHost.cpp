/*
 * Stands in for the user: queued answers go to message boxes, events and busy-pointer changes are
 * counted, and ending the program throws ProgramEnded for the test to catch.
 */
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

Answer ScriptedHost::Ask(const Message& message) {
    Messages.push_back(message);
    if (OnAsk) OnAsk(message);
    // A queued answer goes to the next box of any kind, an OK box included, so the script must
    // cover OK boxes that come before a question.
    if (!answers_.empty()) {
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (message.Buttons == MsgButtons::OK) return Answer::OK;
    // An unscripted question fails the test but still gets Cancel where the box offers it, else
    // No, so the program can go on.
    ADD_FAILURE() << "Unexpected question: " << message.Title << ": " << message.Text;
    switch (message.Buttons) {
        case MsgButtons::OKCancel:
        case MsgButtons::RetryCancel:
        case MsgButtons::YesNoCancel:
            return Answer::Cancel;
        default:
            return Answer::No;
    }
}

void ScriptedHost::SetBusyPointer(bool busy) {
    if (busy != Busy) ++BusyChanges;
    Busy = busy;
}

void ScriptedHost::EndProgram(int status) {
    throw ProgramEnded{status};
}

std::vector<std::string> MessageLines(const ScriptedHost& host) {
    std::vector<std::string> lines;
    for (const Message& m : host.Messages)
        lines.push_back(m.Title + ": " + m.Text);
    return lines;
}
