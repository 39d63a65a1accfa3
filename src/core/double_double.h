#pragma once
// Numbers held as the unevaluated sum of two doubles, hi + lo with |lo| at
// most half a unit in hi's last place: some 106 bits, at some twenty double
// operations each (products split exactly into halves). For the
// sums of discounted amounts that cancel below what one double keeps, where
// the wide floating-point numbers would cost a hundred times more.

#include <cmath>

struct DoubleDouble {
  double hi = 0, lo = 0;

  DoubleDouble() = default;
  DoubleDouble(double h) : hi(h) {}  // NOLINT: a double is one exactly
  DoubleDouble(double h, double l) : hi(h), lo(l) {}

  double value() const { return hi + lo; }
};

namespace dd_detail {
// a + b exactly, for |a| >= |b| (or a zero).
inline DoubleDouble quickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}
// a + b exactly.
inline DoubleDouble twoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}
// a as two halves of 26 bits and less, whose products are exact (Veltkamp's
// split; |a| below 2^996).
inline DoubleDouble split(double a) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  const double high = t - (t - a);
  return {high, a - high};
}
// a b exactly (Dekker's product: the platform's fused multiply-add is a
// library call here, several times slower than these few operations).
inline DoubleDouble twoProduct(double a, double b) {
  const double p = a * b;
  const DoubleDouble x = split(a), y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}
}  // namespace dd_detail

inline DoubleDouble operator-(const DoubleDouble& a) { return {-a.hi, -a.lo}; }

inline DoubleDouble operator+(const DoubleDouble& a, const DoubleDouble& b) {
  DoubleDouble s = dd_detail::twoSum(a.hi, b.hi);
  const DoubleDouble t = dd_detail::twoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = dd_detail::quickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return dd_detail::quickTwoSum(s.hi, s.lo);
}
inline DoubleDouble operator-(const DoubleDouble& a, const DoubleDouble& b) { return a + (-b); }

inline DoubleDouble operator*(const DoubleDouble& a, const DoubleDouble& b) {
  DoubleDouble p = dd_detail::twoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return dd_detail::quickTwoSum(p.hi, p.lo);
}

inline DoubleDouble operator/(const DoubleDouble& a, const DoubleDouble& b) {
  // Three quotient digits, each from what the ones before leave.
  const double q1 = a.hi / b.hi;
  DoubleDouble r = a - b * DoubleDouble(q1);
  const double q2 = r.hi / b.hi;
  r = r - b * DoubleDouble(q2);
  const double q3 = r.hi / b.hi;
  return dd_detail::quickTwoSum(q1, q2) + DoubleDouble(q3);
}

// a 2^power, exactly while neither part leaves the normal range.
inline DoubleDouble timesPowerOfTwo(const DoubleDouble& a, int power) {
  return {std::ldexp(a.hi, power), std::ldexp(a.lo, power)};
}

// The limit of these functions: beyond it a result, or its low part, would
// leave the doubles' normal range.
inline constexpr double kDoubleDoubleExpReach = 650;

// e^z - 1 and e^z for |z.hi| up to kDoubleDoubleExpReach, good to some 2^-100
// of the result.
DoubleDouble ddExpm1(const DoubleDouble& z);
DoubleDouble ddExp(const DoubleDouble& z);
// ln(1 + x) for x > -1, good to some 2^-102 of the result.
DoubleDouble ddLog1p(double x);
