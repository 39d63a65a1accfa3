#include "calc/bonds/bond_yield.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/common/bracketed_root.h"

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

// d(price)/dy at the periodic rate y (y != 0, y > -1); not finite where the
// slope cannot be formed, which the search takes as "bisect instead".
double bondPriceSlope(const BondTerms& b, double y) {
  const double n = static_cast<double>(b.coupons);
  const double x = std::log1p(y);
  const double c = b.coupon;
  // n (C/y - F) / (1+y)^(n+1) - (C/y^2) (1 - (1+y)^-n)
  return n * (c / y - b.face) * std::exp(-(n + 1) * x) + (c / (y * y)) * std::expm1(-n * x);
}

class Search {
 public:
  Search(const BondTerms& b, double price) : b_(b), payments_(typedPayments(b)), price_(price) {}

  // The price at x less the target price.
  double difference(double x) const { return static_cast<double>(bondValue(payments_, x)) - price_; }
  bool close(double f) const { return std::abs(f) <= 1e-6 * price_; }

  // Newton's own steps over y, with the price taken as it stands: they reach
  // the price within 1e-6 of it while every iterate stays above -100% and
  // away from 0, where the price formula holds, and every price stays a
  // number.
  BracketedSearch overYield() const {
    return {.value = [this](double y) { return bondPrice(payments_, y) - price_; },
            .next =
                [this](double y) {
                  if (y == 0) return std::nan("");
                  return y - (bondPrice(payments_, y) - price_) / bondPriceSlope(b_, y);
                },
            .accepted = [this](double, double f) { return close(f); },
            .domain = {-1, std::numeric_limits<double>::infinity()}};
  }

  // The same root over x: Newton's steps while they stay inside a bracket,
  // bisection otherwise.
  BracketedSearch overLogRate() const {
    return {.value = [this](double x) { return difference(x); },
            .next = [this](double x) { return newtonStep(x); },
            .accepted = [this](double, double f) { return close(f); }};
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
  BondPayments payments_;
  double price_;
};

}  // namespace

YieldSearch solveBondYield(const BondTerms& b, double price, int maxSteps) {
  const Search s(b, price);
  const BracketedSearch overYield = s.overYield();
  const BracketedSearch overLogRate = s.overLogRate();
  const double y0 = yieldStartValue(b, price);
  // Set when the bracketing shows that no yield can be reported.
  YieldOutcome failure = YieldOutcome::NotSettled;

  // Over x = ln(1 + y), across every rate at which a price is still a double.
  const auto bracket = [&]() -> Bracketing {
    const double n = static_cast<double>(b.coupons);
    const double lo = std::max(-kGrowthLogSpan / n, kLowestLogRate);
    const double hi = kGrowthLogSpan;
    const double fLo = s.difference(lo);
    const double fHi = s.difference(hi);
    if (std::isnan(fLo) || std::isnan(fHi) || !(price > 0)) return {};
    if (s.close(fLo)) return {.root = lo};
    if (s.close(fHi)) return {.root = hi};

    Bracketing answer{.start = std::isnan(y0) ? std::nan("") : std::log1p(y0),
                     .fallbackStart = kFallbackStart,
                     .search = &overLogRate};
    if (signOf(fLo) != signOf(fHi)) {
      answer.brackets = {{lo, hi}};
      return answer;
    }
    // The price at the top of the range still exceeds the target.
    if (fLo > 0) {
      failure = YieldOutcome::TooLarge;
      return {};
    }
    // Below the target at both ends: the price has one peak in between, and
    // a yield exists only when the peak reaches the target. The search for
    // it ends at the first point found where the price reaches the target.
    const PeakPoint top = goldenSectionMax([&s](double x) { return s.difference(x); }, lo, hi,
                                           [&s](double f) { return f >= 0 || s.close(f); });
    if (std::isnan(top.fx)) return {};
    if (s.close(top.fx)) return {.root = top.x};
    if (top.fx < 0) {
      // The price still rises without bound toward -100% when the last
      // payment (coupon plus maturation value) outweighs: the yield lies
      // below the searched range. Otherwise no yield gives the price.
      const double last = b.coupon + b.face;
      const bool unbounded = last > 0 || (last == 0 && b.coupon > 0 && b.coupons >= 2);
      failure = unbounded ? YieldOutcome::NearMinus100 : YieldOutcome::NoYield;
      return {};
    }
    // A yield on either side of the peak: the one nearer the start.
    answer.brackets = {{lo, top.x}, {top.x, hi}};
    return answer;
  };

  // Newton's own steps from the usual start value, when there is one and the
  // price is positive; a yield of 0 itself is left to the bracket. All the
  // searches of a bond share one step bound, and Newton's steps inside a
  // bracket bisect after a run that leaves it wider than half of what it was.
  const RootSolved root = solveRoot(overYield, price > 0 ? y0 : std::nan(""), bracket,
                                    {.ownSteps = kOwnYieldSteps,
                                     .keepOwn = [](double y) { return y != 0; },
                                     .bracketed = {.maxSteps = maxSteps, .maxOwnRun = kNewtonRunLimit, .upperOnTie = true},
                                     .totalSteps = maxSteps});
  if (!root.found) return {failure, 0, root.steps};
  if (root.stage == RootStage::Own) {
    return {YieldOutcome::Found, root.x, root.steps, std::log1p(static_cast<long double>(root.x))};
  }
  return {YieldOutcome::Found, std::expm1(root.x), root.steps, root.x};
}
