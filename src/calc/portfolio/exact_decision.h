#pragma once
// A sign or an order decided by a double within a proven bound of an exact
// value, and by the exact value where the bound does not show it. The exact
// value is asked for (worked out) only then. A NaN or an infinite estimate
// (with its infinite bound) shows nothing, so the exact value decides.

// |value - exact| <= bound. The comparisons below add or subtract bound and
// value once each: the bound carries the room for that rounding too.
struct Estimate {
  double value = 0;
  double bound = 0;
};

// The sign of the exact value: `exact()` gives it (anything sgn takes).
template <class Exact>
int exactSign(const Estimate& e, const Exact& exact) {
  if (e.value > e.bound) return 1;
  if (e.value < -e.bound) return -1;
  return sgn(exact());
}

// Whether a's exact value is below b's: `exactA()` and `exactB()` give them.
template <class ExactA, class ExactB>
bool exactLess(const Estimate& a, const Estimate& b, const ExactA& exactA, const ExactB& exactB) {
  if (a.value + a.bound < b.value - b.bound) return true;
  if (a.value - a.bound >= b.value + b.bound) return false;
  return exactA() < exactB();
}
