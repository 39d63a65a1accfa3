#pragma once
// The multi-stage dividend-discount computation: checks the stage grid in
// order and either refuses the first box to correct or solves the price or
// the required return, with the duration.
//
// Boxes: 1 the next dividend; 2, 4, 6, 8 the lengths of stages 1 to 4 (whole
// periods, truncated toward zero); 3, 5, 7, 9 their growth rates (percent a
// year); the final growth rate in box 2k + 1 for k = 1..4 stages, box 10 for
// five; 11 the required return (percent a year); 12 the price. With n
// dividends a year an annual percentage p is 0.01 p / n a period.

#include <string>

#include "core/int64.h"
#include "flow/outcome.h"
#include "window/array1.h"
#include "window/calculator_state.h"

struct MainWindow;

inline constexpr Int64 kGridBoxes = 12;
inline constexpr Int64 kDividendBox = 1;
inline constexpr Int64 kReturnBox = 11;
inline constexpr Int64 kPriceBox = 12;

// The grid's radio choice: which of boxes 11 and 12 is solved (and hidden).
inline constexpr Int64 kSolveRequiredReturn = 1;
inline constexpr Int64 kSolveStockPrice = 2;

// The box of the final growth rate for k stages.
Int64 finalGrowthBox(Int64 stages);

// How often dividends are paid, as the questions screen chose it, with the
// words the screens use for it.
struct DividendFrequency {
  Int64 perYear = 1;
  std::string adjective = "annual";  // "the next annual dividend"
  std::string noun = "years";        // "the number of years in this stage"
};

struct MultiStageEntries {
  Int64 stages = 1;  // the questions screen's choice, 1..5
  Int64 perYear = 1;
  Int64 solve = kSolveStockPrice;
  Array1<double, kGridBoxes> boxes;  // the grid as typed (an empty box holds 0)
};

struct MultiStageValuation {
  Int64 solved = kSolveStockPrice;
  Int64 stages = 1;
  double dividend = 0;
  double returnPercent = 0;  // typed, or solved: 100 r times the dividends a year
  double price = 0;          // typed, or solved
  double durationYears = 0;
};

Outcome<MultiStageValuation> valueMultiStage(const MultiStageEntries& e);

// What the calculator keeps between its screens: the frequency chosen on the
// questions screen, the grid's choice and the last accepted valuation.
struct MultiStageState : CalculatorState {
  DividendFrequency frequency;
  Int64 solve = kSolveStockPrice;
  MultiStageValuation valuation;
};

// The entries as the grid's boxes hold them, with the choices of the
// questions screen (gChoice, the frequency) and of the grid.
MultiStageEntries multiStageEntries(const MainWindow& w, const MultiStageState& state);
