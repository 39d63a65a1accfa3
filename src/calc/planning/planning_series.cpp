#include "calc/planning/planning_series.h"

#include <cmath>

namespace {

// Below this |M y| the closed form of the ramp sum loses digits to
// cancellation; its Taylor polynomial is exact to about (M y)^2 there.
constexpr double kSeriesBelow = 1e-4;

// sum over m = 0..M-1 of e^(m y), y <= 0: between 1 and M.
double geometricDown(double m, double y) {
  if (y == 0) return m;
  return std::expm1(m * y) / std::expm1(y);
}

// sum over m = 0..M-1 of (m + 1) e^(m y), y <= 0.
double rampUp(double m, double y) {
  const double my = m * y;
  if (std::abs(my) < kSeriesBelow) return m * (m + 1) / 2 + y * (m - 1) * m * (m + 1) / 3;
  // (1 - (M + 1) q^M + M q^(M + 1)) / (1 - q)^2 with q = e^y.
  const double e = std::expm1(y);
  const double qm = std::exp(my);
  const double tail = qm == 0 ? 0.0 : m * qm * e;
  return (-std::expm1(my) + tail) / (e * e);
}

// sum over j = 0..M-1 of (M - j) e^(j y), y <= 0. Never less than half of
// (M + 1) times the geometric sum, so the difference keeps its digits.
double rampDown(double m, double y) { return (m + 1) * geometricDown(m, y) - rampUp(m, y); }

}  // namespace

double logGeometricSum(double m, double y) {
  if (y <= 0) return std::log(geometricDown(m, y));
  // Factor out the largest term, e^((M - 1) y).
  return (m - 1) * y + std::log(geometricDown(m, -y));
}

double logRampSum(double m, double y) {
  if (y <= 0) return std::log(rampUp(m, y));
  return (m - 1) * y + std::log(rampDown(m, -y));
}

double logRatio(double b, double a) { return std::log1p((b - a) / (1 + a)); }

double annualPercent(double monthly) { return 100 * std::expm1(12 * std::log1p(monthly)); }
