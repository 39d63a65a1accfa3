#include "calc/common/wide_number.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/decimal_round.h"

namespace {

// s + e = a + b exactly, s the rounded sum.
WideNumber twoSum(long double a, long double b) {
  const long double s = a + b;
  const long double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// As twoSum, for |a| >= |b| (or a = 0).
WideNumber quickTwoSum(long double a, long double b) {
  const long double s = a + b;
  return {s, b - (s - a)};
}

// a = hi + lo with hi holding the upper 32 of the 64 significand bits and lo
// the rest, so that products of halves are exact (Veltkamp's split).
constexpr long double kSplitter = 4294967297.0L;  // 2^32 + 1

WideNumber split(long double a) {
  const long double c = kSplitter * a;
  const long double hi = c - (c - a);
  return {hi, a - hi};
}

// p + e = a b exactly, by Dekker's product of the split halves. The fused
// multiply-add gives the same error term, but for long double it is done in
// software, some fifty times slower; it stays for factors so large that the
// split would overflow.
WideNumber twoProduct(long double a, long double b) {
  const long double p = a * b;
  constexpr long double kSplitLimit = 1e4900L;
  if (!(std::fabs(a) < kSplitLimit && std::fabs(b) < kSplitLimit && std::isfinite(p))) {
    return {p, std::fma(a, b, -p)};
  }
  const WideNumber x = split(a);
  const WideNumber y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// Powers of ten up to 10^27 are exact in a long double (5^27 < 2^64).
constexpr int kExactPowers = 27;

long double exactPowerOfTen(int k) {
  long double p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// 10^k for k >= 0, to the pair's precision.
WideNumber powerOfTen(int k) {
  WideNumber p = wide(1);
  while (k > kExactPowers) {
    p = p * wide(exactPowerOfTen(kExactPowers));
    k -= kExactPowers;
  }
  return p * wide(exactPowerOfTen(k));
}

}  // namespace

WideNumber typedWide(double x) {
  if (!std::isfinite(x) || x == 0) return wide(x);
  // |x| = 0.d1d2...dn x 10^p: the digits as a whole number M (at most 17
  // digits, exact in a long double) times 10^(p - n).
  const DecimalDigits d = decimalDigits(x);
  const std::uint64_t digits = std::strtoull(d.digits.c_str(), nullptr, 10);
  const WideNumber m = wide(static_cast<long double>(digits));
  const int exponent = d.pointPos - static_cast<int>(d.digits.size());
  const WideNumber v = exponent >= 0 ? m * powerOfTen(exponent) : m / powerOfTen(-exponent);
  return d.negative ? -v : v;
}

WideNumber operator+(WideNumber a, WideNumber b) {
  WideNumber s = twoSum(a.hi, b.hi);
  const WideNumber t = twoSum(a.lo, b.lo);
  s = quickTwoSum(s.hi, s.lo + t.hi);
  return quickTwoSum(s.hi, s.lo + t.lo);
}

WideNumber operator-(WideNumber a) { return {-a.hi, -a.lo}; }

WideNumber operator-(WideNumber a, WideNumber b) { return a + (-b); }

WideNumber operator*(WideNumber a, WideNumber b) {
  const WideNumber p = twoProduct(a.hi, b.hi);
  return quickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

WideNumber operator/(WideNumber a, WideNumber b) {
  // Long division: each quotient digit is taken from the remainder left by
  // the ones before it.
  const long double q1 = a.hi / b.hi;
  if (!std::isfinite(q1) || q1 == 0) return wide(q1);
  WideNumber r = a - b * wide(q1);
  const long double q2 = r.hi / b.hi;
  r = r - b * wide(q2);
  const long double q3 = r.hi / b.hi;
  const WideNumber q = quickTwoSum(q1, q2);
  return q + wide(q3);
}

long double logOfRatio(WideNumber ratio) {
  const long double excess = value(ratio - wide(1));
  return excess > -0.5L ? std::log1p(excess) : std::log(value(ratio));
}

int sign(WideNumber a) {
  const long double v = a.hi != 0 ? a.hi : a.lo;
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
