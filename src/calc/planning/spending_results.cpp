#include "calc/planning/spending_results.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/common/rate_fixer.h"
#include "calc/planning/planning_solve.h"
#include "calc/planning/spending_math.h"
#include "core/numeric.h"
#include "core/typed_value.h"

namespace {

constexpr Int64 kHorizonBox = 1;
constexpr Int64 kWealthBox = 2;
constexpr Int64 kReturnBox = 3;
constexpr Int64 kSpendingBox = 5;

// The rate solves stop when the wealth needed is within this share of the
// wealth typed.
constexpr double kWealthTolerance = 0.0001;
// The longest horizon solved: the most the horizon box holds.
constexpr double kMostYears = 9999999999.0;

// The checks in box order: `e` holds the horizon truncated, `typedYears` the
// horizon as typed.
std::optional<Refusal> checkEntries(const SpendingPlan& e, double typedYears) {
  return planRefusal(e.solved, e.years, typedYears, {e.wealth, e.returnPercent, e.growthPercent, e.spending},
                     {{{false, "Please choose a positive value for current wealth."},
                       {true, "Please choose a rate of return larger than -100%."},
                       {true, "Please choose a spending growth rate larger than -100%."},
                       {false, "Please choose a positive value for monthly spending."}}});
}

// The horizon in whole years.
Outcome<double> solveHorizon(const SpendingPlan& e, long double x) {
  // The spendings are counted in money: one that the wealth misses by less
  // than half a cent is paid.
  const double months = monthsCovered(typedValue(e.wealth), typedValue(e.spending), x, 12 * (kMostYears + 1));
  if (std::isnan(months)) return Refusal{kWealthBox, "The earnings on this wealth pay for this spending for ever."};
  const double years = std::trunc(months / 12);
  if (!(years <= kMostYears)) return Refusal{kWealthBox, "This wealth lasts more than 9,999,999,999 years."};
  return years;
}

// The return (`forReturn`) or the spending growth solved for the other
// rate as typed, whose monthly log is `otherLog`.
Outcome<double> solveRate(const SpendingPlan& e, bool forReturn, long double otherLog, long double n) {
  const std::string name = forReturn ? "rate of return" : "spending growth rate";
  // Both rates move the wealth needed between one month's spending (the
  // first, paid today) and infinity, so a rate exists only for more wealth
  // than that.
  if (!(e.wealth > e.spending)) return Refusal{kWealthBox, "No " + name + " above -100% fits a wealth this small."};
  const long double spending = typedValue(e.spending), target = typedValue(e.wealth);
  // x = ln(1 + g) - ln(1 + r) with the rate solved, whose log is l.
  const auto ratio = [=](long double l) { return forReturn ? otherLog - l : l - otherLog; };
  // With S = spending dA/dq, the wealth needed moves by -S (1 + g) / (1 + r)^2
  // = -S q / (1 + r) with the return, falling as it rises, and by
  // S / (1 + r) with the growth.
  return solvePlanRate({.value = [=](long double l) { return spending * spendingFactor(ratio(l), n); },
                        .slope = [=](long double l) {
                          const long double x = ratio(l);
                          const long double dq = forReturn ? -std::exp(x - l) : std::exp(-otherLog);
                          return spending * dq * spendingFactorSlope(x, n);
                        },
                        .target = target,
                        .tolerance = kWealthTolerance,
                        .increasing = !forReturn,
                        .startLog = otherLog,
                        .name = name},
                       kWealthBox);
}

}  // namespace

Outcome<SpendingPlan> solveSpendingPlan(const SpendingPlan& entries) {
  SpendingPlan p = entries;
  // The horizon used is the typed one truncated to whole years, kept a
  // double: every double from 2^53 up is whole already, and a count would
  // stop at 9.2e18 years however many were typed.
  const Int64 solvedBox = p.solved + 1;
  if (solvedBox != kHorizonBox) p.years = std::trunc(entries.years);
  if (std::optional<Refusal> refusal = checkEntries(p, entries.years)) return *refusal;
  if (solvedBox < kHorizonBox || solvedBox > kSpendingBox) return p;

  const long double n = 12 * typedValue(p.years);
  // The factor and the amount in long double, rounded once, from x formed
  // without the cancellation of the two rates' logarithms (exactly 0 when
  // they are equal). The solved rate's box is not read.
  auto x = [&p] { return logRatioOfRates(p.growthPercent, p.returnPercent) / 12; };
  const Outcome<double> value = [&]() -> Outcome<double> {
    switch (solvedBox) {
      case kHorizonBox:
        return solveHorizon(p, x());
      case kWealthBox:
        return planAmount(static_cast<double>(typedValue(p.spending) * spendingFactor(x(), n)), kHorizonBox,
                          "The wealth needed for this horizon is too large to compute.");
      case kSpendingBox:
        return planAmount(static_cast<double>(typedValue(p.wealth) / spendingFactor(x(), n)), kHorizonBox,
                          "The monthly spending for this horizon is too small or too large to compute.");
      case kReturnBox:
        return solveRate(p, true, annualLogFactor(p.growthPercent) / 12, n);
      default:
        return solveRate(p, false, annualLogFactor(p.returnPercent) / 12, n);
    }
  }();
  if (value.refused()) return value.refusal();
  p.*SpendingPlan::kBoxes[static_cast<std::size_t>(p.solved)] = value.result();
  return p;
}
