#include "calc/planning/accumulating_results.h"

#include <cmath>
#include <string>

#include "calc/common/rate_fixer.h"
#include "calc/planning/accumulating_math.h"
#include "calc/planning/planning_solve.h"
#include "calc/planning/planning_series.h"
#include "flow/compute_step.h"
#include "input/boxes.h"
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

bool inputsPass(MainWindow& w) {
  const Int64 solved = w.gChoice + 1;
  if (solved != kHorizonBox && !horizonPasses(w, kHorizonBox, w.gFV, w.gFV)) return false;
  if (solved != kSavingBox &&
      !positivePasses(w, kSavingBox, w.gX, "You won't accumulate wealth unless your savings are positive.")) {
    return false;
  }
  if (solved != kGrowthBox && !ratePasses(w, kGrowthBox, w.gRR, "Please choose a growth rate larger than -100%.")) {
    return false;
  }
  if (solved != kReturnBox &&
      !ratePasses(w, kReturnBox, w.gR, "Please choose a rate of return larger than -100%.")) {
    return false;
  }
  return solved == kWealthBox ||
         positivePasses(w, kWealthBox, w.gWealth, "Please choose a positive value for wealth at the end of the horizon.");
}

void solveHorizon(MainWindow& w, double r, double g) {
  const MonthCount c = monthsToReach(w.gWealth, w.gX, r, g);
  if (c.outcome == MonthCount::Unreachable) {
    refuseEntry(w, kWealthBox, "This wealth is never reached with this saving, growth rate and return.");
    return;
  }
  if (c.outcome == MonthCount::TooLong) {
    refuseEntry(w, kWealthBox, "Reaching this wealth would take more than 9,999,999,999 years.");
    return;
  }
  w.gFV = static_cast<double>(c.months) / 12;
  writeSolvedBox(w, kHorizonBox, w.gFV);
}

void solveGrowth(MainWindow& w, double r, double n) {
  const double saving = w.gX, target = w.gWealth;
  // As the growth rate falls toward -100% the wealth falls toward the last
  // month's return on the first deposit alone, saving (1 + r)^N.
  if (!(target > saving * std::exp(n * std::log1p(r)))) {
    refuseEntry(w, kWealthBox, "No growth rate of saving above -100% gives this wealth.");
    return;
  }
  double annual = 0;
  if (!solvePlanRate(w,
                     {.value = [=](double g) { return saving * accumulationFactor(r, g, n); },
                      .slope = [=](double g) { return saving * accumulationSlopeInGrowth(r, g, n); },
                      .target = target,
                      .tolerance = kWealthTolerance,
                      .start = r,
                      .name = "growth rate of saving"},
                     kWealthBox, annual)) {
    return;
  }
  w.gRR = annual;
  writeSolvedBox(w, kGrowthBox, w.gRR);
}

void solveReturn(MainWindow& w, double g, double n) {
  const double saving = w.gX, target = w.gWealth;
  // As the return falls toward -100% the wealth falls toward 0: a rate
  // always exists, though perhaps beyond the range searched.
  double annual = 0;
  if (!solvePlanRate(w,
                     {.value = [=](double r) { return saving * accumulationFactor(r, g, n); },
                      .slope = [=](double r) { return saving * accumulationSlopeInReturn(r, g, n); },
                      .target = target,
                      .tolerance = kWealthTolerance,
                      .start = g,
                      .name = "rate of return"},
                     kWealthBox, annual)) {
    return;
  }
  w.gR = annual;
  writeSolvedBox(w, kReturnBox, w.gR);
}

}  // namespace

void accumulatingResults(MainWindow& w) {
  const Int64 solved = w.gChoice + 1;
  double* const property[6] = {nullptr, &w.gFV, &w.gX, &w.gRR, &w.gR, &w.gWealth};
  for (Int64 i = 1; i <= 5; ++i) {
    if (i != solved) *property[i] = w.gBoxVal(i);
  }
  w.gCheck = -1;
  if (!inputsPass(w)) return;

  const double g = w.gChoice == kSolveGrowth ? 0.0 : rateFixer(w.gRR, 12);
  const double r = w.gChoice == kSolveReturn ? 0.0 : rateFixer(w.gR, 12);
  const double n = 12 * w.gFV;

  switch (w.gChoice) {
    case kSolveWealth:
      acceptPlanAmount(w, w.gX * accumulationFactor(r, g, n), w.gWealth, kWealthBox, kHorizonBox,
                       "The wealth at the end of this horizon is too small or too large to compute.");
      return;
    case kSolveSaving:
      acceptPlanAmount(w, w.gWealth / accumulationFactor(r, g, n), w.gX, kSavingBox, kHorizonBox,
                       "The monthly saving for this horizon is too small or too large to compute.");
      return;
    case kSolveHorizon:
      solveHorizon(w, r, g);
      return;
    case kSolveGrowth:
      solveGrowth(w, r, n);
      return;
    case kSolveReturn:
      solveReturn(w, g, n);
      return;
    default:
      return;
  }
}
