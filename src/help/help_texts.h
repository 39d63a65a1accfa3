#pragma once
// The help texts: one list of fragments for each screen of each calculator.

#include <string>
#include <vector>

struct MainWindow;

// The fragments of the help text for the screen the Help screen covers:
// chosen by gPrevProgram and, for most calculators, gWindow; for codes 11 and
// 19 by gType (2: the results are shown), and for code 11's results by
// whether gX is 0. Values of the window's state are joined in where a text
// names them. Empty for a screen without a text.
std::vector<std::string> helpFragments(const MainWindow& w);
