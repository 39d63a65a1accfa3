#include "calc/planning/accumulating_results.h"

#include <cmath>
#include <optional>

#include "calc/planning/accumulating_math.h"
#include "calc/planning/planning_solve.h"
#include "core/typed_value.h"

namespace {

constexpr Int64 kHorizonBox = 1;
constexpr Int64 kSavingBox = 2;
constexpr Int64 kGrowthBox = 3;
constexpr Int64 kReturnBox = 4;
constexpr Int64 kWealthBox = 5;

// The solve stops when the plan's wealth is within this share of the target.
constexpr double kWealthTolerance = 0.001;

std::optional<Refusal> checkEntries(const SavingPlan& e) {
  return planRefusal(e.solved, e.years, e.years, {e.saving, e.growthPercent, e.returnPercent, e.wealth},
                     {{{false, "You won't accumulate wealth unless your savings are positive."},
                       {true, "Please choose a growth rate larger than -100%."},
                       {true, "Please choose a rate of return larger than -100%."},
                       {false, "Please choose a positive value for wealth at the end of the horizon."}}});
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

// The growth rate of saving (`forGrowth`) or the return solved for the
// other rate as `rates` holds it.
Outcome<double> solveRate(const SavingPlan& e, bool forGrowth, const PlanRates& rates, long double n) {
  const long double saving = typedValue(e.saving), target = typedValue(e.wealth);
  // As the growth rate falls toward -100% the wealth falls toward the last
  // month's return on the first deposit alone, saving (1 + r)^N. As the
  // return falls toward -100% the wealth falls toward 0: a rate always
  // exists, though perhaps beyond the range searched.
  if (forGrowth && !(target > saving * std::exp(n * rates.lr))) {
    return Refusal{kWealthBox, "No growth rate of saving above -100% gives this wealth."};
  }
  const auto at = [=](long double l) { return forGrowth ? withMonthlyGrowth(rates, l) : withMonthlyReturn(rates, l); };
  return solvePlanRate(
      {.value = [=](long double l) { return saving * std::exp(logAccumulationFactor(at(l), n)); },
       .slope = [=](long double l) {
         return saving * (forGrowth ? accumulationSlopeInGrowth(at(l), n) : accumulationSlopeInReturn(at(l), n));
       },
       .target = target,
       .tolerance = kWealthTolerance,
       .startLog = forGrowth ? rates.lr : rates.lg,
       .name = forGrowth ? "growth rate of saving" : "rate of return"},
      kWealthBox);
}

}  // namespace

Outcome<SavingPlan> solveSavingPlan(const SavingPlan& entries) {
  if (std::optional<Refusal> refusal = checkEntries(entries)) return *refusal;
  SavingPlan p = entries;
  const Int64 solvedBox = p.solved + 1;
  if (solvedBox < kHorizonBox || solvedBox > kWealthBox) return p;

  // The solved rate's box is not read: its rate is set by the search.
  const PlanRates rates = typedPlanRates(solvedBox == kReturnBox ? 0.0 : p.returnPercent,
                                         solvedBox == kGrowthBox ? 0.0 : p.growthPercent);
  const long double n = 12 * typedValue(p.years);
  const Outcome<double> value = [&]() -> Outcome<double> {
    switch (solvedBox) {
      case kWealthBox:
        // The factor and the amount in long double, rounded once.
        return planAmount(static_cast<double>(typedValue(p.saving) * std::exp(logAccumulationFactor(rates, n))),
                          kHorizonBox, "The wealth at the end of this horizon is too small or too large to compute.");
      case kSavingBox:
        return planAmount(static_cast<double>(typedValue(p.wealth) * std::exp(-logAccumulationFactor(rates, n))),
                          kHorizonBox, "The monthly saving for this horizon is too small or too large to compute.");
      case kHorizonBox:
        return solveHorizon(p, rates);
      default:
        return solveRate(p, solvedBox == kGrowthBox, rates, n);
    }
  }();
  if (value.refused()) return value.refusal();
  p.*SavingPlan::kBoxes[static_cast<std::size_t>(p.solved)] = value.result();
  return p;
}
