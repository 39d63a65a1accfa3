#pragma once
// The option calculator's arithmetic: the Black-Scholes value of a European
// call on a stock that pays no dividend before expiry, its hedge ratio, and
// the European put that simple-interest parity pairs with a call price.

#include "core/int64.h"

struct CallValue {
  double call = 0;   // never below 0 (NaN only for inputs beyond the double range)
  double hedge = 0;  // N(d1), shares of stock per option
};

// The option's terms: S and K positive, days >= 1, the Treasury-bill rate in
// percent above -100.
struct OptionTerms {
  double stock = 0;
  double strike = 0;
  Int64 days = 0;
  double ratePercent = 0;
};

// S and K positive, days >= 1, rate above -100 (percent, continuous), sd
// positive (percent a year): d1 = (ln(S/K) + rt + s^2 t / 2) / (s sqrt t),
// d2 = d1 - s sqrt t, call = S N(d1) - K N(d2) e^(-rt), raised to 0 when
// negative. The strike term is 0 when N(d2) is 0, so a discount factor that
// overflows never meets a zero probability.
CallValue blackScholesCall(double S, double K, Int64 days, double ratePercent, double sdPercent);

// The hedge ratio's limit as the standard deviation falls to 0: 1 when
// ln(S/K) + rt is positive, 0 when negative, 0.5 when it is 0.
double hedgeRatioWithoutDeviation(double S, double K, Int64 days, double ratePercent);

// The put's discount factor 1 + 0.01 r days / 365: the exercise price is
// discounted at simple interest. Positive for every accepted entry.
double putDiscountFactor(const OptionTerms& t);

// The put with the call's exercise price and expiry by parity, K / D + call
// - S, shown as 0 when negative.
double putValue(const OptionTerms& t, double call);
