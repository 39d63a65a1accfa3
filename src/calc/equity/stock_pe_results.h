#pragma once
// The price-earnings model's computation: the implicit annual return that
// makes the dividends over a horizon plus the price at its end worth today's
// price, an index of 100.
//
// Boxes: 1 horizon H in years, 2 dividends over the next 12 months in percent
// of the price, 3 annual dividend growth and 4 annual growth of the benchmark
// (percent, any value), 5 current and 6 end-of-horizon ratio of price to the
// benchmark. Nothing is written into a box.

#include <optional>

#include "flow/outcome.h"
#include "window/calculator_state.h"

struct MainWindow;

// The rate search stops at the first rate whose value lies within this of
// 100 (the iteration's own Newton steps, kept inside a bracket).
inline constexpr double kIndexTolerance = 0.0001;

struct PriceEarningsEntries {
  double horizonYears = 0;          // box 1
  double yieldPercent = 0;          // box 2
  double dividendGrowthPercent = 0;  // box 3
  double benchmarkGrowthPercent = 0;  // box 4
  double currentRatio = 0;          // box 5
  double endRatio = 0;              // box 6
};

// The entries as the boxes hold them.
PriceEarningsEntries priceEarningsEntries(const MainWindow& w);

struct PriceEarningsReturn {
  double horizonYears = 0;
  double currentPrice = 0;   // the index, 100
  double endPrice = 0;       // the price at the horizon, on the same index
  double returnPercent = 0;  // a year, compounded yearly
};

Outcome<PriceEarningsReturn> priceEarningsReturn(const PriceEarningsEntries& e);

// The result rows stand under the prompts from an accepted press until the
// next refused one.
struct StocksPEState : CalculatorState {
  std::optional<PriceEarningsReturn> shown;
};
