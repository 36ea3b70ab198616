#pragma once
// The ways between the game windows: back to the game list, and on to the player results of
// game CurGameNo.

// Shows the game list (loading it) and enables the main window's Exit button again.
void ShowGameList();

// Shows the player results window for game CurGameNo.
void ShowPlayerResults();
