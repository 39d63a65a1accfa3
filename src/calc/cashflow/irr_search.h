#pragma once
// The rates of return at which the present value of dated amounts equals a
// price: a scan of fixed intervals from -99% to 500.5% marks every interval
// where the present value crosses (or meets) the price, and each marked
// interval is refined by Newton's method kept inside it. Where one interval
// holds more than one crossing, the rates that part them (irr_crossings.h)
// split it, and each part is refined the same way. Which side of the price
// the value lies on is settled for the typed decimals at every rate looked
// at (irr_evaluator.h), so a rate is shown only where the value is known to
// cross the price within the settling distance of it.

#include "calc/common/powered_sum.h"
#include "window/array1.h"

// The nonzero amounts of a cash flow in entry order, each received (+) or
// paid (-) at a date in years from now (any real number; negative dates lie
// in the past).
struct FlowList {
  static constexpr Int64 kRoom = 40;
  Array1<DatedAmount, kRoom> items;
  Int64 count = 0;

  // Appends a flow; false (and nothing stored) once the list is full.
  bool add(double amount, double years);
};

// Sum of amount / (1 + rate)^years, rate as a decimal (0.1 = 10%). A rate of
// -100% gives the amounts due today plus infinities for later ones. The
// profile chart draws it (irr_double_value.cpp).
double presentValueAt(const FlowList& flows, double rate);

// At most this many marked intervals are refined; later ones are ignored.
inline constexpr Int64 kMaxStarts = 40;
// Rates kept for display.
inline constexpr Int64 kShownRates = 10;
// The settling distance: a rate is shown once a root is known to lie within
// this of it, relative to max(1, |rate|).
inline constexpr double kSettledStep = 1e-12;

struct ImplicitRates {
  Int64 count = 0;                      // distinct rates found
  Array1<double, kShownRates> percent;  // the first ten, in percent, in the order found
  Int64 starts = 0;                     // marked intervals refined
};

// Every distinct rate of the scanned range at which the flows' present value
// equals `price`, in increasing order, each as found: two crossings closer
// than the settling distance (at -2e-13 and 2e-13, beside 0%) are two rates,
// and a rate near 0% keeps its sign; a root at 0% itself, where the value
// meets the price exactly, is 0. Rounding them is for what shows them.
//
// A root is missed where the present value meets the price without
// crossing it (touching it from one side, as at a root of even order), and
// where two crossings lie between two neighbouring doubles. It is missed,
// too, where the side of the price stays open at the bits the data need
// (WidePresentValue::neededBits) half the settling distance beside the
// root: amounts that cancel there to a higher order than those bits
// resolve.
ImplicitRates findImplicitRates(const FlowList& flows, double price);
