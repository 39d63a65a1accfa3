#include "calc/planning/spending_results.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/common/rate_fixer.h"
#include "calc/planning/planning_solve.h"
#include "calc/planning/spending_math.h"
#include "core/numeric.h"
#include "core/typed_value.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kSolveHorizon = 0;
constexpr Int64 kSolveWealth = 1;
constexpr Int64 kSolveReturn = 2;
constexpr Int64 kSolveGrowth = 3;
constexpr Int64 kSolveSpending = 4;

constexpr Int64 kHorizonBox = 1;
constexpr Int64 kWealthBox = 2;
constexpr Int64 kReturnBox = 3;
constexpr Int64 kGrowthBox = 4;
constexpr Int64 kSpendingBox = 5;

// The rate solves stop when the wealth needed is within this share of the
// wealth typed.
constexpr double kWealthTolerance = 0.0001;
// The longest horizon solved: the most the horizon box holds.
constexpr double kMostYears = 9999999999.0;

// The checks in box order: `e` holds the horizon truncated, `typedYears` the
// horizon as typed.
std::optional<Refusal> checkEntries(const SpendingPlan& e, double typedYears) {
  const Int64 solved = e.solved + 1;
  if (solved != kHorizonBox) {
    if (auto r = horizonRefusal(kHorizonBox, e.years, typedYears)) return r;
  }
  if (solved != kWealthBox) {
    if (auto r = positiveRefusal(kWealthBox, e.wealth, "Please choose a positive value for current wealth.")) return r;
  }
  if (solved != kReturnBox) {
    if (auto r = rateRefusal(kReturnBox, e.returnPercent, "Please choose a rate of return larger than -100%.")) return r;
  }
  if (solved != kGrowthBox) {
    if (auto r = rateRefusal(kGrowthBox, e.growthPercent, "Please choose a spending growth rate larger than -100%.")) {
      return r;
    }
  }
  if (solved != kSpendingBox) {
    return positiveRefusal(kSpendingBox, e.spending, "Please choose a positive value for monthly spending.");
  }
  return std::nullopt;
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

// Both rates move the wealth needed between one month's spending (the
// first, paid today) and infinity, so a rate exists only for more wealth
// than that.
std::optional<Refusal> notMoreThanOneMonth(const SpendingPlan& e, const std::string& name) {
  if (e.wealth > e.spending) return std::nullopt;
  return Refusal{kWealthBox, "No " + name + " above -100% fits a wealth this small."};
}

// The return solved for the typed spending growth, whose monthly log is
// `logGrowth`.
Outcome<double> solveReturn(const SpendingPlan& e, long double logGrowth, long double n) {
  if (auto refusal = notMoreThanOneMonth(e, "rate of return")) return *refusal;
  const long double spending = typedValue(e.spending), target = typedValue(e.wealth);
  // The wealth needed falls as the return rises: the slope is negative, and
  // the Newton step r + (V - T) / S with S = -slope, where
  // S = spending (1 + g) / (1 + r)^2 dA/dq and (1 + g) / (1 + r) = q.
  return solvePlanRate({.value = [=](long double lr) {
                          return spending * spendingFactor(spendingLogRatio(lr, logGrowth), n);
                        },
                        .slope = [=](long double lr) {
                          const long double x = spendingLogRatio(lr, logGrowth);
                          return -(spending * std::exp(x - lr) * spendingFactorSlope(x, n));
                        },
                        .target = target,
                        .tolerance = kWealthTolerance,
                        .increasing = false,
                        .startLog = logGrowth,
                        .name = "rate of return"},
                       kWealthBox);
}

// The spending growth solved for the typed return, whose monthly log is
// `logReturn`.
Outcome<double> solveGrowth(const SpendingPlan& e, long double logReturn, long double n) {
  if (auto refusal = notMoreThanOneMonth(e, "spending growth rate")) return *refusal;
  const long double spending = typedValue(e.spending), target = typedValue(e.wealth);
  return solvePlanRate({.value = [=](long double lg) {
                          return spending * spendingFactor(spendingLogRatio(logReturn, lg), n);
                        },
                        .slope = [=](long double lg) {
                          const long double x = spendingLogRatio(logReturn, lg);
                          return spending * std::exp(-logReturn) * spendingFactorSlope(x, n);
                        },
                        .target = target,
                        .tolerance = kWealthTolerance,
                        .startLog = logReturn,
                        .name = "spending growth rate"},
                       kWealthBox);
}

// The plan's quantities in box order.
constexpr double SpendingPlan::* kBoxField[5] = {&SpendingPlan::years, &SpendingPlan::wealth,
                                                 &SpendingPlan::returnPercent, &SpendingPlan::growthPercent,
                                                 &SpendingPlan::spending};

}  // namespace

SpendingPlan spendingEntries(const MainWindow& w) {
  return {.solved = w.gChoice,
          .years = w.gBoxVal(kHorizonBox),
          .wealth = w.gBoxVal(kWealthBox),
          .returnPercent = w.gBoxVal(kReturnBox),
          .growthPercent = w.gBoxVal(kGrowthBox),
          .spending = w.gBoxVal(kSpendingBox)};
}

Outcome<SpendingPlan> solveSpendingPlan(const SpendingPlan& entries) {
  SpendingPlan p = entries;
  // The horizon used is the typed one truncated to whole years, kept a
  // double: every double from 2^53 up is whole already, and a count would
  // stop at 9.2e18 years however many were typed.
  if (p.solved != kSolveHorizon) p.years = std::trunc(entries.years);
  if (std::optional<Refusal> refusal = checkEntries(p, entries.years)) return *refusal;
  if (p.solved < kSolveHorizon || p.solved > kSolveSpending) return p;

  const long double n = 12 * typedValue(p.years);
  // The factor and the amount in long double, rounded once. The solved
  // rate's box is not read.
  auto x = [&p] { return typedSpendingLogRatio(p.returnPercent, p.growthPercent); };
  const Outcome<double> value = [&]() -> Outcome<double> {
    switch (p.solved) {
      case kSolveHorizon:
        return solveHorizon(p, x());
      case kSolveWealth:
        return planAmount(static_cast<double>(typedValue(p.spending) * spendingFactor(x(), n)), kHorizonBox,
                          "The wealth needed for this horizon is too large to compute.");
      case kSolveSpending:
        return planAmount(static_cast<double>(typedValue(p.wealth) / spendingFactor(x(), n)), kHorizonBox,
                          "The monthly spending for this horizon is too small or too large to compute.");
      case kSolveReturn:
        return solveReturn(p, annualLogFactor(p.growthPercent) / 12, n);
      case kSolveGrowth:
      default:
        return solveGrowth(p, annualLogFactor(p.returnPercent) / 12, n);
    }
  }();
  if (value.refused()) return value.refusal();
  p.*kBoxField[p.solved] = value.result();
  return p;
}
