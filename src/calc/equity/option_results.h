#pragma once
// The option calculator's computation: checks its entries in box order and
// either refuses the first box to correct or values the call (solving the
// call) or finds the standard deviation implied by a typed call price
// (solving the deviation).
//
// Boxes: 1 stock price S, 2 exercise price K, 3 days until expiry
// (truncated), 4 Treasury-bill rate in percent, 5 standard deviation in
// percent (read only for the call value), 6 the call's price (read only for
// the standard deviation). Nothing is written into a box.

#include "calc/equity/option_price.h"
#include "core/int64.h"
#include "flow/outcome.h"
#include "window/calculator_state.h"

struct MainWindow;

// The radio choice: which of boxes 5 and 6 is solved.
inline constexpr Int64 kSolveDeviation = 1;
inline constexpr Int64 kSolveCall = 2;

struct OptionEntries {
  Int64 solve = kSolveCall;
  double stock = 0;      // box 1
  double strike = 0;     // box 2
  double days = 0;       // box 3, as typed
  double ratePercent = 0;  // box 4
  double deviationPercent = 0;  // box 5 (solving the call)
  double callPrice = 0;  // box 6 (solving the deviation)
};

// The entries as the boxes hold them, with the current choice.
OptionEntries optionEntries(const MainWindow& w);

struct OptionValuation {
  Int64 solved = kSolveCall;
  OptionTerms terms;
  double deviationPercent = 0;  // typed, or implied by the price
  double hedge = 0;             // shares of stock per option sold short
  double call = 0;              // the call's value, or the typed price
  double put = 0;               // the put with the same exercise price and expiry
};

Outcome<OptionValuation> valueOption(const OptionEntries& e);

// What the results screen shows: the last accepted valuation.
struct OptionsState : CalculatorState {
  OptionValuation valuation;
};
