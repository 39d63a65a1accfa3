#include "calc/bonds/bond_yield.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
constexpr int kPeakSteps = 200;

struct Probe {
  double x = 0;
  double f = 0;  // price at x minus the target price
};

int signOf(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

class Search {
 public:
  Search(const BondTerms& b, double price, int maxSteps) : b_(b), price_(price), maxSteps_(maxSteps) {}

  Probe probe(double x) const { return {x, bondPriceAtLogRate(b_, x) - price_}; }
  bool close(double f) const { return std::abs(f) <= 1e-6 * price_; }

  YieldSearch found(double x) const { return {YieldOutcome::Found, std::expm1(x), steps_}; }
  YieldSearch fail(YieldOutcome o) const { return {o, 0, steps_}; }

  // The root between lo and hi, whose differences have opposite signs.
  YieldSearch refine(Probe lo, Probe hi, double start) {
    double x = lo.x + 0.5 * (hi.x - lo.x);
    if (lo.x < start && start < hi.x) {
      x = start;
    } else if (lo.x < kFallbackStart && kFallbackStart < hi.x) {
      x = kFallbackStart;
    }
    double mark = hi.x - lo.x;
    int newtonRun = 0;
    while (steps_ < maxSteps_) {
      ++steps_;
      const Probe p = probe(x);
      if (std::isnan(p.f)) return fail(YieldOutcome::NotSettled);
      if (close(p.f)) return found(x);
      if (signOf(p.f) == signOf(lo.f)) {
        lo = p;
      } else {
        hi = p;
      }
      if (hi.x - lo.x <= 0.5 * mark) {
        mark = hi.x - lo.x;
        newtonRun = 0;
      }
      const double next = newtonRun < kNewtonRunLimit ? newtonStep(p, lo.x, hi.x) : std::nan("");
      if (std::isnan(next)) {
        x = lo.x + 0.5 * (hi.x - lo.x);
        newtonRun = 0;
      } else {
        x = next;
        ++newtonRun;
      }
      if (x <= lo.x || x >= hi.x) {
        // The bracket is two neighbouring doubles: the root lies between them.
        return found(std::abs(lo.f) < std::abs(hi.f) ? lo.x : hi.x);
      }
    }
    return fail(YieldOutcome::NotSettled);
  }

  // Golden-section search for the peak of the difference between lo and hi,
  // stopping early at the first point where the price reaches the target.
  Probe peak(Probe lo, Probe hi) const {
    const double g = (std::sqrt(5.0) - 1) / 2;
    double a = lo.x, bb = hi.x;
    Probe c = probe(bb - g * (bb - a));
    Probe d = probe(a + g * (bb - a));
    for (int i = 0; i < kPeakSteps; ++i) {
      if (std::isnan(c.f) || std::isnan(d.f)) return {c.x, std::nan("")};
      if (c.f >= 0 || close(c.f)) return c;
      if (d.f >= 0 || close(d.f)) return d;
      if (c.f < d.f) {
        a = c.x;
        c = d;
        d = probe(a + g * (bb - a));
      } else {
        bb = d.x;
        d = c;
        c = probe(bb - g * (bb - a));
      }
    }
    return c.f > d.f ? c : d;
  }

 private:
  // Newton's step from p in terms of y, as x; NaN when it cannot be taken or
  // leaves the open bracket (lo, hi).
  double newtonStep(const Probe& p, double lo, double hi) const {
    if (!std::isfinite(p.f)) return std::nan("");
    const double y = std::expm1(p.x);
    if (y == 0) return std::nan("");
    const double slope = bondPriceSlope(b_, y);
    const double candidate = y - p.f / slope;
    if (!std::isfinite(candidate) || !(candidate > -1)) return std::nan("");
    const double xc = std::log1p(candidate);
    return lo < xc && xc < hi ? xc : std::nan("");
  }

  const BondTerms& b_;
  double price_;
  int maxSteps_;
  int steps_ = 0;
};

}  // namespace

YieldSearch solveBondYield(const BondTerms& b, double price, int maxSteps) {
  Search s(b, price, maxSteps);
  const double n = static_cast<double>(b.coupons);
  const Probe lo = s.probe(std::max(-kGrowthLogSpan / n, kLowestLogRate));
  const Probe hi = s.probe(kGrowthLogSpan);
  if (std::isnan(lo.f) || std::isnan(hi.f) || !(price > 0)) return s.fail(YieldOutcome::NotSettled);
  if (s.close(lo.f)) return s.found(lo.x);
  if (s.close(hi.f)) return s.found(hi.x);

  const double y0 = yieldStartValue(b, price);
  const double start = std::isnan(y0) ? std::nan("") : std::log1p(y0);

  if (signOf(lo.f) != signOf(hi.f)) return s.refine(lo, hi, start);
  // The price at the top of the range still exceeds the target.
  if (lo.f > 0) return s.fail(YieldOutcome::TooLarge);

  // Below the target at both ends: the price has one peak in between, and
  // a yield exists only when the peak reaches the target.
  const Probe top = s.peak(lo, hi);
  if (std::isnan(top.f)) return s.fail(YieldOutcome::NotSettled);
  if (s.close(top.f)) return s.found(top.x);
  if (top.f < 0) {
    // The price still rises without bound toward -100% when the last
    // payment (coupon plus maturation value) outweighs: the yield lies below
    // the searched range. Otherwise no yield gives the price.
    const double last = b.coupon + b.face;
    const bool unbounded = last > 0 || (last == 0 && b.coupon > 0 && b.coupons >= 2);
    return s.fail(unbounded ? YieldOutcome::NearMinus100 : YieldOutcome::NoYield);
  }
  const YieldSearch low = s.refine(lo, top, start);
  const YieldSearch high = s.refine(top, hi, start);
  if (low.outcome != YieldOutcome::Found) return high;
  if (high.outcome != YieldOutcome::Found) return low;
  if (std::isnan(start)) return high;
  const double dLow = std::abs(std::log1p(low.y) - start);
  const double dHigh = std::abs(std::log1p(high.y) - start);
  YieldSearch pick = dLow <= dHigh ? low : high;
  pick.steps = high.steps;
  return pick;
}
