#pragma once
// The option calculator's arithmetic: the Black-Scholes value of a European
// call on a stock that pays no dividend before expiry, its hedge ratio, and
// the European put that simple-interest parity pairs with a call price.
//
// Every figure is the exact value of its formula for the typed decimals, to
// the last digits of a long double: the formulas are rearranged where, as
// written, they subtract nearly equal numbers (a call that is a small part of
// the stock's price, a put left by parity from two large ones), never changed.

#include "core/int64.h"

// The option's terms: S and K positive, days >= 1, the Treasury-bill rate in
// percent above -100.
struct OptionTerms {
  double stock = 0;
  double strike = 0;
  Int64 days = 0;
  double ratePercent = 0;
};

struct CallValue {
  long double call = 0;   // never below 0
  long double hedge = 0;  // N(d1), shares of stock per option
  long double put = 0;    // K / D + call - S, never below 0
};

// One option's values at many standard deviations: what does not depend on
// the deviation is worked out once, from the typed decimals.
class CallPricer {
 public:
  explicit CallPricer(const OptionTerms& t);
  // The terms with sd positive (percent a year): r t = 0.01 rate days / 365,
  // s = 0.01 sd, t = days / 365, d1 = (ln(S/K) + r t + s^2 t / 2) / (s sqrt t),
  // d2 = d1 - s sqrt t, call = S N(d1) - K N(d2) e^(-rt), raised to 0 when
  // negative, with N of normal_distribution.h; the put by parity with that
  // call. Beyond the range of long doubles the figures are not finite, and
  // they are NaN where D = 1 + r t is not positive (refused before).
  CallValue operator()(double sdPercent) const;
  // The hedge ratio's limit as the standard deviation falls to 0: 1 when
  // ln(S/K) + rt is positive, 0 when negative, 0.5 when it is 0.
  double hedgeWithoutDeviation() const;

 private:
  long double stock_ = 0;
  long double sqrtYears_ = 0;
  long double drift_ = 0;                // ln(S/K) + r t
  long double discounted_ = 0;           // K e^(-rt)
  long double stockLessDiscounted_ = 0;  // S - K e^(-rt)
  long double putWithoutCall_ = 0;       // K/D - S
  long double parityGap_ = 0;            // K/D (1 - D e^(-rt))
};

// Whether the put's discount factor D = 1 + 0.01 r days / 365 is positive:
// the exercise price is discounted at simple interest.
bool putDiscountFactorPositive(const OptionTerms& t);

// The put with the call's exercise price and expiry by parity for a typed
// call price C: K / D + C - S, 0 when negative; NaN where D is not positive.
long double putValue(const OptionTerms& t, double callPrice);

// The sign of C - max(S - K, 0) for a typed call price C: how the price
// compares with the call's value at a standard deviation of 0 or below
// (the exercise price not discounted), decided on the typed decimals.
int compareWithIntrinsicValue(const OptionTerms& t, double callPrice);
