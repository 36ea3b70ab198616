#pragma once
// The short names of the report columns of each category, by column code.

// Fills Vars().ColumnAbbrev from the fixed names and the user-named values (UserCols).
void BuildColumnAbbrev();
