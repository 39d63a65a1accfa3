#pragma once
// The price-earnings calculator's one screen: six boxes with their prompts
// and, after an accepted press, three result rows under them. Every press of
// the main button computes; the screen never changes and the caption stays
// "Okay".

#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kStocksPECode = 19;
// The help texts of its screens, for its registration (equity_help.cpp).
std::vector<ScreenHelp> stocksPEHelp();

void setUpStocksPE(MainWindow& w);
void stocksPEPress(MainWindow& w);
void paintStocksPE(const MainWindow& w, DrawContext& g);
// The key of the screen Help covers: the entry screen with or without the
// result rows.
Int64 stocksPEHelpScreen(const MainWindow& w);
inline constexpr Int64 kNoReturnShown = 1;
inline constexpr Int64 kReturnShown = 2;

// Repaints the three result rows: a refused press takes them away.
void refreshPeResultRows(MainWindow& w);
