#pragma once
// The price-earnings calculator's one screen: six boxes with their prompts
// and, after an accepted press, three result rows under them. Every press of
// the main button computes; the screen never changes and the caption stays
// "Okay". gType is the results-shown flag: 1 none, 2 shown.

#include "core/int64.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kStocksPECode = 19;
inline constexpr Int64 kNoResultsShown = 1;
inline constexpr Int64 kResultsShown = 2;

void setUpStocksPE(MainWindow& w);
void stocksPEPress(MainWindow& w);
void paintStocksPE(MainWindow& w, DrawContext& g);

// The rectangle of the three result rows (x, y, width, height): repainted
// when a refused press takes them away.
struct PeRowsRect {
  Int64 x, y, w, h;
};
PeRowsRect peResultRowsRect(const MainWindow& w);
