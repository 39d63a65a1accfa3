#include "calc/bonds/bond_math.h"

#include <limits>

#include "calc/common/geometric_series.h"

namespace {

double asDouble(Int64 v) { return static_cast<double>(v); }

}  // namespace

double bondPriceAtLogRate(const BondTerms& b, double x) {
  const double n = asDouble(b.coupons);
  if (x == 0) return n * b.coupon + b.face;
  if (x > 0) {
    // Discount factors are at most 1: annuity (1 - e^{-nx}) / (e^x - 1) <= n.
    const double annuity = -std::expm1(-n * x) / std::expm1(x);
    return b.coupon * annuity + b.face * std::exp(-n * x);
  }
  // x < 0: factor out the growing e^{-nx}; the bracket stays finite, and an
  // overflowing product keeps the sign of the true value.
  const double growth = std::exp(-n * x);
  const double inner = b.coupon * (std::expm1(n * x) / std::expm1(x)) + b.face;
  if (inner == 0) return 0;
  return growth * inner;
}

double bondPrice(const BondTerms& b, double y) {
  if (!(y > -1)) return std::numeric_limits<double>::quiet_NaN();
  return bondPriceAtLogRate(b, std::log1p(y));
}

double bondPriceSlope(const BondTerms& b, double y) {
  const double n = asDouble(b.coupons);
  const double x = std::log1p(y);
  const double c = b.coupon;
  // n (C/y - F) / (1+y)^(n+1) - (C/y^2) (1 - (1+y)^-n)
  return n * (c / y - b.face) * std::exp(-(n + 1) * x) + (c / (y * y)) * std::expm1(-n * x);
}

double bondDuration(const BondTerms& b, double y, double price) {
  const double x = std::log1p(y);
  const double n = asDouble(b.coupons);
  // Coupon t weighs t e^(-tx): an arithmetic-geometric series, e^(-x) times
  // the one of the terms (t + 1) e^(-tx) over t = 0..n-1.
  double sum = (n / price) * b.face * std::exp(-n * x);
  if (b.coupon != 0) sum += (b.coupon / price) * (std::exp(-x) * static_cast<double>(weightedSum(-x, n)));
  return sum / asDouble(b.perYear);
}

double yieldStartValue(const BondTerms& b, double price) {
  const double periods = asDouble(b.perYear) * asDouble(b.coupons);
  const double divisor = 0.5 * price + 0.5 * b.face;
  if (divisor == 0 || periods == 0) return std::numeric_limits<double>::quiet_NaN();
  const double y0 = (b.coupon + (b.face - price) / periods) / divisor;
  if (!std::isfinite(y0) || y0 == 0 || y0 <= -1) return std::numeric_limits<double>::quiet_NaN();
  return y0;
}
