#pragma once
// Wholesale changes of the shared controls: hiding them all, recording them
// before About or Help covers a calculator, giving them back, and returning a
// calculator from its results to data entry.

struct MainWindow;

void closeControls(MainWindow& w);
// Keeps a copy of the controls as they stand (the window's controlSnapshot).
void recordControls(MainWindow& w);
// Back to the calculator About or Help covered (gPrevProgram): the push and
// radio buttons, the scroll bar and the field recorded shown are shown again,
// the field focused with its text selected; the main button takes its
// recorded place, width, caption and visibility and the window its recorded
// title; then a full repaint.
void restoreWindow(MainWindow& w);
// From a results screen back to data entry: the calculator's
// dataEntryScreen, live boxes, caption "Okay", the field shown and focused
// where it stands (a field Tab put away: on its box) with its whole text
// selected (typing replaces it), and a
// full repaint.
void doAgain(MainWindow& w);
// A field that Tab put away (ParkedField) stands on its box again, still
// hidden; otherwise nothing changes.
void returnParkedField(MainWindow& w);
