#pragma once
// What the core asks of the program around it: message boxes, the mouse pointer, processing of
// pending window events, and ending the program. The windows install the real host; tests install
// a scripted one that answers from a list and records every message.

#include <string>

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Question, Exclamation, Information, Critical };
enum class Answer { OK, Cancel, Yes, No, Retry };

struct Message {
    std::string Text;   // ANSI
    std::string Title;  // ANSI; empty: the program's own name
    MsgButtons Buttons = MsgButtons::OK;
    MsgIcon Icon = MsgIcon::None;
    int DefaultButton = 1;  // 1 = the first button, 2 = the second ...
    // The text holds file-system paths: it is UTF-8 (the paths' own bytes), not ANSI.
    bool Utf8Text = false;
};

class Host {
  public:
    virtual ~Host() = default;
    virtual Answer Ask(const Message& message) = 0;
    virtual void SetBusyPointer(bool busy) = 0;
    virtual void ProcessEvents() = 0;
    // Ends the program at once with the given status. Open files have been closed by the caller.
    [[noreturn]] virtual void EndProgram(int status) = 0;
};

// The installed host. Installing one replaces the last.
Host& host();
void SetHost(Host* h);

// Shows a message box and returns the button chosen.
Answer Ask(const std::string& text, const std::string& title, MsgButtons buttons = MsgButtons::OK,
           MsgIcon icon = MsgIcon::None, int defaultButton = 1);

// The same for a text that names a file or folder: the path's bytes are shown as they are (UTF-8).
Answer AskAboutFile(const std::string& text, const std::string& title);

// Closes every open file quietly and ends the program: status 1 for a failure, 0 for the exit.
[[noreturn]] void EndProgramNow(int status = 1);
