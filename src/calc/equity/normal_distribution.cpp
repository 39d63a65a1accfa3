#include "calc/equity/normal_distribution.h"

#include <cmath>

#include "calc/common/numeric_rules.h"

namespace {

// The density at 0 as the definition writes it, and by how much it exceeds
// the exact 1 / sqrt(2 pi): 0.3989422804014327 = (1 + kDensityExcess) / sqrt(2 pi).
constexpr long double kDensityAtZero = 0.3989422804014327L;
constexpr long double kDensityExcess = 5.5296354946053485e-17L;
constexpr long double kInverseSqrt2 = 0.70710678118654752440084436210484903928L;
constexpr long double kInverseSqrt2Pi = 0.39894228040143267793994605993438186848L;
// Above this the asymptotic formula replaces the series.
constexpr long double kSeriesLimit = 6.8L;

// The series of the definition, 1/2 - c x e^(-x^2/8) S(x), sums to
// 1/2 - (1 + kDensityExcess) P(x), where P(x) = erf(x / sqrt 2) / 2 is the
// exact probability between 0 and x. Its sum is taken from erf and erfc,
// which keep every digit of a long double where the series, summed term by
// term, would cancel (toward 6.8, the tail has some 1e-11 of 1/2 left).
long double exactCentral(long double x) { return 0.5L * std::erf(x * kInverseSqrt2); }
long double exactTail(long double x) { return 0.5L * std::erfc(x * kInverseSqrt2); }

// H(x) = (x^2 + 3) - 1 / (0.22 x^2 + 0.704) of the asymptotic formula, and
// the denominator of its last fraction.
long double innerDenominator(long double x) { return 0.22L * (x * x) + 0.704L; }
long double bracketDenominator(long double x) { return (x * x + 3) - 1 / innerDenominator(x); }

long double asymptoticTail(long double x) {
  return std::exp(-(x * x) / 2) * kDensityAtZero * (1 - 1 / bracketDenominator(x)) / x;
}

// The probability between m - w and m + w, for w <= 1/2 and m w <= 1/2, of
// the definition: 1 + kDensityExcess times the exact one, phi(m) times the
// integral of e^(-v^2/2) cosh(m v) over -w..w, by the power series of that
// integrand. Its terms fall at least four-fold each.
long double betweenNear(long double m, long double w) {
  const long double m2 = m * m;
  const long double w2 = w * w;
  // c_j = sum over i + k = j of (-1/2)^i / i! m^(2k) / (2k)!: the
  // coefficient of v^(2j) in the integrand.
  constexpr int kTerms = 40;
  long double gauss[kTerms];  // (-1/2)^i / i!
  long double cosh[kTerms];   // m^(2k) / (2k)!
  gauss[0] = 1;
  cosh[0] = 1;
  for (int i = 1; i < kTerms; ++i) {
    gauss[i] = gauss[i - 1] * (-0.5L) / i;
    cosh[i] = cosh[i - 1] * m2 / ((2 * i - 1) * (2 * i));
  }
  long double sum = 0;
  long double power = w;  // w^(2j + 1)
  for (int j = 0; j < kTerms; ++j) {
    long double c = 0;
    for (int i = 0; i <= j; ++i) c += gauss[i] * cosh[j - i];
    const long double term = c * power / (2 * j + 1);
    sum += term;
    if (std::fabs(term) <= kSeriesPrecision * std::fabs(sum)) break;
    power *= w2;
  }
  const long double exact = 2 * sum * kInverseSqrt2Pi * std::exp(-m2 / 2);
  return exact + kDensityExcess * exact;
}

// Q(a) - Q(b) of the asymptotic formula for 6.8 < a <= b = a + h, as
// Q(a) (1 - Q(b) / Q(a)) with the log of the ratio taken piece by piece:
// -(b - a)(b + a)/2 for the exponentials, -ln(b / a) for the division,
// ln(G(b) / G(a)) for the brackets G = 1 - 1/H. The width h is taken as
// given: a width far below the ends' rounding keeps its digits.
long double asymptoticBetween(long double a, long double h) {
  const long double b = a + h;
  const long double squares = h * (a + a + h);  // b^2 - a^2
  const long double ha = bracketDenominator(a);
  const long double dh = squares * (1 + 0.22L / (innerDenominator(a) * innerDenominator(b)));  // H(b) - H(a)
  const long double logRatio = -squares / 2 - std::log1p(h / a) + std::log1p(dh / (ha - 1)) - std::log1p(dh / ha);
  return asymptoticTail(a) * -std::expm1(logRatio);
}

// Q(x) for x >= 0: 0.5 at 0, 0 from about x = 151 on (where the long double
// range ends).
long double normalUpperTail(long double x) {
  if (std::isnan(x)) return x;
  x = std::fabs(x);
  if (x == 0) return 0.5L;
  if (x > kSeriesLimit) return asymptoticTail(x);
  return exactTail(x) - kDensityExcess * exactCentral(x);
}

// 1/2 - Q(x) for x >= 0: the probability between 0 and x.
long double normalCentral(long double x) {
  if (std::isnan(x)) return x;
  x = std::fabs(x);
  if (x > kSeriesLimit) return 0.5L - asymptoticTail(x);
  const long double p = exactCentral(x);
  return p + kDensityExcess * p;
}

// Q(a) - Q(b) for 0 <= a <= b: the probability between a and b.
long double normalBetween(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) return a + b;
  if (!(a < b)) return 0;
  if (a > kSeriesLimit) return asymptoticBetween(a, b - a);
  if (b <= kSeriesLimit) {
    const long double w = (b - a) / 2;
    const long double m = a + w;
    if (w <= 0.5L && m * w <= 0.5L) return betweenNear(m, w);
  }
  // Far enough apart that Q(b) is at most some two thirds of Q(a): the
  // difference keeps its digits.
  return normalUpperTail(a) - normalUpperTail(b);
}

// N(d1) - N(d2) for d2 <= d1.
long double cumulativeBetween(long double d2, long double d1) {
  if (std::isnan(d1) || std::isnan(d2)) return d1 + d2;
  if (d2 > 0) return normalBetween(d2, d1);
  if (d1 <= 0) return normalBetween(-d1, -d2);
  return normalCentral(d1) + normalCentral(-d2);
}

}  // namespace

long double cumulativeNormal(long double d) {
  if (std::isnan(d)) return d;
  return d > 0 ? 0.5L + normalCentral(d) : normalUpperTail(-d);
}

long double cumulativeBelow(long double d1, long double width) {
  if (std::isnan(d1) || std::isnan(width)) return d1 + width;
  if (!(width > 0)) return 0;
  // From the two points while their difference is the width to a long
  // double's digits; a difference off by 3e-8 of a width of 1.5e-43 beside
  // a d1 of 1e-31 moved the ninth digit of a call.
  const long double d2 = d1 - width;
  if (std::fabs((d1 - d2) - width) <= 1e-17L * width) return cumulativeBetween(d2, d1);
  // The probability between m - w and m + w is the same about -m.
  const long double w = width / 2;
  const long double m = std::fabs(d1 - w);
  if (m + w <= kSeriesLimit && w <= 0.5L && m * w <= 0.5L) return betweenNear(m, w);
  // In the asymptotic tail, from the width itself too.
  if (d2 > kSeriesLimit) return asymptoticBetween(d2, width);
  if (-d1 > kSeriesLimit) return asymptoticBetween(-d1, width);
  return cumulativeBetween(d2, d1);
}
