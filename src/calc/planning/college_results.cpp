#include "calc/planning/college_results.h"

#include <cmath>
#include <optional>

#include "calc/common/rate_fixer.h"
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
// an expm1 of such a logarithm, all in long double and rounded once. Where a
// plan's discounting would overflow, its numerator and denominator are both
// taken at the end of the M months instead, with exponents formed as
// products, never as differences of large ones.
CollegePlan plan(const CollegeEntries& e) {
  const long double cost = typedValue(e.cost), years = typedValue(e.years), saved = typedValue(e.saved);
  // Yearly logs of the cost's growth, of the return, and of their ratio.
  const long double lg = annualLogFactor(e.growthPercent), lr = annualLogFactor(e.returnPercent);
  const long double a = logRatioOfRates(e.growthPercent, e.returnPercent);
  CollegePlan p{.entries = e};
  p.firstYearCost = static_cast<double>(cost * std::exp(years * lg));
  // D = C (qa^N + ... + qa^(N+3)) - S, the present value still to be saved,
  // the payments from the nearest to the farthest.
  long double powers = 0;
  for (int k = 0; k <= 3; ++k) powers += std::exp((years + k) * a);
  const long double due = cost * powers - saved;
  const long double months = 12 * (years + 3);
  const long double horizon = years + 3;  // M / 12
  // Growing plan: (rm - gm) D / (1 - qm^M), with rm - gm = (1 + gm) (e^xm - 1),
  // xm = -a / 12, and qm^M = e^((N + 3) a).
  const long double y = horizon * a;
  if (a == 0) {
    p.firstGrowing = static_cast<double>(std::exp(lr / 12) * due / months);
  } else {
    const long double spread = std::exp(lg / 12) * std::expm1(-a / 12);
    if (y <= 0) {
      p.firstGrowing = static_cast<double>(spread * due / -std::expm1(y));
    } else {
      // Divided through by qm^M: D qm^-M = C (qa^-3 + ... + 1) - S qm^-M.
      long double ahead = 0;
      for (int k = 0; k <= 3; ++k) ahead += std::exp((k - 3) * a);
      p.firstGrowing = static_cast<double>(spread * (cost * ahead - saved * std::exp(-y)) / std::expm1(-y));
    }
  }
  // Level plan: rm D / (1 - (1 + rm)^-M), (1 + rm)^M = e^((N + 3) lr).
  const long double rm = std::expm1(lr / 12);
  if (lr == 0) {
    p.levelSaving = static_cast<double>(due / months);
  } else if (lr > 0) {
    p.levelSaving = static_cast<double>(rm * due / -std::expm1(-horizon * lr));
  } else {
    // At the end of the M months: D (1 + rm)^M = C sum of growth^(N + k)
    // return^(3 - k) - S (1 + rm)^M, over (1 + rm)^M - 1.
    long double ahead = 0;
    for (int k = 0; k <= 3; ++k) ahead += std::exp((years + k) * lg + (3 - k) * lr);
    p.levelSaving =
        static_cast<double>(rm * (cost * ahead - saved * std::exp(horizon * lr)) / std::expm1(horizon * lr));
  }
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
