#pragma once
// The set-up of a calculator's entry screen.

#include <string>
#include <vector>

#include "core/int64.h"

struct MainWindow;

// Builds the entry screen of the calculator named by gProgram: hides every
// control, prepares the main button and the Data button, clears the radio
// buttons, runs the calculator's own set-up and repaints.
void startProgram(MainWindow& w);

// Lays out the n description fragments in gMsg(1..n) as text block gWindow.
void description(MainWindow& w, Int64 n);

// The usual entry screen of a calculator: its description fragments laid out
// as text block 1, then a column of `boxes` input boxes whose first row lies
// `gap` pixels below the description's last baseline (setUpBoxes).
void setUpBoxColumn(MainWindow& w, const std::vector<std::string>& fragments, Int64 gap, Int64 boxes);

// Places radio button `index` at (left, top), shows it and selects it or not.
void placeChoiceButton(MainWindow& w, Int64 index, Int64 left, Int64 top, bool selected);

// The default of the six-box columns that solve for box 5 or 6: box 6 hidden,
// radio buttons 0 and 1 at x 30 beside boxes 5 and 6 with 1 selected,
// gChoice = 2 (Bonds, Options).
void placeBox5Or6Choice(MainWindow& w);
