#pragma once
// GMP's exact rationals beside long doubles: an exact result rounded once,
// the exact value of a long double, a rational's whole numbers, the sums of
// typed decimals rounded once (100 plus a rate near -100%, a price less a
// payment typed beside it), and a typed rate split for searches that
// subtract it from many rates.

#include <gmpxx.h>

// The long double nearest q (MPFR's correct rounding): infinite with q's sign
// beyond the long double range, 0 below it.
long double nearestLongDouble(const mpq_class& q);

// The exact value of a finite long double.
mpq_class exactRational(long double x);

// The largest whole number not above q, and the whole number nearest q with
// halves away from zero.
mpz_class flooredWhole(const mpq_class& q);
mpz_class roundedWhole(const mpq_class& q);

// a + b and a - b of the decimals typed for a and b (typedRational), exact
// before they are rounded once: 100 + -99.9999 is 0.0001 to its last digit,
// where the binary values would leave a remainder of their last bits.
long double typedSum(double a, double b);
long double typedDifference(double a, double b);

// q as the long double nearest it and the long double nearest what that
// leaves, for a search that asks for q - r at many long doubles r. Where r
// lies within a factor of 2 of `nearest`, nearest - r is exact, and
// (nearest - r) + rest is q - r to its last digit and 2^-128 of q; further
// apart nothing cancels. No rational is formed at each r.
struct NearestWithRest {
  long double nearest = 0;
  long double rest = 0;
};
NearestWithRest nearestWithRest(const mpq_class& q);

// q - r for a long double r, as above.
inline long double differenceFrom(const NearestWithRest& q, long double r) { return (q.nearest - r) + q.rest; }
