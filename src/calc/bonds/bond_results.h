#pragma once
// The Bonds computation: checks the six entries in box order and either
// refuses the first box to correct or solves the price (kSolvePrice) or the
// yield to maturity (kSolveYield) with the duration.
//
// Boxes: 1 coupons a year, 2 number of coupons, 3 coupon, 4 maturation
// value, 5 annual yield in percent (nominal, compounded m times a year; read
// only for the price), 6 price (read only for the yield).

#include <string>

#include "calc/bonds/bond_math.h"
#include "core/int64.h"
#include "flow/outcome.h"
#include "window/calculator_state.h"

struct MainWindow;

// The radio choice: which of boxes 5 and 6 is solved.
inline constexpr Int64 kSolveYield = 1;
inline constexpr Int64 kSolvePrice = 2;

struct BondEntries {
  Int64 solve = kSolvePrice;
  double perYear = 0;       // box 1, as typed
  double coupons = 0;       // box 2, as typed
  double coupon = 0;        // box 3
  double face = 0;          // box 4
  double yieldPercent = 0;  // box 5 (solving the price)
  double price = 0;         // box 6 (solving the yield)
};

// The entries as the boxes hold them, with the current choice.
BondEntries bondEntries(const MainWindow& w);

struct BondValuation {
  Int64 solved = kSolvePrice;
  BondTerms terms;
  std::string periodWord;   // "semi-annual " for two coupons a year, ...
  double yieldPercent = 0;  // annual, typed or solved
  double price = 0;         // typed, or solved to cents
  double duration = 0;      // in years
};

Outcome<BondValuation> valueBond(const BondEntries& e);

// The box the solved value goes into.
Int64 solvedBondBox(const BondValuation& v);

// What Bonds keeps between events: the bond of the last accepted press and
// the reinvestment rate last typed on its results screen.
struct BondsState : CalculatorState {
  BondValuation bond;
  // Annual percent, rounded to hundredths; offered back in the rate field.
  double reinvestPercent = 0;
};
