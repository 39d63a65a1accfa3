#include "calc/cashflow/annuity_results.h"

#include <cmath>

#include "calc/common/period_word.h"
#include "calc/common/rate_fixer.h"
#include "flow/compute_step.h"
#include "render/numeric.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kPaymentBox = 1;
constexpr Int64 kGrowthBox = 2;
constexpr Int64 kPerYearBox = 3;
constexpr Int64 kCountBox = 4;
constexpr Int64 kRateBox = 5;

// Values beyond this are refused, so that every row of the table (at most
// the number of payments times the larger of the first payment and the
// future value) stays a finite number.
constexpr double kValueLimit = 1.0e250;

bool inputsPass(MainWindow& w, double m, double n) {
  if (!finiteOrRefuse(w, kPaymentBox, w.gX)) return false;
  if (w.gX == 0) return refuseEntry(w, kPaymentBox, "The present and future value of zero is zero!");
  if (!finiteOrRefuse(w, kGrowthBox, w.gRR)) return false;
  if (w.gRR <= -100) return refuseEntry(w, kGrowthBox, "Please choose a growth rate that is larger than -100%.");
  if (!finiteOrRefuse(w, kPerYearBox, m)) return false;
  if (m > std::floor(m)) {
    return refuseEntry(w, kPerYearBox, "The number of payments per year must be an integer (whole) number.");
  }
  if (m < 1) {
    return refuseEntry(w, kPerYearBox, "Please choose a positive value for the number of payments per year.");
  }
  if (!finiteOrRefuse(w, kCountBox, n)) return false;
  if (n > std::floor(n)) {
    return refuseEntry(w, kCountBox, "The total number of payments must be an integer (whole) number.");
  }
  if (n < 1) return refuseEntry(w, kCountBox, "Please choose a positive value for the total number of payments.");
  if (!finiteOrRefuse(w, kRateBox, w.gR)) return false;
  if (w.gR <= -100) return refuseEntry(w, kRateBox, "Please choose an interest rate that is larger than -100%.");
  return true;
}

// ln q for the rates typed; exactly 0 when they are equal.
double logRatio(double growthPercent, double ratePercent, double perYear) {
  if (growthPercent == ratePercent) return 0;
  return std::log1p(rateFixer(growthPercent, perYear)) - std::log1p(rateFixer(ratePercent, perYear));
}

}  // namespace

double geometricSum(double logRatio, double n) {
  if (logRatio == 0) return n;
  return std::expm1(n * logRatio) / std::expm1(logRatio);
}

double meanPaymentNumber(double logRatio, double n) {
  // (n + 1)/2 + (n^2 - 1) x / 12 - (n^4 - 1) x^3 / 720 + ... while n x is
  // small, where the closed form below would lose its digits.
  if (std::abs(n * logRatio) < 1e-3) {
    const double x = logRatio;
    return (n + 1) / 2 + (n * n - 1) * x / 12 - (n * n * n * n - 1) * x * x * x / 720;
  }
  return -1 / std::expm1(logRatio) - n / std::expm1(-n * logRatio);
}

void annuityResults(MainWindow& w) {
  w.gX = w.gBoxVal(kPaymentBox);
  w.gRR = w.gBoxVal(kGrowthBox);
  const double m = w.gBoxVal(kPerYearBox);
  const double n = w.gBoxVal(kCountBox);
  w.gR = w.gBoxVal(kRateBox);
  w.gCheck = -1;
  if (!inputsPass(w, m, n)) return;

  const double r = rateFixer(w.gR, m);
  const double x = logRatio(w.gRR, w.gR, m);
  const double pv = geometricSum(x, n) * w.gX / (1 + r);
  const double fv = std::pow(1 + r, n) * pv;
  const double duration = meanPaymentNumber(x, n) / m;
  const bool representable = std::abs(pv) <= kValueLimit && std::abs(fv) <= kValueLimit && std::isfinite(duration);
  if (!representable) {
    refuseEntry(w, kCountBox, "The values of this annuity are too large to compute; please choose fewer payments.");
    return;
  }

  w.gK = truncToInt64(m);
  w.graphModule.gN = truncToInt64(n);
  w.gName1 = periodWord(w.gK);
  w.gPV = pv;
  w.gFV = fv;
  w.gDuration = duration;
}

double annuityValueAfter(const MainWindow& w, Int64 i) {
  const double m = static_cast<double>(w.gK);
  const double r = rateFixer(w.gR, m);
  const double payments = static_cast<double>(i);
  // (1 + r)^(i - 1) times the first i payments' sum of q^(j-1), times X.
  return std::pow(1 + r, payments - 1) * geometricSum(logRatio(w.gRR, w.gR, m), payments) * w.gX;
}
