#pragma once
// The program driven as a user drives it, with the offscreen platform: started on a data folder
// up to the painted team selection, menu commands given, events delivered until a widget is
// painted.

#include <string>

class FrmMDI;
class QAction;
class QWidget;

// Ends the measurement with a reason.
[[noreturn]] void Fail(const char* what);

// Delivers events until the widget has been painted.
void WaitPainted(QWidget* widget);
// Lets every pending event run, so that the next step starts from a still program.
void Settle();

// The program started as a user starts it, up to the painted team selection; stopped with every
// window closed and every file closed; and started again on a data folder.
void StartProgram();
void StopProgram();
void StartOn(const std::string& folder);
// The main window of the started program.
FrmMDI& MainWindow();

// The team selection's list, or null while it is not open.
QWidget* TeamList();

// A menu command given, which must be enabled.
void Trigger(QAction* command);
