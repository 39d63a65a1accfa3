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

// Lowest monthly rate searched: (1 - 0.95)^12 - 1 still shows as an annual
// rate above -100% once multiplied by 100.
constexpr double kLowestMonthlyRate = -0.95;
// Highest monthly rate searched: its annual percentage is still a number.
constexpr double kHighestMonthlyRate = 1e24;

// The annual percentage of a monthly rate x from ln(1 + x): 100 ((1 + x)^12
// - 1), rounded once.
double annualPercent(long double logGrowth) { return static_cast<double>(100 * std::expm1(12 * logGrowth)); }

// The plan's search over the estimates (rates, or offsets) `at` values, each
// once (a LastValue), and whose ln(1 + rate) `logGrowth` gives, above
// `lowest`: the gap between value and target, the Newton step and the stop
// test, the gap and the step formed in long double and rounded once.
template <typename ValueAt>
BracketedSearch searchOf(const PlanRate& p, const ValueAt& at, const std::function<long double(double)>& logGrowth,
                         double lowest) {
  return {.value = [&p, &at](double x) { return static_cast<double>(at(x) - p.target); },
          .next = [&p, &at, logGrowth](double x) { return newtonStep(x, at(x), p.slope(logGrowth(x)), p.target); },
          .accepted = [&p, &at](double x, double) { return std::abs(at(x) - p.target) <= p.tolerance * p.target; },
          .domain = {lowest, kHighestMonthlyRate}};
}

}  // namespace

std::optional<Refusal> planRefusal(Int64 solved, double years, double typedYears, const std::array<double, 4>& values,
                                   const std::array<PlanBoxCheck, 4>& checks) {
  if (solved != 0) {
    if (auto r = refuseNotFinite(1, typedYears)) return r;
    if (years < 0) return Refusal{1, "The planning horizon cannot be negative!"};
    if (years < 1) return Refusal{1, "Please plan over a horizon of at least one year."};
    if (typedYears > std::floor(typedYears)) {
      return Refusal{1, "Please choose an integer (whole) number for the horizon."};
    }
  }
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const Int64 box = static_cast<Int64>(i) + 2;
    const PlanBoxCheck& c = checks[i];
    if (box == solved + 1) continue;
    if (auto r = c.rate ? rateRefusal(box, values[i], c.message) : positiveRefusal(box, values[i], c.message)) return r;
  }
  return std::nullopt;
}

Outcome<double> planAmount(double amount, Int64 refuseBox, const std::string& message) {
  if (!std::isfinite(amount) || !(amount > 0)) return Refusal{refuseBox, message};
  return amount;
}

Outcome<double> solvePlanRate(const PlanRate& p, Int64 refuseBox) {
  // The calculator's own steps are taken in each estimate's offset from its
  // first estimate: the rate is that estimate (the other rate, to its last
  // digit, not a double near it) plus the offset. Its first steps move the
  // rate by 1e-9 of itself, and each step about doubles the last: held as a
  // double, such a rate would keep only 7 digits of its move, and the steps
  // would carry that error (times 2 a step) to the rate found. The bracketed
  // search, where they give up, runs in the rate itself, a double.
  const long double startGrowth = std::exp(p.startLog);
  const auto offsetLog = [&p, startGrowth](double offset) {
    return p.startLog + std::log1p(static_cast<long double>(offset) / startGrowth);
  };
  const auto rateLog = [](double x) { return std::log1p(static_cast<long double>(x)); };
  const LastValue atOffset([&p, offsetLog](double x) { return p.value(offsetLog(x)); });
  const LastValue atRate([&p, rateLog](double x) { return p.value(rateLog(x)); });
  const BracketedSearch inRate = searchOf(p, atRate, rateLog, -1);
  // The own steps go on as long as they stay above -100% (a logarithm that
  // is a number), and their rate counts when it is no lower than the range
  // searched in a bracket.
  const BracketedSearch own = searchOf(p, atOffset, offsetLog, -std::numeric_limits<double>::infinity());
  const double start = static_cast<double>(std::expm1(p.startLog));

  // How the refusal ends when no rate is found; the bracketing changes it
  // where it shows that the rate lies out of reach.
  const char* notFound = " could not be found for this wealth.";
  const char* const tooLarge = " needed is too large to compute.";
  const auto bracket = [&inRate, &p, start, &notFound, tooLarge]() -> Bracketing {
    const double lo = kLowestMonthlyRate;
    const double atLo = inRate.value(lo);
    if (std::isnan(atLo)) return {};
    if (atLo == 0) return {.root = lo};
    // The value at the bottom of the range already exceeds the target (or
    // falls short of it, for a falling value): the rate lies lower still.
    if ((atLo > 0) == p.increasing) {
      notFound = " needed is too close to -100% to compute.";
      return {};
    }
    const double from = std::clamp(start, lo, kHighestMonthlyRate);
    const double step = std::max(0.01, std::abs(from));
    double hi = 0;
    const double atStart = inRate.value(from);
    if (std::isnan(atStart)) return {};
    if (from > lo && (atStart > 0) != (atLo > 0)) {
      // The root lies below the start: any point above it closes the bracket.
      hi = std::min(from + step, kHighestMonthlyRate);
    } else {
      hi = findUpperBracket(inRate.value, from, step, kHighestMonthlyRate);
      if (std::isnan(hi)) {
        notFound = tooLarge;
        return {};
      }
    }
    return {.brackets = {{lo, hi}}, .start = from, .search = &inRate};
  };
  const RootSolved r = solveRoot(own, 0, bracket,
                                 {.ownSteps = kRateSearchSteps,
                                  .keepOwn = [&offsetLog](double offset) {
                                    return std::expm1(offsetLog(offset)) >= kLowestMonthlyRate;
                                  },
                                  .bracketed = {.maxSteps = kRateSearchSteps}});
  if (!r.found) return Refusal{refuseBox, "The " + p.name + notFound};
  const double annual = annualPercent(r.stage == RootStage::Own ? offsetLog(r.x) : rateLog(r.x));
  if (!std::isfinite(annual)) return Refusal{refuseBox, "The " + p.name + tooLarge};
  return annual;
}
