#pragma once
// A number carried as the unevaluated sum of two long doubles, hi + lo with
// |lo| at most half a unit in the last place of hi: about 38 significant
// digits. Differences of typed numbers that nearly cancel (a required return
// beside a growth rate, a stock price beside its exercise price) keep every
// digit the typed decimals hold, where a long double alone keeps its own 19
// digits of each and loses them to the cancellation.
//
// Sums and differences are exact to the last digit of the pair; products and
// quotients are off by a few units in the last place of the pair. Callers
// round to long double (value()) once, after the step that cancels.

struct WideNumber {
  long double hi = 0;
  long double lo = 0;
};

// The decimal a box holds (typedValue's digits), to about 38 digits; 0.1 is
// 0.1 to the last digit of the pair, not the double nearest it. Infinities
// and NaN come back in hi.
WideNumber typedWide(double x);

// x itself, exactly.
inline WideNumber wide(long double x) { return {x, 0}; }

WideNumber operator+(WideNumber a, WideNumber b);
WideNumber operator-(WideNumber a, WideNumber b);
WideNumber operator-(WideNumber a);
WideNumber operator*(WideNumber a, WideNumber b);
WideNumber operator/(WideNumber a, WideNumber b);

// The pair rounded to the nearest long double.
inline long double value(WideNumber a) { return a.hi + a.lo; }

// -1, 0 or 1 by the sign of hi + lo.
int sign(WideNumber a);

// ln of a positive ratio, from its excess over 1 while the ratio is 1/2 or
// more: a ratio next to 1 keeps in its log every digit the pair holds.
long double logOfRatio(WideNumber ratio);
