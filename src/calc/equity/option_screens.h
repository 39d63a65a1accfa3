#pragma once
// The option calculator's screens: the entry screen with six boxes and the
// standard-deviation / call-value radio buttons beside boxes 5 and 6, and the
// results screen with the inputs, the hedge ratio, the call and the put with
// the same exercise price. The main button computes ("Okay") and goes back
// ("Data").

#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kOptionsCode = 22;
// The help texts of its screens, for its registration (option_help.cpp).
std::vector<ScreenHelp> optionsHelp();
inline constexpr Int64 kOptionsResultsScreen = 2;

void setUpOptions(MainWindow& w);
void optionsPress(MainWindow& w);
// Radio button 0 solves the standard deviation (box 5 hidden), 1 the call
// value (box 6 hidden); on the entry screen only.
void optionsRadio(MainWindow& w, Int64 index);
void paintOptions(const MainWindow& w, DrawContext& g);
