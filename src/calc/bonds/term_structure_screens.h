#pragma once
// The Term Structure calculator's two screens: the entry screen with four
// boxes (two zero-coupon bonds, each by maturity and rate) and the results
// screen with the implied forward rate; the main button goes back and forth.

#include "core/int64.h"
#include "window/screen_table.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kTermStructureCode = 16;
// The help texts of its screens, for its registration (term_structure_help.cpp).
std::vector<ScreenHelp> termStructureHelp();

void setUpTermStructure(MainWindow& w);
void termStructurePress(MainWindow& w);
void paintTermStructure(const MainWindow& w, DrawContext& g);
