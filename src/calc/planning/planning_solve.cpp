#include "calc/planning/planning_solve.h"

#include <algorithm>
#include <cmath>

#include "calc/common/bracketed_root.h"

namespace {

// Newton's method from above on a value as steep as (1 + x)^N, N up to
// 1.2e11, lowers the value's logarithm by about one a step: up to some 710
// steps from the largest double down to the target, and as many halvings
// again across the bracket where the steps leave it. The calculator's own
// steps and the bracketed search each have this budget; every step is a few
// closed forms, so even both budgets stay well below a millisecond.
constexpr int kRateSearchSteps = 2000;

// The annual percentage of a monthly rate x: 100 ((1 + x)^12 - 1), rounded
// once.
double annualPercent(double monthly) {
  return static_cast<double>(100 * std::expm1(12 * std::log1p(static_cast<long double>(monthly))));
}

// The plan's Newton step from x. Where the value or the slope lies beyond
// the range of doubles the step is the one those infinities give (none, or
// no move), so that the bracket's halving, not a walk of one step per unit
// of the value's logarithm, brings the search back into range.
double newtonStep(const PlanRate& p, double x) {
  const long double value = p.value(x), slope = p.slope(x);
  const double v = static_cast<double>(value), s = static_cast<double>(slope);
  if (!std::isfinite(v) || !std::isfinite(s)) return x - (v - static_cast<double>(p.target)) / s;
  return static_cast<double>(x - (value - p.target) / slope);
}

}  // namespace

MonthlyRate solveMonthlyRate(const MonthlyRateSearch& s) {
  const BracketedSearch search{.value = s.gap,
                               .next = s.next,
                               .accepted = s.closeEnough,
                               .domain = {-1, kHighestMonthlyRate}};
  // Set when the bracketing shows where the rate lies out of reach.
  RateOutcome beyond = RateOutcome::NotSettled;
  const auto bracket = [&s, &beyond]() -> Bracketing {
    const double lo = kLowestMonthlyRate;
    const double atLo = s.gap(lo);
    if (std::isnan(atLo)) return {};
    if (atLo == 0) return {.root = lo};
    // The value at the bottom of the range already exceeds the target (or
    // falls short of it, for a falling value): the rate lies lower still.
    if ((atLo > 0) == s.increasing) {
      beyond = RateOutcome::NearMinus100;
      return {};
    }
    const double start = std::clamp(s.start, lo, kHighestMonthlyRate);
    const double step = std::max(0.01, std::abs(start));
    double hi = 0;
    const double atStart = s.gap(start);
    if (std::isnan(atStart)) return {};
    if (start > lo && (atStart > 0) != (atLo > 0)) {
      // The root lies below the start: any point above it closes the bracket.
      hi = std::min(start + step, kHighestMonthlyRate);
    } else {
      hi = findUpperBracket(s.gap, start, step, kHighestMonthlyRate);
      if (std::isnan(hi)) {
        beyond = RateOutcome::TooLarge;
        return {};
      }
    }
    return {.brackets = {{lo, hi}}, .start = start};
  };
  // The calculator's own steps, as long as they stay above -100%, and their
  // rate when it is no lower than the range searched in a bracket.
  const RootSolved r = solveRoot(search, s.start, bracket,
                                 {.ownSteps = kRateSearchSteps,
                                  .keepOwn = [](double x) { return x >= kLowestMonthlyRate; },
                                  .bracketed = {.maxSteps = kRateSearchSteps}});
  if (!r.found) return {beyond, 0};
  return {RateOutcome::Found, r.x};
}

std::optional<Refusal> horizonRefusal(Int64 box, double whole, double typed) {
  if (auto r = refuseNotFinite(box, typed)) return r;
  if (whole < 0) return Refusal{box, "The planning horizon cannot be negative!"};
  if (whole < 1) return Refusal{box, "Please plan over a horizon of at least one year."};
  if (typed > std::floor(typed)) return Refusal{box, "Please choose an integer (whole) number for the horizon."};
  return std::nullopt;
}

std::optional<Refusal> rateRefusal(Int64 box, double percent, const std::string& message) {
  if (auto r = refuseNotFinite(box, percent)) return r;
  if (percent > -100) return std::nullopt;
  return Refusal{box, message};
}

std::optional<Refusal> positiveRefusal(Int64 box, double amount, const std::string& message) {
  if (auto r = refuseNotFinite(box, amount)) return r;
  if (amount > 0) return std::nullopt;
  return Refusal{box, message};
}

Outcome<double> planAmount(double amount, Int64 refuseBox, const std::string& message) {
  if (!std::isfinite(amount) || !(amount > 0)) return Refusal{refuseBox, message};
  return amount;
}

Outcome<double> solvePlanRate(const PlanRate& p, Int64 refuseBox) {
  // The gap and the step are formed in long double and rounded once.
  auto gap = [&p](double x) { return static_cast<double>(p.value(x) - p.target); };
  const MonthlyRate rate =
      solveMonthlyRate({.gap = gap,
                        .next = [&](double x) { return newtonStep(p, x); },
                        .closeEnough = [&](double x, double) {
                          return std::abs(p.value(x) - p.target) <= p.tolerance * p.target;
                        },
                        .increasing = p.increasing,
                        .start = p.start});
  const std::string& name = p.name;
  const Refusal tooLarge{refuseBox, "The " + name + " needed is too large to compute."};
  if (rate.outcome == RateOutcome::NearMinus100) {
    return Refusal{refuseBox, "The " + name + " needed is too close to -100% to compute."};
  }
  if (rate.outcome == RateOutcome::TooLarge) return tooLarge;
  if (rate.outcome != RateOutcome::Found) {
    return Refusal{refuseBox, "The " + name + " could not be found for this wealth."};
  }
  const double annual = annualPercent(rate.x);
  if (!std::isfinite(annual)) return tooLarge;
  return annual;
}
