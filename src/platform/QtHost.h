#pragma once
// The program's host: message boxes, the mouse pointer, pending events and the end of the
// program, for the core.

#include "store/Host.h"

class QtHost : public Host {
  public:
    Answer Ask(const Message& message) override;
    void SetBusyPointer(bool busy) override;
    void ProcessEvents() override;
    [[noreturn]] void EndProgram(int status) override;
};

// Shows the hourglass or the arrow pointer over the whole program. A state, not a stack:
// setting the hourglass twice and the arrow once shows the arrow.
void SetBusyPointerState(bool busy);
bool BusyPointerShown();
