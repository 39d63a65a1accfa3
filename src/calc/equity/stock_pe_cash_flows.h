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

#include "core/rational_rounding.h"

struct PriceEarningsEntries;

// A value as its sign and the log of its magnitude: the end price of a long
// horizon can lie far beyond the long double range either way while its
// present value does not (a tiny price discounted at a rate near -100%).
struct SignedLog {
  int sign = 0;  // 0 for the value 0
  long double log = 0;
};

struct IndexValue {
  long double value = 0;  // V(r)
  long double slope = 0;  // dV/dr
};

// The value at many rates of the flows of one set of entries, whose yield is
// d and dividend growth gd, with the price `end` received at H (endPrice):
// the parts that do not depend on r are taken from the typed decimals once.
class PeValuation {
 public:
  PeValuation(const PriceEarningsEntries& e, SignedLog end);
  // V(r) and its slope for r > -1. Values beyond the long double range come
  // out as infinities; NaN only where a flow itself is undefined (a growth
  // factor below 0 raised to a fractional power, which the caller refuses
  // first).
  IndexValue operator()(double r) const;

 private:
  SignedLog endPrice_;
  long double logD_ = 0;        // ln d
  long double horizon_ = 0;     // H
  long double whole_ = 0;       // Floor(H)
  long double logHorizon_ = 0;  // ln H
  long double logLastShare_ = 0;  // ln((H - Floor(H)) d), for a fractional H
  NearestWithRest growthRate_;   // gd, for gd - r at a rate r near it
  long double onePlusGrowth_ = 0;  // 1 + gd
  int growthSign_ = 0;          // the sign of 1 + gd
  long double logGrowth_ = 0;   // ln |1 + gd|, where 1 + gd <= 0
};

// The price at the end of the horizon: (100 / current ratio) times
// (1 + benchmark growth / 100)^H times the end ratio, for a positive current
// ratio and an end ratio of 0 or more; nothing where the growth factor is
// below 0 and H is not whole.
std::optional<SignedLog> endPrice(const PriceEarningsEntries& e);

// The sign of the value as r falls to -1, where the flows of the latest time
// that has any outweigh the others: that of their sum (its sign and, where
// the end price and the last dividend differ in sign, which is larger
// decided exactly). For entries the model accepts: a fractional horizon has
// no negative flow; nothing where the larger cannot be told (powerSign).
std::optional<int> signNearMinusOne(const PriceEarningsEntries& e);

// The sign of rho^n - target for positive rationals, exactly, with n up to
// the horizons the boxes take (10^8): 1, 0 or -1 as rho^n is above, equal to
// or below `target`. Where a power would run to billions of bits, its
// logarithm in intervals of growing precision decides instead; nothing where
// that logarithm is not a number (rho or target below 0) or lies too near 0
// to be told from it (intervalSign: undecided).
std::optional<int> powerSign(const mpq_class& rho, unsigned long n, const mpq_class& target);

// The sign of V(r) - 100 at the rate r, exactly (from the typed decimals,
// in intervals narrowed until the sign shows), for entries the model accepts
// and a rate whose 1 + r exceeds |1 + gd| (as it does far up the range
// searched, where the sums above are read in their closed form); nothing
// for a rate below that.
std::optional<int> signAboveIndex(const PriceEarningsEntries& e, double r);

// sign e^log: infinity beyond the long double range, 0 below it.
long double fromSignedLog(SignedLog x);
