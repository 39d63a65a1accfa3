#pragma once
// The constant-dividend-growth calculator's screens: the entry screen with
// five boxes and the growth / return / price radio buttons beside boxes 3 to
// 5, and the results screen with the solved quantity highlighted, the stock's
// duration and the duration note. The main button computes ("Okay") and goes
// back ("Data").

#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kStocksCode = 17;
// The help texts of its screens, for its registration (equity_help.cpp).
std::vector<ScreenHelp> stocksHelp();
// The duration and its note stand at fixed baselines, whatever the heading.
inline constexpr Int64 kStocksDurationBaseline = 235;

void setUpStocks(MainWindow& w);
void stocksPress(MainWindow& w);
// Radio button i solves box i + 3 (0 growth, 1 required return, 2 price);
// on the entry screen only.
void stocksRadio(MainWindow& w, Int64 index);
void paintStocks(const MainWindow& w, DrawContext& g);
