#pragma once
// The set-up of a calculator's entry screen.

#include "window/array1.h"

struct MainWindow;

// Builds the entry screen of the calculator named by gProgram: hides every
// control, prepares the main button and the Data button, clears the radio
// buttons, runs the calculator's own set-up and repaints.
void startProgram(MainWindow& w);

// Lays out the n description fragments in gMsg(1..n) as text block gWindow.
void description(MainWindow& w, Int64 n);
