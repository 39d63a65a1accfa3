#pragma once
// Wholesale changes of the shared controls: hiding them all, recording them
// before About or Help covers a calculator, giving them back, and returning a
// calculator from its results to data entry.

struct MainWindow;

void closeControls(MainWindow& w);
void recordControls(MainWindow& w);
void restoreWindow(MainWindow& w);
void doAgain(MainWindow& w);
