#pragma once
// What the help and web-link services ask of the desktop around the program: opening an address
// in the user's browser or mail program, and showing a page of the program's help. The windows
// install the real desktop; tests install one that records what it was asked.

#include <string>

// The failure code reported when no program took an address.
constexpr int kShellNoAssociation = 31;

class Desktop {
  public:
    virtual ~Desktop() = default;
    // Hands an address (already checked by WebPage) to the user's browser or mail program.
    // Returns 0 when a program took it, otherwise a failure code from 1 to 32.
    virtual int OpenAddress(const std::string& address) = 0;
    // Shows a page of the help (a full path, the file system's own bytes) in the program's help
    // window.
    virtual void ShowHelpPage(const std::string& pagePath) = 0;
};

// The installed desktop. Installing one replaces the last.
Desktop& desktop();
void SetDesktop(Desktop* d);
