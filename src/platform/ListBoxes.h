#pragma once
// List boxes of one selection: a click or an arrow key selects one line, and once a line is
// selected the user cannot leave the list without one (Ctrl+click and Ctrl+Space on the
// selected line keep it selected). The program may still select no line.

class QListWidget;

void MakeOneSelectionList(QListWidget& list);

// The selected line (from 0), or -1 when no line is selected.
int SelectedLine(const QListWidget& list);

// Selects a line and makes it the current one, in view; -1 (or a line the list does not have)
// selects nothing.
void SelectLine(QListWidget& list, int line);
