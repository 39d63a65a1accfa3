#include "calc/planning/buy_lease_rate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "calc/common/bracketed_root.h"
#include "calc/common/golden_section.h"

namespace {

// The lowest rate tried: 1 + r is the smallest step above 0 that 1 + r still
// tells apart from 1 - 1.
constexpr double kLowestRate = -1.0 + DBL_EPSILON;
constexpr double kHighestRate = 1.0e300;
// Below this |n ln(1 + r)| the worth and slope at r are those at 0 to rounding.
constexpr double kFlatRate = 1.0e-18;
constexpr int kSearchSteps = 400;

// e^z - 1 - z, without cancellation for small z.
double expm1MinusLinear(double z) {
  if (std::abs(z) >= 0.5) return std::expm1(z) - z;
  double term = 0.5 * z * z;
  double sum = 0;
  for (int k = 2; k < 30 && term != 0; ++k) {
    sum += term;
    term *= z / (k + 1);
  }
  return sum;
}

// scale * c, where a zero c wins over an infinite scale.
double scaled(double scale, double c) { return c == 0 ? 0 : scale * c; }

}  // namespace

LeaseWorth leaseWorth(const LeaseTerms& t, double r) {
  const double n = t.count;
  const double x = t.payment;
  const double res = t.residual;
  const double y = std::log1p(r);
  const double ny = n * y;
  if (r == 0 || std::abs(ny) < kFlatRate) {
    return {n * x + res, -(n * res) - 0.5 * n * (n + 1) * x};
  }
  // k = e^(ny) - 1 - ny + n (e^-y - 1 + y) >= 0, so that the sum of
  // t / (1 + r)^(t + 1) over t = 1..n is (1 + r)^-n k / r^2.
  const double em = n * expm1MinusLinear(-y);
  if (r > 0) {
    const double qn = std::exp(-ny);  // (1 + r)^-n, at most 1
    const double annuity = -std::expm1(-ny) / r;
    const double weighted = ny <= 1 ? qn * (expm1MinusLinear(ny) + em) : 1 - qn * (1 + ny) + qn * em;
    return {x * annuity + res * qn, -x * weighted / r / r - n * res * qn / (1 + r)};
  }
  // -1 < r < 0: (1 + r)^-n may overflow, so it is factored out last.
  const double qn = std::exp(-ny);
  const double growing = std::expm1(ny) / r;  // 1 + (1 + r) + ... + (1 + r)^(n - 1)
  const double k = expm1MinusLinear(ny) + em;
  return {scaled(qn, res + x * growing), -scaled(qn, x * k / r / r + n * res / (1 + r))};
}

LeaseRate leaseRate(const LeaseTerms& t, double financed) {
  const auto excess = [&](double r) { return leaseWorth(t, r).value - financed; };
  const double tolerance = std::abs(0.0001 * financed);
  const double start = (t.residual / t.count + t.payment) / financed;

  // Newton keeps the first rate whose worth is within the tolerance, not the
  // step after it.
  BracketedSearch s;
  s.value = excess;
  s.next = [&](double r) {
    const LeaseWorth v = leaseWorth(t, r);
    return r - (v.value - financed) / v.slope;
  };
  s.accepted = [tolerance](double, double f) { return std::abs(f) <= tolerance; };
  s.domain = {-1, kHighestRate};

  // Where Newton's own steps leave -100% or do not settle, the bracket. The
  // worth falls to 0 as the rate grows, so a worth above the amount at the
  // lowest rate means one root above it. Below the amount there, the worth
  // can still rise above it in between, and only when a positive payment
  // comes with a residual more negative than the payment: the worth then has
  // a single peak (in ln(1 + r)), searched by golden sections until a rate
  // worth more than the amount turns up. That rate splits the two roots; the
  // one on the side of the start value is sought.
  const auto bracket = [&excess, start]() -> Bracketing {
    double lo = kLowestRate;
    std::optional<double> hi;
    const double fLow = excess(lo);
    if (fLow < 0) {
      const PeakPoint top = goldenSectionMax([&](double y) { return excess(std::expm1(y)); },
                                             std::log1p(kLowestRate), std::log(kHighestRate),
                                             [](double f) { return f >= 0; });
      if (!(top.fx >= 0)) return {};
      const double above = std::expm1(top.x);
      if (start > above) {
        lo = above;
      } else {
        hi = above;
      }
    }
    if (!hi) {
      // The first upper end tried lies beyond the start value.
      const double step = std::isfinite(start) && start > lo ? std::max(1.0, 2 * (start - lo)) : 1.0;
      hi = findUpperBracket(excess, lo, step, kHighestRate);
      if (std::isnan(*hi)) return {};
    }
    return {.brackets = {{lo, *hi}}, .start = start};
  };
  // Newton's own steps wherever they stay above -100% and settle: with two
  // roots, the one they reach.
  const RootSolved root =
      solveRoot(s, start, bracket, {.ownSteps = kSearchSteps, .bracketed = {.maxSteps = kSearchSteps}});
  if (root.stage == RootStage::Own) return {LeaseRateOutcome::Found, root.x};
  if (root.stage == RootStage::Bracketing) return {};
  if (!root.found) return {LeaseRateOutcome::NotSettled, 0};
  // A root pinned between two neighbouring doubles that still misses the
  // tolerance lies so close to -100% that no rate a double can hold fits.
  if (std::abs(excess(root.x)) > tolerance) return {};
  return {LeaseRateOutcome::Found, root.x};
}
