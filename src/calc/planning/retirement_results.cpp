#include "calc/planning/retirement_results.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/common/cents_range.h"
#include "calc/common/geometric_series.h"
#include "calc/common/rate_fixer.h"
#include "core/rational_rounding.h"
#include "core/typed_value.h"
#include "render/number_format.h"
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

// Ages below this keep the three series of at most kRetirementYears years.
constexpr double kAgeLimit = 300;

// The entries in box order.
constexpr double RetirementEntries::* kBoxField[10] = {
    &RetirementEntries::wealth,       &RetirementEntries::income,        &RetirementEntries::spending,
    &RetirementEntries::incomeGrowth, &RetirementEntries::growthBefore,  &RetirementEntries::growthAfter,
    &RetirementEntries::age,          &RetirementEntries::retirementAge, &RetirementEntries::deathAge,
    &RetirementEntries::rateOfReturn};

// The checks in box order; the first failure refuses.
std::optional<Refusal> checkEntries(const RetirementEntries& a) {
  for (Int64 box = 1; box <= kReturnBox; ++box) {
    if (auto r = refuseNotFinite(box, a.*kBoxField[box - 1])) return r;
  }
  if (a.income < 0) return Refusal{kIncomeBox, "Your current income must be a nonegative number."};
  if (a.spending < 0) return Refusal{kSpendingBox, "Your current spending must be a nonegative number."};
  const char* spendingGrowth = "Please choose a spending growth rate larger than -100%.";
  if (auto r = rateRefusal(kIncomeGrowthBox, a.incomeGrowth, "Please choose an income growth rate larger than -100%.")) {
    return r;
  }
  if (auto r = rateRefusal(kGrowthBeforeBox, a.growthBefore, spendingGrowth)) return r;
  if (auto r = rateRefusal(kGrowthAfterBox, a.growthAfter, spendingGrowth)) return r;
  if (a.age < 0) return Refusal{kAgeBox, "Your current age cannot be negative!"};
  if (a.age > std::floor(a.age)) {
    return Refusal{kAgeBox, "Please enter an integer (whole) number for your current age."};
  }
  if (a.retirementAge < 0) return Refusal{kRetirementBox, "Your retirement age cannot be negative!"};
  if (a.retirementAge > std::floor(a.retirementAge)) {
    return Refusal{kRetirementBox, "Please enter an integer (whole) number for your retirement age."};
  }
  if (a.age >= a.deathAge) return Refusal{kDeathBox, "Are you already dead?"};
  if (a.deathAge > std::floor(a.deathAge)) {
    return Refusal{kDeathBox, "Please enter an integer (whole) number for your age at death."};
  }
  if (a.deathAge >= kAgeLimit) return Refusal{kDeathBox, "Please enter an age at death that is less than 300."};
  return rateRefusal(kReturnBox, a.rateOfReturn, "Please choose a rate of return larger than -100%.");
}

// Income and spending step up once a year, income stopping at retirement;
// wealth earns the monthly return and takes in a twelfth of the year's
// income less spending at the end of each month.
//
// Each year's income and spending is the typed amount times powers of the
// growth factors, e^(k ln(1 + rate)), not a product of yearly roundings. The
// twelve months of a year compound to the annual factor 1 + R exactly, and
// add c (1 + (1 + r) + ... + (1 + r)^11) = c G for the month's net amount c:
// the wealth goes year by year, W = (1 + R) W + c G, in long double, each
// amount rounded once when it is kept. False once an amount kept is beyond
// the range of numbers.
bool project(const RetirementEntries& a, RetirementProjection& p) {
  const long double yearFactor = typedSum(100, a.rateOfReturn) / 100;
  const long double monthsSum = geometricSum(annualLogFactor(a.rateOfReturn) / 12, 12);
  const long double incomeLog = annualLogFactor(a.incomeGrowth);
  const long double beforeLog = annualLogFactor(a.growthBefore);
  const long double afterLog = annualLogFactor(a.growthAfter);
  const long double income0 = typedValue(a.income), spending0 = typedValue(a.spending);
  long double wealth = typedValue(a.wealth);
  // Years of growth so far: of income, of spending before and after
  // retirement. The first year's growth gives back the typed amounts.
  long double incomeYears = -1, beforeYears = -1, afterYears = 0;
  bool retired = false;
  p.count = 0;
  for (double age = a.age; age <= a.deathAge && p.count < kRetirementYears; age += 1) {
    if (a.retirementAge > age) {
      incomeYears += 1;
      beforeYears += 1;
    } else {
      retired = true;
      afterYears += 1;
    }
    const long double income = retired ? 0 : income0 * std::exp(incomeYears * incomeLog);
    const long double spending = spending0 * std::exp(beforeYears * beforeLog + afterYears * afterLog);
    wealth = yearFactor * wealth + (income - spending) / 12 * monthsSum;
    const RetirementYear year{age, static_cast<double>(income), static_cast<double>(spending),
                              static_cast<double>(wealth)};
    if (!std::isfinite(year.income) || !std::isfinite(year.spending) || !std::isfinite(year.wealth)) return false;
    p.years[static_cast<std::size_t>(p.count)] = year;
    ++p.count;
  }
  return true;
}

// The extremes of the amounts as the table shows them, each year's in cents,
// and the current wealth as typed.
CentsRange amountRange(const RetirementEntries& a, const RetirementProjection& p) {
  CentsRange r(a.wealth);
  for (Int64 k = 1; k <= p.count; ++k) {
    const RetirementYear& y = p.year(k);
    for (const double v : {y.income, y.spending, y.wealth}) r.addComputed(v);
  }
  return r;
}

double textLength(double v) { return static_cast<double>(formatPlainWhole(v).size()); }

}  // namespace

DollarAxis dollarAxis(double lo, double hi) {
  lo = std::floor(lo);
  hi = std::ceil(hi);
  if (hi == lo) hi = lo + 1000;
  const double length = lo >= 0 ? textLength(hi) : std::max(textLength(lo), textLength(hi));
  // The steps down from 0 end at once where lo >= 0. Otherwise the text of lo
  // has at least as many digits as lo itself, so at most ten steps of
  // 10^(L - 1) reach it.
  const double step = std::pow(10.0, length - 1);
  double bottom = 0;
  for (int i = 0; i < 20 && bottom > lo; ++i) bottom -= step;
  return {.bottom = bottom, .top = hi, .startStep = std::pow(10.0, length - 2)};
}

RetirementEntries retirementEntries(const MainWindow& w) {
  RetirementEntries e;
  for (Int64 box = 1; box <= kReturnBox; ++box) e.*kBoxField[box - 1] = w.gBoxVal(box);
  return e;
}

Outcome<RetirementProjection> projectRetirement(const RetirementEntries& e) {
  if (std::optional<Refusal> refusal = checkEntries(e)) return *refusal;
  RetirementProjection p;
  if (!project(e, p)) return Refusal{kReturnBox, kProjectionTooLarge};
  // The chart spans the dollar axis from its bottom to its top: the span must
  // be a number too.
  const CentsRange x = amountRange(e, p);
  p.dollars = dollarAxis(x.lo, x.hi);
  if (!std::isfinite(p.dollars.top - p.dollars.bottom)) return Refusal{kReturnBox, kProjectionTooLarge};
  return p;
}
