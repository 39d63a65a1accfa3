#pragma once
// The price-earnings model's cash flows on a price index of 100 and their
// present value at an annual rate r, in closed geometric form: a horizon of
// any length costs the same few powers.
//
// Dividends d (1 + gd)^(t - 1) at each whole year t = 1 .. Floor(H); for a
// fractional horizon one more, (H - Floor(H)) d (1 + gd)^(H - 1), at H
// itself; the end price at H.

struct PeCashFlows {
  double dividend = 0;        // d, paid one year from now
  double dividendGrowth = 0;  // gd, a fraction a year
  double horizon = 0;         // H, years (positive)
  double endPrice = 0;        // received at H
};

struct IndexValue {
  double value = 0;  // V(r)
  double slope = 0;  // dV/dr
};

// V(r) and its slope for r > -1. Values beyond the double range come out as
// infinities; NaN only where a flow itself is undefined (a negative growth
// factor raised to a fractional power, which the caller refuses first).
IndexValue indexValue(const PeCashFlows& f, double r);
