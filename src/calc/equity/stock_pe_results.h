#pragma once
// The price-earnings model's compute step: the implicit annual return that
// makes the dividends over a horizon plus the price at its end worth today's
// price, an index of 100.
//
// Boxes: 1 horizon H in years (gDuration), 2 dividends over the next 12
// months in percent of the price (gX), 3 annual dividend growth and 4 annual
// growth of the benchmark (percent, any value), 5 current and 6 end-of-
// horizon ratio of price to the benchmark. Accepted: gPV = 100, gFV (the
// price at H) and gR (the return in percent a year, compounded yearly).
// Nothing is written into a box.

struct MainWindow;

// The rate search stops at the first rate whose value lies within this of
// 100 (the iteration's own Newton steps, kept inside a bracket).
inline constexpr double kIndexTolerance = 0.0001;

void stockPEResults(MainWindow& w);
