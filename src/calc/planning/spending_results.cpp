#include "calc/planning/spending_results.h"

#include <cmath>
#include <string>

#include "calc/common/rate_fixer.h"
#include "calc/planning/planning_solve.h"
#include "calc/planning/planning_series.h"
#include "calc/planning/spending_math.h"
#include "flow/compute_step.h"
#include "input/boxes.h"
#include "render/numeric.h"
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

bool inputsPass(MainWindow& w, double typedHorizon) {
  const Int64 solved = w.gChoice + 1;
  const double whole = static_cast<double>(w.gM);
  if (solved != kHorizonBox && !horizonPasses(w, kHorizonBox, whole, typedHorizon)) return false;
  if (solved != kWealthBox &&
      !positivePasses(w, kWealthBox, w.gPV, "Please choose a positive value for current wealth.")) {
    return false;
  }
  if (solved != kReturnBox && !ratePasses(w, kReturnBox, w.gR, "Please choose a rate of return larger than -100%.")) {
    return false;
  }
  if (solved != kGrowthBox &&
      !ratePasses(w, kGrowthBox, w.gRR, "Please choose a spending growth rate larger than -100%.")) {
    return false;
  }
  return solved == kSpendingBox ||
         positivePasses(w, kSpendingBox, w.gX, "Please choose a positive value for monthly spending.");
}

void solveHorizon(MainWindow& w, double r, double g) {
  // The spendings are counted in money: one that the wealth misses by less
  // than half a cent is paid.
  const double months = monthsCovered(w.gPV, w.gX, r, g, 12 * (kMostYears + 1));
  if (std::isnan(months)) {
    refuseEntry(w, kWealthBox, "The earnings on this wealth pay for this spending for ever.");
    return;
  }
  const double years = std::trunc(months / 12);
  if (!(years <= kMostYears)) {
    refuseEntry(w, kWealthBox, "This wealth lasts more than 9,999,999,999 years.");
    return;
  }
  w.gM = truncToInt64(years);
  writeSolvedBox(w, kHorizonBox, years);
}

// Both rates move the wealth needed between one month's spending (the
// first, paid today) and infinity, so a rate exists only for more wealth
// than that.
bool moreThanOneMonth(MainWindow& w, const std::string& name) {
  if (w.gPV > w.gX) return true;
  return refuseEntry(w, kWealthBox, "No " + name + " above -100% fits a wealth this small.");
}

void solveReturn(MainWindow& w, double g, double n) {
  if (!moreThanOneMonth(w, "rate of return")) return;
  const double spending = w.gX, target = w.gPV;
  // The wealth needed falls as the return rises: the slope is negative, and
  // the Newton step r + (V - T) / S with S = -slope.
  double annual = 0;
  if (!solvePlanRate(w,
                     {.value = [=](double r) { return spending * spendingFactor(r, g, n); },
                      .slope = [=](double r) {
                        return -(spending * (1 + g) / ((1 + r) * (1 + r)) * spendingFactorSlope(r, g, n));
                      },
                      .target = target,
                      .tolerance = kWealthTolerance,
                      .increasing = false,
                      .start = g,
                      .name = "rate of return"},
                     kWealthBox, annual)) {
    return;
  }
  w.gR = annual;
  writeSolvedBox(w, kReturnBox, w.gR);
}

void solveGrowth(MainWindow& w, double r, double n) {
  if (!moreThanOneMonth(w, "spending growth rate")) return;
  const double spending = w.gX, target = w.gPV;
  double annual = 0;
  if (!solvePlanRate(w,
                     {.value = [=](double g) { return spending * spendingFactor(r, g, n); },
                      .slope = [=](double g) { return spending / (1 + r) * spendingFactorSlope(r, g, n); },
                      .target = target,
                      .tolerance = kWealthTolerance,
                      .start = r,
                      .name = "spending growth rate"},
                     kWealthBox, annual)) {
    return;
  }
  w.gRR = annual;
  writeSolvedBox(w, kGrowthBox, w.gRR);
}

}  // namespace

void spendingResults(MainWindow& w) {
  const Int64 solved = w.gChoice + 1;
  const double typedHorizon = solved == kHorizonBox ? 0.0 : w.gBoxVal(kHorizonBox);
  if (solved != kHorizonBox) w.gM = truncToInt64(typedHorizon);
  if (solved != kWealthBox) w.gPV = w.gBoxVal(kWealthBox);
  if (solved != kReturnBox) w.gR = w.gBoxVal(kReturnBox);
  if (solved != kGrowthBox) w.gRR = w.gBoxVal(kGrowthBox);
  if (solved != kSpendingBox) w.gX = w.gBoxVal(kSpendingBox);
  w.gCheck = -1;
  if (!inputsPass(w, typedHorizon)) return;

  const double r = w.gChoice == kSolveReturn ? 0.0 : rateFixer(w.gR, 12);
  const double g = w.gChoice == kSolveGrowth ? 0.0 : rateFixer(w.gRR, 12);
  const double n = 12 * static_cast<double>(w.gM);

  switch (w.gChoice) {
    case kSolveHorizon:
      solveHorizon(w, r, g);
      return;
    case kSolveWealth:
      acceptPlanAmount(w, w.gX * spendingFactor(r, g, n), w.gPV, kWealthBox, kHorizonBox,
                       "The wealth needed for this horizon is too large to compute.");
      return;
    case kSolveSpending:
      acceptPlanAmount(w, w.gPV / spendingFactor(r, g, n), w.gX, kSpendingBox, kHorizonBox,
                       "The monthly spending for this horizon is too small or too large to compute.");
      return;
    case kSolveReturn:
      solveReturn(w, g, n);
      return;
    case kSolveGrowth:
      solveGrowth(w, r, n);
      return;
    default:
      return;
  }
}
