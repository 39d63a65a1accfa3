#pragma once
// The option calculator's screens: the entry screen with six boxes and the
// standard-deviation / call-value radio buttons beside boxes 5 and 6 (button
// 0 solves the deviation and hides box 5, 1 the call and box 6), and the
// results screen with the inputs, the hedge ratio, the call and the put with
// the same exercise price. The main button computes ("Okay") and goes back
// ("Data").

#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kOptionsCode = 22;
// The help texts of its screens, for its registration (equity_help.cpp).
std::vector<ScreenHelp> optionsHelp();

void setUpOptions(MainWindow& w);
void optionsPress(MainWindow& w);
void paintOptions(const MainWindow& w, DrawContext& g);
