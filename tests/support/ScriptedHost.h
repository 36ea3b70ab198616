#pragma once
// A host for tests: answers message boxes from a script, records every message, and turns the
// end of the program into an exception.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "store/Host.h"

struct ProgramEnded {
    int Status;
};

class ScriptedHost : public Host {
  public:
    // Queues the answer to the next message box.
    void Will(Answer answer) { answers_.push_back(answer); }
    Answer Ask(const Message& message) override;
    void SetBusyPointer(bool busy) override;
    void ProcessEvents() override {
        ++EventsProcessed;
        if (OnProcessEvents) OnProcessEvents();
    }
    [[noreturn]] void EndProgram(int status) override;

    int PendingAnswers() const { return static_cast<int>(answers_.size()); }

    // Runs at every message box before it is answered (a test can change the world in between,
    // as a user would before pressing Retry).
    std::function<void(const Message&)> OnAsk;

    std::vector<Message> Messages;
    bool Busy = false;
    int BusyChanges = 0;
    int EventsProcessed = 0;
    // Runs whenever the program processes pending events (a test acts as the user there).
    std::function<void()> OnProcessEvents;

  private:
    std::deque<Answer> answers_;
};

// "title: text" of every message, for compact expectations.
std::vector<std::string> MessageLines(const ScriptedHost& host);
