#include "calc/planning/retirement_results.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/common/rate_fixer.h"
#include "flow/compute_step.h"
#include "render/axis_scaling.h"
#include "render/number_format.h"
#include "render/numeric.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kIncomeBox = 2;
constexpr Int64 kSpendingBox = 3;
constexpr Int64 kIncomeGrowthBox = 4;
constexpr Int64 kGrowthBeforeBox = 5;
constexpr Int64 kGrowthAfterBox = 6;
constexpr Int64 kAgeBox = 7;
constexpr Int64 kRetirementBox = 8;
constexpr Int64 kDeathBox = 9;
constexpr Int64 kReturnBox = 10;

// Ages below this keep the three series of at most 300 years apart.
constexpr double kAgeLimit = 300;

struct Assumptions {
  double wealth, income, spending;
  double incomeGrowth, growthBefore, growthAfter;
  double age, retirementAge, deathAge;
  double rateOfReturn;
};

struct Year {
  double age, income, spending, wealth;
};

struct Projection {
  std::array<Year, RetirementStride> years{};
  Int64 count = 0;
  double lo = 0, hi = 0;  // extremes of every amount, the current wealth included
};

bool checksPass(MainWindow& w, const Assumptions& a) {
  for (Int64 box = 1; box <= kReturnBox; ++box) {
    if (!finiteOrRefuse(w, box, w.gBoxVal(box))) return false;
  }
  if (a.income < 0) return refuseEntry(w, kIncomeBox, "Your current income must be a nonegative number.");
  if (a.spending < 0) return refuseEntry(w, kSpendingBox, "Your current spending must be a nonegative number.");
  if (a.incomeGrowth <= -100) {
    return refuseEntry(w, kIncomeGrowthBox, "Please choose an income growth rate larger than -100%.");
  }
  if (a.growthBefore <= -100) {
    return refuseEntry(w, kGrowthBeforeBox, "Please choose a spending growth rate larger than -100%.");
  }
  if (a.growthAfter <= -100) {
    return refuseEntry(w, kGrowthAfterBox, "Please choose a spending growth rate larger than -100%.");
  }
  if (a.age < 0) return refuseEntry(w, kAgeBox, "Your current age cannot be negative!");
  if (a.age > std::floor(a.age)) {
    return refuseEntry(w, kAgeBox, "Please enter an integer (whole) number for your current age.");
  }
  if (a.retirementAge < 0) return refuseEntry(w, kRetirementBox, "Your retirement age cannot be negative!");
  if (a.retirementAge > std::floor(a.retirementAge)) {
    return refuseEntry(w, kRetirementBox, "Please enter an integer (whole) number for your retirement age.");
  }
  if (a.age >= a.deathAge) return refuseEntry(w, kDeathBox, "Are you already dead?");
  if (a.deathAge > std::floor(a.deathAge)) {
    return refuseEntry(w, kDeathBox, "Please enter an integer (whole) number for your age at death.");
  }
  if (a.deathAge >= kAgeLimit) {
    return refuseEntry(w, kDeathBox, "Please enter an age at death that is less than 300.");
  }
  if (a.rateOfReturn <= -100) return refuseEntry(w, kReturnBox, "Please choose a rate of return larger than -100%.");
  return true;
}

// Income and spending step up once a year, income stopping at retirement;
// wealth earns the monthly return and takes in a twelfth of the year's
// income less spending at the end of each month.
Projection project(const Assumptions& a) {
  Projection p;
  const double monthly = rateFixer(a.rateOfReturn, 12);
  double income = a.income / (1 + 0.01 * a.incomeGrowth);
  double spending = a.spending / (1 + 0.01 * a.growthBefore);
  double wealth = a.wealth;
  p.lo = p.hi = a.wealth;
  for (double age = a.age; age <= a.deathAge && p.count < RetirementStride; age += 1) {
    if (a.retirementAge > age) {
      income *= 1 + 0.01 * a.incomeGrowth;
      spending *= 1 + 0.01 * a.growthBefore;
    } else {
      income = 0;
      spending *= 1 + 0.01 * a.growthAfter;
    }
    for (int month = 0; month < 12; ++month) wealth = (income / 12 - spending / 12) + (1 + monthly) * wealth;
    p.years[static_cast<std::size_t>(p.count)] = {age, income, spending, wealth};
    ++p.count;
    for (const double v : {income, spending, wealth}) {
      p.lo = std::min(p.lo, v);
      p.hi = std::max(p.hi, v);
    }
  }
  return p;
}

bool allFinite(const Projection& p) {
  for (Int64 k = 0; k < p.count; ++k) {
    const Year& y = p.years[static_cast<std::size_t>(k)];
    if (!std::isfinite(y.income) || !std::isfinite(y.spending) || !std::isfinite(y.wealth)) return false;
  }
  return std::isfinite(p.lo) && std::isfinite(p.hi);
}

void storeSeries(GraphModule& gm, const Projection& p) {
  for (Int64 k = 1; k <= p.count; ++k) {
    const Year& y = p.years[static_cast<std::size_t>(k - 1)];
    for (Int64 s = 0; s < 3; ++s) gm.gXToGraph(k + s * RetirementStride, 1) = y.age;
    gm.gYToGraph(k, 1) = y.income;
    gm.gYToGraph(k + RetirementStride, 1) = y.spending;
    gm.gYToGraph(k + 2 * RetirementStride, 1) = y.wealth;
  }
  gm.gN = p.count;
  gm.gFirstObs = 1;
  gm.gLastObs = p.count;
}

void setUpChart(GraphModule& gm, const Assumptions& a, const DollarAxis& y) {
  gm.gMinPlotX(1) = a.age - std::fmod(a.age, 10.0);
  gm.gMaxPlotX(1) = a.deathAge;
  setMajorMarks(gm, gm.gMinPlotX(1), gm.gMaxPlotX(1), 5.0, 1, 1);

  gm.gMinPlotY(1) = y.bottom;
  gm.gMaxPlotY(1) = y.top;
  setMajorMarks(gm, y.bottom, y.top, y.startStep, 0, 1);

  gm.gXaxis = 40;
  gm.gYaxis = 20;
  gm.gXDecimals(1) = 0;
  gm.gYDecimals(1) = 0;
  gm.gMinorXMarks(1) = 0;
  gm.gMinorYMarks(1) = 0;
  gm.gChartType(1) = ChartLine;
  gm.gXAxisLabel(1) = "Age";
  gm.gYAxisLabel(1) = "Dollars";
  gm.gGraphTitle(1) = "Income, Spending, and Wealth";
}

double textLength(double v) { return static_cast<double>(formatPlainWhole(v).size()); }

}  // namespace

DollarAxis dollarAxis(double lo, double hi) {
  DollarAxis axis;
  lo = std::floor(lo);
  hi = std::ceil(hi);
  if (hi == lo) hi = lo + 1000;
  axis.top = hi;
  double length = 0;
  if (lo >= 0) {
    length = textLength(hi);
  } else {
    length = std::max(textLength(lo), textLength(hi));
    // The text of lo has at least as many digits as lo itself, so at most
    // ten steps of 10^(L - 1) reach it.
    const double step = std::pow(10.0, length - 1);
    double b = 0;
    for (int i = 0; i < 20 && b > lo; ++i) b -= step;
    axis.bottom = b;
  }
  axis.startStep = std::pow(10.0, length - 2);
  return axis;
}

void retirementResults(MainWindow& w) {
  const Assumptions a{w.gBoxVal(1), w.gBoxVal(2), w.gBoxVal(3), w.gBoxVal(4), w.gBoxVal(5),
                      w.gBoxVal(6), w.gBoxVal(7), w.gBoxVal(8), w.gBoxVal(9), w.gBoxVal(10)};
  w.gR = a.rateOfReturn;
  w.gCheck = -1;
  if (!checksPass(w, a)) return;

  const Projection p = project(a);
  if (!allFinite(p)) {
    refuseEntry(w, kReturnBox, kProjectionTooLarge);
    return;
  }
  // The chart spans the dollar axis from its bottom to its top: the span must
  // be a number too.
  const DollarAxis y = dollarAxis(p.lo, p.hi);
  if (!std::isfinite(y.top - y.bottom)) {
    refuseEntry(w, kReturnBox, kProjectionTooLarge);
    return;
  }
  GraphModule& gm = w.graphModule;
  storeSeries(gm, p);
  setUpChart(gm, a, y);
}
