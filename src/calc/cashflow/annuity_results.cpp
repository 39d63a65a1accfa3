#include "calc/cashflow/annuity_results.h"

#include <cmath>
#include <initializer_list>

#include "calc/common/period_word.h"
#include "calc/common/powered_sum.h"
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

// Every value within the range of numbers is shown; this refuses the rest.
const char* const kAnnuityTooLarge = "The values of this annuity are too large to compute.";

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

// ln of geometricSum, for sums beyond the range of doubles.
double logGeometricSum(double logRatio, double n) {
  if (logRatio == 0) return std::log(n);
  if (logRatio > 0) {
    // q^(n-1) (1 - q^-n) / (1 - q^-1)
    return (n - 1) * logRatio + std::log(-std::expm1(-n * logRatio)) - std::log(-std::expm1(-logRatio));
  }
  return std::log(-std::expm1(n * logRatio)) - std::log(-std::expm1(logRatio));
}

// The first payment times the sum of q^(i-1) over `count` payments, carried
// `periods` periods at r per period. `direct` is that value from the double
// range forms, good where it and the factors it came from are normal
// numbers; otherwise the value comes from logarithms, so that a factor
// beyond the range (or too small to hold) does not make a value that exists
// infinite or 0.
double carried(double direct, std::initializer_list<double> factors, double first, double logRatio, double count,
               double r, double periods) {
  bool inRange = std::isnormal(direct);
  for (double f : factors) inRange = inRange && std::isnormal(f);
  if (inRange) return direct;
  return fromLog(first, std::log(std::abs(first)) + logGeometricSum(logRatio, count) + periods * std::log1p(r));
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
  const double sum = geometricSum(x, n);
  const double pv = carried(sum * w.gX / (1 + r), {sum}, w.gX, x, n, r, -1);
  const double growth = std::pow(1 + r, n);
  const double fv = carried(growth * pv, {growth, pv}, w.gX, x, n, r, n - 1);
  const double duration = meanPaymentNumber(x, n) / m;
  if (!std::isfinite(pv) || !std::isfinite(fv) || !std::isfinite(duration)) {
    refuseEntry(w, kCountBox, kAnnuityTooLarge);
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
  const double x = logRatio(w.gRR, w.gR, m);
  // (1 + r)^(i - 1) times the first i payments' sum of q^(j-1), times X.
  const double growth = std::pow(1 + r, payments - 1);
  const double sum = geometricSum(x, payments);
  return carried(growth * sum * w.gX, {growth, sum}, w.gX, x, payments, r, payments - 1);
}
