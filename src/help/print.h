#pragma once

struct MainWindow;

// File > Print: the current calculator screen on one page.
void printCommand(MainWindow& w);
