#include "calc/planning/college_results.h"

#include <cmath>
#include <optional>

#include "calc/common/typed_growth.h"
#include "calc/planning/planning_solve.h"
#include "core/typed_value.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kCostBox = 1;
constexpr Int64 kGrowthBox = 2;
constexpr Int64 kYearsBox = 3;
constexpr Int64 kSavedBox = 4;
constexpr Int64 kReturnBox = 5;

// Four yearly payments from N years on, saved for by monthly deposits at the
// end of each month up to the start of the fourth college year, M = 12 (N + 3)
// months from now. Every power is e^(n x) of a logarithm from the typed
// rates (their ratio formed without cancellation), every difference of rates
// an expm1 of such a logarithm, all in long double and rounded once.
CollegePlan plan(const CollegeEntries& e) {
  const long double cost = typedValue(e.cost), years = typedValue(e.years), saved = typedValue(e.saved);
  // Yearly logs: of the cost's growth, and of the ratio of growth to return.
  const long double growth = typedGrowthLog(e.growthPercent);
  const long double ratio = typedGrowthLogRatio(e.growthPercent, e.returnPercent);
  // Monthly logs: of the return, and of (1 + rm) / (1 + gm).
  const long double lrm = typedGrowthLog(e.returnPercent) / 12;
  const long double xm = -ratio / 12;
  CollegePlan p{.entries = e};
  p.firstYearCost = static_cast<double>(cost * std::exp(years * growth));
  // The four payments' present value, nearest first.
  long double powers = 0;
  for (int k = 0; k <= 3; ++k) powers += std::exp((years + k) * ratio);
  const long double due = cost * powers - saved;
  const long double months = 12 * (years + 3);
  // Growing plan: (rm - gm) D / (1 - qm^M), qm = (1 + gm) / (1 + rm); with
  // rm - gm = (1 + gm) (e^xm - 1) and 1 - qm^M = -(e^(-M xm) - 1).
  if (xm == 0) {
    p.firstGrowing = static_cast<double>(std::exp(lrm) * due / months);
  } else {
    const long double gm1 = std::exp(typedGrowthLog(e.growthPercent) / 12);  // 1 + gm
    p.firstGrowing = static_cast<double>(gm1 * std::expm1(xm) * due / -std::expm1(-months * xm));
  }
  // Level plan: rm D / (1 - (1 + rm)^-M).
  p.levelSaving = static_cast<double>(lrm == 0 ? due / months : std::expm1(lrm) * due / -std::expm1(-months * lrm));
  return p;
}

std::optional<Refusal> checkEntries(const CollegeEntries& e) {
  if (auto r = positiveRefusal(kCostBox, e.cost, "The current cost must be a positive number.")) return r;
  if (auto r = rateRefusal(kGrowthBox, e.growthPercent, "Please choose a growth rate larger than -100%.")) return r;
  if (auto r = positiveRefusal(kYearsBox, e.years,
                               "Please choose a positive value for the number of years until college.")) {
    return r;
  }
  if (auto r = rateRefusal(kReturnBox, e.returnPercent, "Please choose a rate of return larger than -100%.")) return r;
  // Any amount saved is accepted, as long as it is a number.
  return refuseNotFinite(kSavedBox, e.saved);
}

}  // namespace

CollegeEntries collegeEntries(const MainWindow& w) {
  return {.cost = w.gBoxVal(kCostBox),
          .growthPercent = w.gBoxVal(kGrowthBox),
          .years = w.gBoxVal(kYearsBox),
          .saved = w.gBoxVal(kSavedBox),
          .returnPercent = w.gBoxVal(kReturnBox)};
}

Outcome<CollegePlan> planCollege(const CollegeEntries& e) {
  if (std::optional<Refusal> refusal = checkEntries(e)) return *refusal;
  const CollegePlan p = plan(e);
  if (!std::isfinite(p.firstYearCost) || !std::isfinite(p.levelSaving) || !std::isfinite(p.firstGrowing)) {
    return Refusal{kYearsBox, "Please choose fewer years until college: the amounts grow too large to compute."};
  }
  return p;
}
