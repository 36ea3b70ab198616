#pragma once
// The program-folder set-up run once at start-up.

void ReadINI();
