#include "calc/planning/college_results.h"

#include <cmath>
#include <optional>

#include "calc/common/rate_fixer.h"
#include "calc/planning/planning_solve.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kCostBox = 1;
constexpr Int64 kGrowthBox = 2;
constexpr Int64 kYearsBox = 3;
constexpr Int64 kSavedBox = 4;
constexpr Int64 kReturnBox = 5;

// Four yearly payments from N years on, saved for by monthly deposits at the
// end of each month up to the start of the fourth college year, M = 12 (N + 3)
// months from now.
CollegePlan plan(const CollegeEntries& e) {
  const double cost = e.cost, growth = e.growthPercent, years = e.years, saved = e.saved, ret = e.returnPercent;
  const double rm = rateFixer(ret, 12);
  const double gm = rateFixer(growth, 12);
  CollegePlan p{.entries = e};
  p.firstYearCost = cost * std::pow(1 + 0.01 * growth, years);
  const double qa = (1 + 0.01 * growth) / (1 + 0.01 * ret);
  double powers = 0;
  for (Int64 k = 0; k <= 3; ++k) powers += std::pow(qa, years + static_cast<double>(k));
  const double due = cost * powers - saved;
  const double months = 12 * (years + 3);
  if (rm == gm) {
    p.firstGrowing = (1 + rm) * due / months;
  } else {
    const double qm = (1 + gm) / (1 + rm);
    p.firstGrowing = (rm - gm) * due / (1 - std::pow(qm, months));
  }
  p.levelSaving = rm == 0 ? due / months : rm * due / (1 - std::pow(1 + rm, -months));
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
