#include "calc/planning/buy_lease_rate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/common/bracketed_root.h"
#include "calc/common/numeric_rules.h"
#include "core/typed_value.h"

namespace {

// The lowest rate tried: 1 + r is the smallest step above 0 that 1 + r still
// tells apart from 1 - 1.
constexpr double kLowestRate = -1.0 + DBL_EPSILON;

// e^z - 1 - z, without cancellation for small z.
long double expm1MinusLinear(long double z) {
  if (std::abs(z) >= 0.5L) return std::expm1(z) - z;
  long double term = 0.5L * z * z;
  long double sum = 0;
  for (int k = 2; k < 40 && term != 0; ++k) {
    sum += term;
    term *= z / (k + 1);
  }
  return sum;
}

// scale * c, where a zero c wins over an infinite scale.
long double scaled(long double scale, long double c) { return c == 0 ? 0 : scale * c; }

}  // namespace

// In long double from the typed payment and residual, the geometric sums in
// closed form (no sum over the payments), so that a gap V - P0 a
// ten-thousandth of P0 still keeps the digits of a double.
LeaseWorth leaseWorth(const LeaseTerms& t, double rate) {
  const long double n = t.count;
  const long double x = typedValue(t.payment);
  const long double res = typedValue(t.residual);
  const long double r = rate;
  if (r == 0) return {n * x + res, -(n * res) - 0.5L * n * (n + 1) * x};
  const long double y = std::log1p(r);
  const long double ny = n * y;
  // k = e^(ny) - 1 - ny + n (e^-y - 1 + y) >= 0, so that the sum of
  // t / (1 + r)^(t + 1) over t = 1..n is (1 + r)^-n k / r^2.
  const long double em = n * expm1MinusLinear(-y);
  if (r > 0) {
    const long double qn = std::exp(-ny);  // (1 + r)^-n, at most 1
    const long double annuity = -std::expm1(-ny) / r;
    const long double weighted = ny <= 1 ? qn * (expm1MinusLinear(ny) + em) : 1 - qn * (1 + ny) + qn * em;
    return {x * annuity + res * qn, -x * weighted / r / r - n * res * qn / (1 + r)};
  }
  // -1 < r < 0: (1 + r)^-n may overflow, so it is factored out last.
  const long double qn = std::exp(-ny);
  const long double growing = std::expm1(ny) / r;  // 1 + (1 + r) + ... + (1 + r)^(n - 1)
  const long double k = expm1MinusLinear(ny) + em;
  return {scaled(qn, res + x * growing), -scaled(qn, x * k / r / r + n * res / (1 + r))};
}

LeaseRate leaseRate(const LeaseTerms& t, long double financed) {
  // The gap and the step in long double, rounded once.
  const auto excess = [&](double r) { return static_cast<double>(leaseWorth(t, r).value - financed); };
  const long double tolerance = std::abs(0.0001L * financed);
  const double start =
      static_cast<double>((typedValue(t.residual) / t.count + typedValue(t.payment)) / financed);

  // Newton keeps the first rate whose worth is within the tolerance, not the
  // step after it.
  BracketedSearch s;
  s.value = excess;
  // A step that no longer moves the rate moves it never again: where the
  // worth and slope are finite and the root lies nearer than the next double
  // (the worth moving by more than the tolerance between doubles: a slope of
  // 4e+23 against a tolerance of 7, 49 payments at -63% a period), that
  // double is the root to a double's digits and the search settles there;
  // otherwise Newton's steps give up at once rather than repeat it.
  s.next = [&](double r) {
    const LeaseWorth w = leaseWorth(t, r);
    const double next = newtonStep(r, w.value, w.slope, financed);
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (next != r) return next;
    if (!std::isfinite(static_cast<double>(w.value)) || !std::isfinite(static_cast<double>(w.slope))) return none;
    const long double spacing = std::nextafter(std::abs(r), INFINITY) - std::abs(r);
    return std::abs(w.value - financed) <= std::abs(w.slope) * spacing ? r : none;
  };
  s.accepted = [&](double r, double) { return std::abs(leaseWorth(t, r).value - financed) <= tolerance; };
  s.settled = [](double r, double next) { return next == r; };
  s.domain = {-1, kHighestSearchedRate};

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
                                             std::log1p(kLowestRate), std::log(kHighestSearchedRate),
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
      hi = findUpperBracket(excess, lo, step, kHighestSearchedRate);
      if (std::isnan(*hi)) return {};
    }
    return {.brackets = {{lo, *hi}}, .start = start};
  };
  // Newton's own steps wherever they stay above -100% and settle: with two
  // roots, the one they reach.
  const RootSolved root = solveRoot(s, start, bracket);
  if (root.stage == RootStage::Own) return {LeaseRateOutcome::Found, root.x};
  if (root.stage == RootStage::Bracketing) return {};
  if (!root.found) return {LeaseRateOutcome::NotSettled, 0};
  // A root pinned between two neighbouring doubles that still misses the
  // tolerance: a rate fits, but none that a double holds does.
  if (std::abs(leaseWorth(t, root.x).value - financed) > tolerance) return {LeaseRateOutcome::NotSettled, 0};
  return {LeaseRateOutcome::Found, root.x};
}
