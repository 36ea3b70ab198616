#pragma once
// The program's icon: a football, drawn by the program at each size the windows ask for, when
// they first ask for it.

#include <QIcon>

QIcon ProgramIcon();

// Makes the football the icon of every window of the program (title bars, message boxes, the
// window list of the desktop).
void InstallProgramIcon();
