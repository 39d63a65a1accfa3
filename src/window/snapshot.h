#pragma once
// Wholesale changes of the shared controls: hiding them all, recording them
// before About or Help covers a calculator, giving them back, and returning a
// calculator from its results to data entry.

struct MainWindow;

void closeControls(MainWindow& w);
void recordControls(MainWindow& w);
void restoreWindow(MainWindow& w);
// From a results screen back to data entry: the calculator's
// dataEntryScreen, live boxes, caption "Okay", the field shown and focused
// where it stands with its whole text selected (typing replaces it), and a
// full repaint.
void doAgain(MainWindow& w);
