#pragma once
// The team selection behind every command: which teams are chosen, the first team's files, and
// the report options each report starts from.

#include <array>
#include <vector>

// Copies the selection of the team list (item i is team i + 1) into the team-selection
// variables and closes the team files; when a team is selected, opens the first one: its roster
// names, its roster, games and results files. The first team is the first selected team whose
// name is not blank (when every selected name is blank, the last selected team). Without a valid
// data directory (TeamsFileError 'E') no team is opened. Returns true when a team was opened.
bool TakeTeamSelection(const std::vector<bool>& itemSelected);
// The same without opening the team's files (for the commands that work without them, so that
// they work while the data directory is gone). Returns true when a team was chosen.
bool NoteTeamSelection(const std::vector<bool>& itemSelected);

// The selection the team-selection variables hold, as the team list shows it after loading (item
// i is team i + 1).
std::vector<bool> TeamSelectionItems();

// Sets the report options to their defaults.
void ResetReportOptions();

// Which of the 18 command menus are enabled for a number of selected teams, in the order
// Data Directory, Back Up Files, Restore Files, Passing, Receiving, Rushing, Defense, Kicking,
// Returns, Standings, Record, Game Scores, Games, Roster, Team Name, Change Player Number,
// Delete Files, Name Your Own.
std::array<bool, 18> CommandMenuStates(int teamCount);
