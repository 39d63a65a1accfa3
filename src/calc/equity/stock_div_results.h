#pragma once
// The constant-dividend-growth computation: a dividend paid a whole number of
// times a year grows at a constant rate for ever; of the growth rate, the
// shareholders' required return and the price, two are typed and the third
// solved, then the stock's duration follows.
//
// Boxes: 1 dividends a year, 2 next dividend, 3 annual growth in percent, 4
// annual required return in percent, 5 price; box solve + 3 is the solved
// one, neither read nor written. Per-period rates are the annual percentages
// divided by the dividends a year.

#include "core/int64.h"
#include "flow/outcome.h"
#include "window/calculator_state.h"

struct MainWindow;

// The radio choice: which of boxes 3 to 5 is solved.
inline constexpr Int64 kSolveGrowth = 0;
inline constexpr Int64 kSolveReturn = 1;
inline constexpr Int64 kSolvePrice = 2;

struct DividendGrowthEntries {
  Int64 solve = kSolvePrice;
  double perYear = 0;        // box 1
  double dividend = 0;       // box 2
  double growthPercent = 0;  // box 3 (not read when solved)
  double returnPercent = 0;  // box 4 (not read when solved)
  double price = 0;          // box 5 (not read when solved)
};

// The entries as the boxes hold them, with the current choice.
DividendGrowthEntries dividendGrowthEntries(const MainWindow& w);

struct DividendGrowthValuation {
  Int64 solved = kSolvePrice;
  Int64 perYear = 0;
  double dividend = 0;
  double growthPercent = 0;
  double returnPercent = 0;
  double price = 0;
  double durationYears = 0;
};

Outcome<DividendGrowthValuation> valueDividendGrowth(const DividendGrowthEntries& e);

// What the results screen shows: the last accepted valuation.
struct StocksState : CalculatorState {
  DividendGrowthValuation valuation;
};
