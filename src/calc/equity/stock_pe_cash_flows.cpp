#include "calc/equity/stock_pe_cash_flows.h"

#include <cmath>

namespace {

// Below this |W x| the weighted sum takes its two-term series, where the
// closed form would cancel.
constexpr double kSeriesBound = 1e-6;

struct GeometricSums {
  double level = 0;     // sum of q^(t-1), t = 1 .. W
  double weighted = 0;  // sum of t q^(t-1)
};

// The sums for q = (1 + gd) / v, written through x = 1 - q = (r - gd) / v so
// that rates close to the growth rate lose nothing to the 1's.
GeometricSums growingSums(double r, double gd, double v, double whole) {
  const double x = (r - gd) / v;
  const double q = (1 + gd) / v;
  if (q <= 0) {
    const double p = std::pow(q, whole);
    const double level = (1 - p) / x;
    return {level, (level - whole * p) / x};
  }
  const double half = whole * (whole + 1) / 2;
  if (x == 0) return {whole, half};
  const double logPower = whole * std::log1p(-x);
  const double level = -std::expm1(logPower) / x;
  if (std::abs(whole * x) < kSeriesBound) return {level, half * (1 - 2 * (whole - 1) * x / 3)};
  return {level, (level - whole * std::exp(logPower)) / x};
}

}  // namespace

IndexValue indexValue(const PeCashFlows& f, double r) {
  const double v = 1 + r;
  const double whole = std::floor(f.horizon);
  const double part = f.horizon - whole;
  IndexValue iv;
  if (whole >= 1) {
    const GeometricSums s = growingSums(r, f.dividendGrowth, v, whole);
    iv.value += f.dividend / v * s.level;
    iv.slope -= f.dividend / (v * v) * s.weighted;
  }
  if (part > 0) {
    const double last = part * f.dividend * std::pow((1 + f.dividendGrowth) / v, f.horizon - 1) / v;
    iv.value += last;
    iv.slope -= f.horizon * last / v;
  }
  if (f.endPrice != 0) {
    const double end = f.endPrice / std::pow(v, f.horizon);
    iv.value += end;
    iv.slope -= f.horizon * end / v;
  }
  return iv;
}
