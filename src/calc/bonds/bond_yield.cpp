#include "calc/bonds/bond_yield.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/common/bracketed_root.h"
#include "calc/common/golden_section.h"

namespace {

// Searched range of x = ln(1 + y): (1 + y)^n no smaller than e^-700 and
// 1 + y no larger than e^700, where every price is still a double.
constexpr double kGrowthLogSpan = 700.0;
// From about x = -37 on, e^x - 1 rounds to -1 itself: the search stays above.
constexpr double kLowestLogRate = -36.0;
// Start used when the usual start value is unusable: 5% a period.
constexpr double kFallbackStart = 0.05;
// Newton steps allowed in a row without the bracket halving.
constexpr int kNewtonRunLimit = 3;
// Newton's own steps tried over y before any bracket is sought.
constexpr int kOwnYieldSteps = 100;

int signOf(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

class Search {
 public:
  Search(const BondTerms& b, double price, int maxSteps) : b_(b), price_(price), maxSteps_(maxSteps) {}

  // The price at x less the target price.
  double difference(double x) const { return bondPriceAtLogRate(b_, x) - price_; }
  bool close(double f) const { return std::abs(f) <= 1e-6 * price_; }

  YieldSearch found(double x) const { return {YieldOutcome::Found, std::expm1(x), steps_}; }
  YieldSearch fail(YieldOutcome o) const { return {o, 0, steps_}; }

  // The root between lo and hi, whose differences have opposite signs:
  // Newton's steps from the start value (or from 5%) while they stay inside
  // the bracket and keep halving it, bisection otherwise. Both searches of a
  // bond share one step bound.
  YieldSearch refine(double lo, double hi, double start) {
    const BracketedSearch s{.value = [this](double x) { return difference(x); },
                            .next = [this](double x) { return newtonStep(x); },
                            .lo = lo,
                            .hi = hi,
                            .maxSteps = maxSteps_ - steps_,
                            .accepted = [this](double, double f) { return close(f); },
                            .maxOwnRun = kNewtonRunLimit,
                            .upperOnTie = true};
    const BracketedRoot root = bracketedRoot(s, lo < start && start < hi ? start : kFallbackStart);
    steps_ += root.steps;
    return root.found ? found(root.x) : fail(YieldOutcome::NotSettled);
  }

  // Newton's own steps over y from the usual start value, with the price
  // taken as it stands: found when they reach the price within 1e-6 of it
  // while every iterate stays above -100% and away from 0, where the price
  // formula holds, and every price stays a number. Otherwise the bracketed
  // search below takes over from the start.
  YieldSearch own() {
    const double y0 = yieldStartValue(b_, price_);
    if (std::isnan(y0) || !(price_ > 0)) return fail(YieldOutcome::NotSettled);
    const BracketedSearch s{.value = [this](double y) { return bondPrice(b_, y) - price_; },
                            .next =
                                [this](double y) {
                                  if (y == 0) return std::nan("");
                                  return y - (bondPrice(b_, y) - price_) / bondPriceSlope(b_, y);
                                },
                            .lo = -1,
                            .hi = std::numeric_limits<double>::infinity(),
                            .maxSteps = std::min(kOwnYieldSteps, maxSteps_),
                            .accepted = [this](double, double f) { return close(f); }};
    const BracketedRoot root = ownIteration(s, y0);
    steps_ += root.steps;
    if (!root.found || root.x == 0) return fail(YieldOutcome::NotSettled);
    return {YieldOutcome::Found, root.x, steps_};
  }

  // The top of the difference between lo and hi, or the first point found
  // on the way where the price reaches the target.
  PeakPoint peak(double lo, double hi) const {
    return goldenSectionMax([this](double x) { return difference(x); }, lo, hi,
                            [this](double f) { return f >= 0 || close(f); });
  }

 private:
  // Newton's step from x in terms of y, as x; NaN when it cannot be taken.
  double newtonStep(double x) const {
    const double f = difference(x);
    if (!std::isfinite(f)) return std::nan("");
    const double y = std::expm1(x);
    if (y == 0) return std::nan("");
    const double slope = bondPriceSlope(b_, y);
    const double candidate = y - f / slope;
    if (!std::isfinite(candidate) || !(candidate > -1)) return std::nan("");
    return std::log1p(candidate);
  }

  const BondTerms& b_;
  double price_;
  int maxSteps_;
  int steps_ = 0;
};

}  // namespace

YieldSearch solveBondYield(const BondTerms& b, double price, int maxSteps) {
  Search s(b, price, maxSteps);
  if (const YieldSearch own = s.own(); own.outcome == YieldOutcome::Found) return own;

  const double n = static_cast<double>(b.coupons);
  const double lo = std::max(-kGrowthLogSpan / n, kLowestLogRate);
  const double hi = kGrowthLogSpan;
  const double fLo = s.difference(lo);
  const double fHi = s.difference(hi);
  if (std::isnan(fLo) || std::isnan(fHi) || !(price > 0)) return s.fail(YieldOutcome::NotSettled);
  if (s.close(fLo)) return s.found(lo);
  if (s.close(fHi)) return s.found(hi);

  const double y0 = yieldStartValue(b, price);
  const double start = std::isnan(y0) ? std::nan("") : std::log1p(y0);

  if (signOf(fLo) != signOf(fHi)) return s.refine(lo, hi, start);
  // The price at the top of the range still exceeds the target.
  if (fLo > 0) return s.fail(YieldOutcome::TooLarge);

  // Below the target at both ends: the price has one peak in between, and
  // a yield exists only when the peak reaches the target.
  const PeakPoint top = s.peak(lo, hi);
  if (std::isnan(top.fx)) return s.fail(YieldOutcome::NotSettled);
  if (s.close(top.fx)) return s.found(top.x);
  if (top.fx < 0) {
    // The price still rises without bound toward -100% when the last
    // payment (coupon plus maturation value) outweighs: the yield lies below
    // the searched range. Otherwise no yield gives the price.
    const double last = b.coupon + b.face;
    const bool unbounded = last > 0 || (last == 0 && b.coupon > 0 && b.coupons >= 2);
    return s.fail(unbounded ? YieldOutcome::NearMinus100 : YieldOutcome::NoYield);
  }
  const YieldSearch low = s.refine(lo, top.x, start);
  const YieldSearch high = s.refine(top.x, hi, start);
  if (low.outcome != YieldOutcome::Found) return high;
  if (high.outcome != YieldOutcome::Found) return low;
  if (std::isnan(start)) return high;
  const double dLow = std::abs(std::log1p(low.y) - start);
  const double dHigh = std::abs(std::log1p(high.y) - start);
  YieldSearch pick = dLow <= dHigh ? low : high;
  pick.steps = high.steps;
  return pick;
}
