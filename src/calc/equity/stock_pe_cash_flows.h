#pragma once
// The price-earnings model's cash flows on a price index of 100 and their
// present value at an annual rate r, in closed geometric form: a horizon of
// any length costs the same few powers.
//
// Dividends d (1 + gd)^(t - 1) at each whole year t = 1 .. Floor(H), with d
// the yield in percent of the index; for a fractional horizon one more,
// (H - Floor(H)) d (1 + gd)^(H - 1), at H itself; the end price at H.
// Everything is taken from the typed decimals in long double.

#include <optional>

// A value as its sign and the log of its magnitude: the end price of a long
// horizon can lie far beyond the long double range either way while its
// present value does not (a tiny price discounted at a rate near -100%).
struct SignedLog {
  int sign = 0;  // 0 for the value 0
  long double log = 0;
};

struct PeCashFlows {
  double yieldPercent = 0;           // d: the dividend a year from now, per 100 of price
  double dividendGrowthPercent = 0;  // gd, percent a year
  double horizon = 0;                // H, years (positive)
  SignedLog endPrice;                // received at H
};

struct IndexValue {
  long double value = 0;  // V(r)
  long double slope = 0;  // dV/dr
};

// V(r) and its slope for r > -1. Values beyond the long double range come
// out as infinities; NaN only where a flow itself is undefined (a growth
// factor below 0 raised to a fractional power, which the caller refuses
// first).
IndexValue indexValue(const PeCashFlows& f, double r);

// The price at the end of the horizon: (100 / current ratio) times
// (1 + benchmark growth / 100)^H times the end ratio, for a positive current
// ratio and an end ratio of 0 or more; nothing where the growth factor is
// below 0 and H is not whole.
std::optional<SignedLog> endPrice(double horizon, double benchmarkGrowthPercent, double currentRatio,
                                  double endRatio);

// sign e^log: infinity beyond the long double range, 0 below it.
long double fromSignedLog(SignedLog x);
