#include "calc/planning/planning_solve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/common/bracketed_root.h"

namespace {

// Newton's method from above on a value as steep as (1 + x)^N, N up to
// 1.2e11, lowers the value's logarithm by about one a step: up to some 710
// steps from the largest double down to the target, and as many halvings
// again across the bracket where the steps leave it. The calculator's own
// steps and the bracketed search each have this budget; every step is a few
// closed forms, so even both budgets stay well below a millisecond.
constexpr int kRateSearchSteps = 2000;

// The annual percentage of a monthly rate x from ln(1 + x): 100 ((1 + x)^12
// - 1), rounded once.
double annualPercent(long double logGrowth) { return static_cast<double>(100 * std::expm1(12 * logGrowth)); }

// The plan's steps over the estimates (rates, or offsets) `at` values, each
// once (a LastValue), and whose ln(1 + rate) `logGrowth` gives: the gap and
// the step formed in long double and rounded once.
template <typename ValueAt>
RateSteps stepsOf(const PlanRate& p, const ValueAt& at, const std::function<long double(double)>& logGrowth) {
  return {.gap = [&p, &at](double x) { return static_cast<double>(at(x) - p.target); },
          .next = [&p, &at, logGrowth](double x) { return newtonStep(x, at(x), p.slope(logGrowth(x)), p.target); },
          .closeEnough = [&p, &at](double x, double) { return std::abs(at(x) - p.target) <= p.tolerance * p.target; },
          .logGrowth = logGrowth};
}

}  // namespace

MonthlyRate solveMonthlyRate(const MonthlyRateSearch& s) {
  const BracketedSearch search{.value = s.inRate.gap,
                               .next = s.inRate.next,
                               .accepted = s.inRate.closeEnough,
                               .domain = {-1, kHighestMonthlyRate}};
  // Set when the bracketing shows where the rate lies out of reach.
  RateOutcome beyond = RateOutcome::NotSettled;
  const auto bracket = [&s, &beyond]() -> Bracketing {
    const double lo = kLowestMonthlyRate;
    const double atLo = s.inRate.gap(lo);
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
    const double atStart = s.inRate.gap(start);
    if (std::isnan(atStart)) return {};
    if (start > lo && (atStart > 0) != (atLo > 0)) {
      // The root lies below the start: any point above it closes the bracket.
      hi = std::min(start + step, kHighestMonthlyRate);
    } else {
      hi = findUpperBracket(s.inRate.gap, start, step, kHighestMonthlyRate);
      if (std::isnan(hi)) {
        beyond = RateOutcome::TooLarge;
        return {};
      }
    }
    return {.brackets = {{lo, hi}}, .start = start};
  };
  // The calculator's own steps, in the offset, as long as they stay above
  // -100% (a logarithm that is a number), and their rate when it is no lower
  // than the range searched in a bracket.
  const BracketedSearch own{.value = s.own.gap,
                            .next = s.own.next,
                            .accepted = s.own.closeEnough,
                            .domain = {-std::numeric_limits<double>::infinity(), kHighestMonthlyRate}};
  const auto bracketInRate = [&bracket, &search]() {
    Bracketing b = bracket();
    b.search = &search;
    return b;
  };
  const RootSolved r =
      solveRoot(own, 0, bracketInRate,
                {.ownSteps = kRateSearchSteps,
                 .keepOwn = [&s](double offset) { return std::expm1(s.own.logGrowth(offset)) >= kLowestMonthlyRate; },
                 .bracketed = {.maxSteps = kRateSearchSteps}});
  if (!r.found) return {beyond, 0};
  return {RateOutcome::Found, (r.stage == RootStage::Own ? s.own : s.inRate).logGrowth(r.x)};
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
  // The own steps in the offset from the first estimate, ln(1 + x) of the
  // rate there formed from the first estimate's own; the bracketed search
  // in the rate, a double.
  const long double startGrowth = std::exp(p.startLog);
  const auto offsetLog = [&p, startGrowth](double offset) {
    return p.startLog + std::log1p(static_cast<long double>(offset) / startGrowth);
  };
  const auto rateLog = [](double x) { return std::log1p(static_cast<long double>(x)); };
  const LastValue atOffset([&p, offsetLog](double x) { return p.value(offsetLog(x)); });
  const LastValue atRate([&p, rateLog](double x) { return p.value(rateLog(x)); });
  const MonthlyRate rate = solveMonthlyRate({.inRate = stepsOf(p, atRate, rateLog),
                                             .own = stepsOf(p, atOffset, offsetLog),
                                             .increasing = p.increasing,
                                             .start = static_cast<double>(std::expm1(p.startLog))});
  const std::string& name = p.name;
  const Refusal tooLarge{refuseBox, "The " + name + " needed is too large to compute."};
  if (rate.outcome == RateOutcome::NearMinus100) {
    return Refusal{refuseBox, "The " + name + " needed is too close to -100% to compute."};
  }
  if (rate.outcome == RateOutcome::TooLarge) return tooLarge;
  if (rate.outcome != RateOutcome::Found) {
    return Refusal{refuseBox, "The " + name + " could not be found for this wealth."};
  }
  const double annual = annualPercent(rate.logGrowth);
  if (!std::isfinite(annual)) return tooLarge;
  return annual;
}
