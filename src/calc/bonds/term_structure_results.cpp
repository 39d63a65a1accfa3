#include "calc/bonds/term_structure_results.h"

#include <algorithm>
#include <cmath>

#include "flow/compute_step.h"
#include "window/main_window.h"

namespace {

const char* const kZeroYears = "The number of years until maturity cannot be zero.";
const char* const kNegativeYears = "The number of years until maturity cannot be negative.";
const char* const kRateAboveMinus100 = "Please choose an interest rate that is larger than -100%.";

bool maturityPasses(MainWindow& w, Int64 box, double t) {
  if (!finiteOrRefuse(w, box, t)) return false;
  if (t == 0) return refuseEntry(w, box, kZeroYears);
  if (t < 0) return refuseEntry(w, box, kNegativeYears);
  return true;
}

bool ratePasses(MainWindow& w, Int64 box, double r) {
  if (!finiteOrRefuse(w, box, r)) return false;
  if (r <= -100) return refuseEntry(w, box, kRateAboveMinus100);
  return true;
}

}  // namespace

std::optional<double> impliedForwardRate(double t1, double r1, double t2, double r2) {
  // ln of the growth factors (1 + r/100)^T; the longer bond's over the
  // shorter one's, spread over the years between them.
  const double g1 = t1 * std::log1p(0.01 * r1);
  const double g2 = t2 * std::log1p(0.01 * r2);
  const double perYear = t1 > t2 ? (g1 - g2) / (t1 - t2) : (g2 - g1) / (t2 - t1);
  const double rate = 100 * std::expm1(perYear);
  if (!std::isfinite(rate)) return std::nullopt;
  return rate;
}

void TermStructureResults(MainWindow& w) {
  for (Int64 i = 1; i <= 4; ++i) w.gMean(i) = w.gBoxVal(i);
  w.gCheck = -1;
  const double t1 = w.gMean(1), r1 = w.gMean(2), t2 = w.gMean(3), r2 = w.gMean(4);

  if (!maturityPasses(w, 1, t1) || !ratePasses(w, 2, r1) || !maturityPasses(w, 3, t2) || !ratePasses(w, 4, r2)) {
    return;
  }
  if (t1 == t2) {
    refuseEntry(w, 3, "The two bonds must have different maturities.");
    return;
  }
  const std::optional<double> forward = impliedForwardRate(t1, r1, t2, r2);
  if (!forward) {
    refuseEntry(w, 3, "The two maturities are too close together for these interest rates.");
    return;
  }
  w.gMean(6) = std::min(t1, t2);
  w.gMean(5) = t1 > t2 ? t1 - t2 : t2 - t1;
  w.gMean(7) = *forward;
}
