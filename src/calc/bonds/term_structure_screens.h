#pragma once
// The Term Structure calculator's two screens: the entry screen with four
// boxes (two zero-coupon bonds, each by maturity and rate) and the results
// screen with the implied forward rate; the main button goes back and forth.

#include "core/int64.h"

class DrawContext;
struct MainWindow;

inline constexpr Int64 kTermStructureCode = 16;
inline constexpr Int64 kTermStructureResultsScreen = 2;

void setUpTermStructure(MainWindow& w);
void termStructurePress(MainWindow& w);
void paintTermStructure(const MainWindow& w, DrawContext& g);
