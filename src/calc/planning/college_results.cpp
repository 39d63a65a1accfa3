#include "calc/planning/college_results.h"

#include <cmath>

#include "calc/common/rate_fixer.h"
#include "calc/planning/planning_solve.h"
#include "flow/compute_step.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kCostBox = 1;
constexpr Int64 kGrowthBox = 2;
constexpr Int64 kYearsBox = 3;
constexpr Int64 kSavedBox = 4;
constexpr Int64 kReturnBox = 5;

struct CollegePlan {
  double firstYearCost = 0;  // due N years from now
  double levelSaving = 0;    // every month, from one month from now
  double firstGrowing = 0;   // first of the savings growing with the cost
};

// Four yearly payments from N years on, saved for by monthly deposits at the
// end of each month up to the start of the fourth college year, M = 12 (N + 3)
// months from now.
CollegePlan plan(double cost, double growth, double years, double saved, double ret) {
  const double rm = rateFixer(ret, 12);
  const double gm = rateFixer(growth, 12);
  CollegePlan p;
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

}  // namespace

void collegeResults(MainWindow& w) {
  w.gWealth = w.gBoxVal(kCostBox);
  w.gRR = w.gBoxVal(kGrowthBox);
  w.gMean(1) = w.gBoxVal(kYearsBox);
  w.gPV = w.gBoxVal(kSavedBox);
  w.gR = w.gBoxVal(kReturnBox);
  w.gCheck = -1;

  if (!positivePasses(w, kCostBox, w.gWealth, "The current cost must be a positive number.")) return;
  if (!ratePasses(w, kGrowthBox, w.gRR, "Please choose a growth rate larger than -100%.")) return;
  if (!positivePasses(w, kYearsBox, w.gMean(1),
                      "Please choose a positive value for the number of years until college.")) {
    return;
  }
  if (!ratePasses(w, kReturnBox, w.gR, "Please choose a rate of return larger than -100%.")) return;
  // Any amount saved is accepted, as long as it is a number.
  if (!finiteOrRefuse(w, kSavedBox, w.gPV)) return;

  const CollegePlan p = plan(w.gWealth, w.gRR, w.gMean(1), w.gPV, w.gR);
  if (!std::isfinite(p.firstYearCost) || !std::isfinite(p.levelSaving) || !std::isfinite(p.firstGrowing)) {
    refuseEntry(w, kYearsBox, "Please choose fewer years until college: the amounts grow too large to compute.");
    return;
  }
  w.gDuration = p.firstYearCost;
  w.gFV = p.levelSaving;
  w.gX = p.firstGrowing;
}
