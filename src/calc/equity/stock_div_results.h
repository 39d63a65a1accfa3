#pragma once
// The constant-dividend-growth compute step: a dividend paid a whole number
// of times a year grows at a constant rate for ever; of the growth rate, the
// shareholders' required return and the price, two are typed and the third
// solved, then the stock's duration follows.
//
// Boxes: 1 dividends a year, 2 next dividend (gX), 3 annual growth in
// percent (gRR), 4 annual required return in percent (gR), 5 price (gPV);
// box gChoice + 3 is the solved one, neither read nor written. Per-period
// rates are the annual percentages divided by the dividends a year. Accepted:
// gK, the solved quantity and gDuration (years).

#include "core/int64.h"

struct MainWindow;

inline constexpr Int64 kSolveGrowth = 0;
inline constexpr Int64 kSolveReturn = 1;
inline constexpr Int64 kSolvePrice = 2;

void stockDivResults(MainWindow& w);
