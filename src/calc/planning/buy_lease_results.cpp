#include "calc/planning/buy_lease_results.h"

#include <cmath>

#include "calc/common/period_word.h"
#include "calc/planning/buy_lease_rate.h"
#include "flow/compute_step.h"
#include "render/numeric.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kPriceBox = 1;
constexpr Int64 kImmediateBox = 2;
constexpr Int64 kPerYearBox = 3;
constexpr Int64 kCountBox = 4;
constexpr Int64 kPaymentBox = 5;
constexpr Int64 kResidualBox = 6;

bool checksPass(MainWindow& w, double m, double n) {
  if (!finiteOrRefuse(w, kPriceBox, w.gPV)) return false;
  if (w.gPV <= 0) return refuseEntry(w, kPriceBox, "The car's price must be a positive number.");
  if (!finiteOrRefuse(w, kImmediateBox, w.gWealth)) return false;
  if (w.gWealth >= w.gPV) {
    return refuseEntry(w, kImmediateBox, "The initial lease payment must be smaller than the car's price!");
  }
  if (!finiteOrRefuse(w, kPerYearBox, m)) return false;
  if (m <= 0 || m > std::floor(m)) {
    return refuseEntry(w, kPerYearBox, "The number of payments per year must be a positive integer.");
  }
  if (!finiteOrRefuse(w, kCountBox, n)) return false;
  if (n <= 0 || n > std::floor(n)) {
    return refuseEntry(w, kCountBox, "The total number of payments must be a positive integer.");
  }
  return finiteOrRefuse(w, kPaymentBox, w.gX) && finiteOrRefuse(w, kResidualBox, w.gFV);
}

}  // namespace

void buyLeaseResults(MainWindow& w) {
  w.gPV = w.gBoxVal(kPriceBox);
  w.gWealth = w.gBoxVal(kImmediateBox);
  const double m = w.gBoxVal(kPerYearBox);
  const double n = w.gBoxVal(kCountBox);
  w.gX = w.gBoxVal(kPaymentBox);
  w.gFV = w.gBoxVal(kResidualBox);
  w.gCheck = -1;
  if (!checksPass(w, m, n)) return;

  const LeaseRate r = leaseRate({.payment = w.gX, .residual = w.gFV, .count = n}, w.gPV - w.gWealth);
  if (r.outcome == LeaseRateOutcome::NoRate) {
    refuseEntry(w, kPaymentBox, kNoLeaseRate);
    return;
  }
  const double annual = 100 * m * r.rate;
  if (r.outcome != LeaseRateOutcome::Found || !std::isfinite(annual)) {
    refuseEntry(w, kPaymentBox, kLeaseRateNotFound);
    return;
  }
  w.gK = truncToInt64(m);
  w.graphModule.gN = truncToInt64(n);
  w.gR = annual;
  w.gName1 = periodWord(w.gK);
}
