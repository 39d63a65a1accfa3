#include "calc/planning/accumulating_results.h"

#include <cmath>
#include <optional>

#include "calc/planning/accumulating_math.h"
#include "calc/planning/planning_solve.h"
#include "core/typed_value.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kSolveHorizon = 0;
constexpr Int64 kSolveSaving = 1;
constexpr Int64 kSolveGrowth = 2;
constexpr Int64 kSolveReturn = 3;
constexpr Int64 kSolveWealth = 4;

constexpr Int64 kHorizonBox = 1;
constexpr Int64 kSavingBox = 2;
constexpr Int64 kGrowthBox = 3;
constexpr Int64 kReturnBox = 4;
constexpr Int64 kWealthBox = 5;

// The solve stops when the plan's wealth is within this share of the target.
constexpr double kWealthTolerance = 0.001;

std::optional<Refusal> checkEntries(const SavingPlan& e) {
  const Int64 solved = e.solved + 1;
  if (solved != kHorizonBox) {
    if (auto r = horizonRefusal(kHorizonBox, e.years, e.years)) return r;
  }
  if (solved != kSavingBox) {
    if (auto r = positiveRefusal(kSavingBox, e.saving, "You won't accumulate wealth unless your savings are positive.")) {
      return r;
    }
  }
  if (solved != kGrowthBox) {
    if (auto r = rateRefusal(kGrowthBox, e.growthPercent, "Please choose a growth rate larger than -100%.")) return r;
  }
  if (solved != kReturnBox) {
    if (auto r = rateRefusal(kReturnBox, e.returnPercent, "Please choose a rate of return larger than -100%.")) return r;
  }
  if (solved != kWealthBox) {
    return positiveRefusal(kWealthBox, e.wealth, "Please choose a positive value for wealth at the end of the horizon.");
  }
  return std::nullopt;
}

// The horizon in years: whole months / 12.
Outcome<double> solveHorizon(const SavingPlan& e, const PlanRates& rates) {
  const MonthCount c = monthsToReach(typedValue(e.wealth), typedValue(e.saving), rates);
  if (c.outcome == MonthCount::Unreachable) {
    return Refusal{kWealthBox, "This wealth is never reached with this saving, growth rate and return."};
  }
  if (c.outcome == MonthCount::TooLong) {
    return Refusal{kWealthBox, "Reaching this wealth would take more than 9,999,999,999 years."};
  }
  return static_cast<double>(c.months) / 12;
}

Outcome<double> solveGrowth(const SavingPlan& e, const PlanRates& rates, long double n) {
  const long double saving = typedValue(e.saving), target = typedValue(e.wealth);
  // As the growth rate falls toward -100% the wealth falls toward the last
  // month's return on the first deposit alone, saving (1 + r)^N.
  if (!(target > saving * std::exp(n * rates.lr))) {
    return Refusal{kWealthBox, "No growth rate of saving above -100% gives this wealth."};
  }
  return solvePlanRate(
      {.value = [=](long double lg) {
         return saving * std::exp(logAccumulationFactor(withMonthlyGrowth(rates, lg), n));
       },
       .slope = [=](long double lg) { return saving * accumulationSlopeInGrowth(withMonthlyGrowth(rates, lg), n); },
       .target = target,
       .tolerance = kWealthTolerance,
       .startLog = rates.lr,
       .name = "growth rate of saving"},
      kWealthBox);
}

Outcome<double> solveReturn(const SavingPlan& e, const PlanRates& rates, long double n) {
  const long double saving = typedValue(e.saving), target = typedValue(e.wealth);
  // As the return falls toward -100% the wealth falls toward 0: a rate
  // always exists, though perhaps beyond the range searched.
  return solvePlanRate(
      {.value = [=](long double lr) {
         return saving * std::exp(logAccumulationFactor(withMonthlyReturn(rates, lr), n));
       },
       .slope = [=](long double lr) { return saving * accumulationSlopeInReturn(withMonthlyReturn(rates, lr), n); },
       .target = target,
       .tolerance = kWealthTolerance,
       .startLog = rates.lg,
       .name = "rate of return"},
      kWealthBox);
}

// The plan's quantities in box order.
constexpr double SavingPlan::* kBoxField[5] = {&SavingPlan::years, &SavingPlan::saving, &SavingPlan::growthPercent,
                                               &SavingPlan::returnPercent, &SavingPlan::wealth};

}  // namespace

SavingPlan accumulatingEntries(const MainWindow& w) {
  return {.solved = w.gChoice,
          .years = w.gBoxVal(kHorizonBox),
          .saving = w.gBoxVal(kSavingBox),
          .growthPercent = w.gBoxVal(kGrowthBox),
          .returnPercent = w.gBoxVal(kReturnBox),
          .wealth = w.gBoxVal(kWealthBox)};
}

Outcome<SavingPlan> solveSavingPlan(const SavingPlan& entries) {
  if (std::optional<Refusal> refusal = checkEntries(entries)) return *refusal;
  SavingPlan p = entries;
  if (p.solved < kSolveHorizon || p.solved > kSolveWealth) return p;

  // The solved rate's box is not read: its rate is set by the search.
  const PlanRates rates = typedPlanRates(p.solved == kSolveReturn ? 0.0 : p.returnPercent,
                                         p.solved == kSolveGrowth ? 0.0 : p.growthPercent);
  const long double n = 12 * typedValue(p.years);
  const Outcome<double> value = [&]() -> Outcome<double> {
    switch (p.solved) {
      case kSolveWealth:
        // The factor and the amount in long double, rounded once.
        return planAmount(static_cast<double>(typedValue(p.saving) * std::exp(logAccumulationFactor(rates, n))),
                          kHorizonBox, "The wealth at the end of this horizon is too small or too large to compute.");
      case kSolveSaving:
        return planAmount(static_cast<double>(typedValue(p.wealth) * std::exp(-logAccumulationFactor(rates, n))),
                          kHorizonBox, "The monthly saving for this horizon is too small or too large to compute.");
      case kSolveHorizon:
        return solveHorizon(p, rates);
      case kSolveGrowth:
        return solveGrowth(p, rates, n);
      default:
        return solveReturn(p, rates, n);
    }
  }();
  if (value.refused()) return value.refusal();
  p.*kBoxField[p.solved] = value.result();
  return p;
}
