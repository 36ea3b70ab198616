#pragma once
// The program's help: HTML pages in the "help" folder beside the program, one page per topic,
// shown by numeric context id in the program's help window. The pages are found once at
// start-up; on a network drive they are copied to the user's temporary folder and shown from
// there.

#include <string>

constexpr const char* kHelpFolderName = "help";
// The contents page of the help; the other pages lie beside it.
constexpr const char* kHelpFileName = "qzhelp.html";

// The context ids of the Help menu.
constexpr int kHelpOverview = 10;
constexpr int kHelpPassing = 240;
constexpr int kHelpReceiving = 250;
constexpr int kHelpDefense = 270;
constexpr int kHelpKicking = 280;
constexpr int kHelpReturns = 290;

// The page of a context id; an id without a page of its own opens the contents page.
std::string HelpPageForContext(int contextId);

// The context id of a text: its leading number as a 32-bit whole number (halves to even); 0 when
// there is none or it does not fit.
int ContextIdOf(const std::string& text);

// Sets HelpFilePath: the help folder of ProgramDir, or, when that is not on a local drive, a copy
// of the help folder in the temporary folder (a failed copy is ignored).
void LocateHelpFile();

// Shows the help page of a context id (its leading number), or the "Help Error" message when the
// help is not on a local drive.
void ShowHelpTopic(const std::string& contextId);
