#include "calc/bonds/bond_math.h"

#include <cmath>
#include <limits>

#include "calc/common/geometric_series.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"
#include "core/typed_value.h"

BondPayments typedPayments(const BondTerms& b) {
  return {static_cast<long double>(b.coupons), typedValue(b.coupon), typedValue(b.face)};
}

long double undiscountedExcess(const BondTerms& b, double price) {
  const mpq_class excess =
      mpq_class(mpz_class(b.coupons)) * typedRational(b.coupon) + typedRational(b.face) - typedRational(price);
  return nearestLongDouble(excess);
}

long double bondValue(const BondPayments& p, long double x) {
  const long double n = p.coupons;
  if (x > 0) {
    // Discount factors are at most 1: the coupons' sum e^-x G(-x, n) of
    // e^-tx over t = 1..n lies between 0 and n.
    return p.coupon * (std::exp(-x) * geometricSum(-x, n)) + p.face * std::exp(-n * x);
  }
  // x <= 0: the same sum is e^-nx G(x, n), with G between 1 and n (n itself
  // at x = 0). The growing e^-nx is factored out: the bracket stays finite,
  // and an overflowing product keeps the sign of the true value.
  const long double inner = p.coupon * geometricSum(x, n) + p.face;
  if (inner == 0) return 0;
  return std::exp(-n * x) * inner;
}

double bondPrice(const BondPayments& p, double y) {
  if (!(y > -1)) return std::numeric_limits<double>::quiet_NaN();
  return static_cast<double>(bondValue(p, std::log1p(static_cast<long double>(y))));
}

long double bondDuration(const BondPayments& p, long double perYear, long double x, long double price) {
  const long double n = p.coupons;
  // Coupon t weighs t e^(-tx): an arithmetic-geometric series, e^(-x) times
  // the one of the terms (t + 1) e^(-tx) over t = 0..n-1. At a zero yield
  // that is n (n + 1) / 2, a whole number a long double holds exactly.
  long double sum = n * p.face * std::exp(-n * x);
  if (p.coupon != 0) sum += p.coupon * (std::exp(-x) * weightedSum(-x, n));
  return sum / price / perYear;
}

double yieldStartValue(const BondTerms& b, double price) {
  const double periods = static_cast<double>(b.perYear) * static_cast<double>(b.coupons);
  const double divisor = 0.5 * price + 0.5 * b.face;
  if (divisor == 0 || periods == 0) return std::numeric_limits<double>::quiet_NaN();
  const double y0 = (b.coupon + (b.face - price) / periods) / divisor;
  if (!std::isfinite(y0) || y0 == 0 || y0 <= -1) return std::numeric_limits<double>::quiet_NaN();
  return y0;
}
