#include "calc/equity/stock_div_results.h"

#include <cmath>

#include "flow/compute_step.h"
#include "render/numeric.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kPerYearBox = 1;
constexpr Int64 kDividendBox = 2;
constexpr Int64 kGrowthBox = 3;
constexpr Int64 kReturnBox = 4;
constexpr Int64 kPriceBox = 5;

// The most dividends a year the eight-character field can hold.
constexpr double kMaxPerYear = 99999999;

const char* const kInfiniteValue = "The value is infinite if the required return is not larger than the growth rate.";

// The checks in order; the first failure refuses.
bool inputsPass(MainWindow& w, double perYear) {
  if (!finiteOrRefuse(w, kPerYearBox, perYear)) return false;
  if (perYear <= 0) {
    return refuseEntry(w, kPerYearBox, "Please choose a positive value for the number of dividends per year.");
  }
  if (perYear > std::floor(perYear)) {
    return refuseEntry(w, kPerYearBox, "The number of dividends per year must be an integer (whole) number.");
  }
  if (perYear > kMaxPerYear) return refuseEntry(w, kPerYearBox, "Please choose at most 99,999,999 dividends per year.");
  if (!finiteOrRefuse(w, kDividendBox, w.gX)) return false;
  if (w.gX < 0) return refuseEntry(w, kDividendBox, "Dividends cannot be negative.");
  if (w.gX == 0) {
    return refuseEntry(w, kDividendBox, "The intrinsic value of a stock that never pays dividends is zero.");
  }
  if (w.gChoice != kSolveGrowth) {
    if (!finiteOrRefuse(w, kGrowthBox, w.gRR)) return false;
    if (w.gRR <= -100) return refuseEntry(w, kGrowthBox, "Please choose a growth rate that is larger than -100%.");
  }
  if (w.gChoice != kSolveReturn) {
    if (!finiteOrRefuse(w, kReturnBox, w.gR)) return false;
    if (w.gR <= -100) return refuseEntry(w, kReturnBox, "Please choose a required return that is larger than -100%.");
  }
  if (w.gChoice == kSolvePrice && w.gRR >= w.gR) return refuseEntry(w, kReturnBox, kInfiniteValue);
  if (w.gChoice != kSolvePrice) {
    if (!finiteOrRefuse(w, kPriceBox, w.gPV)) return false;
    if (w.gPV <= 0) return refuseEntry(w, kPriceBox, "The stock's price must be a positive number.");
  }
  return true;
}

// Per-period rate of an annual percentage.
double perPeriod(double annualPercent, Int64 perYear) { return (0.01 * annualPercent) / static_cast<double>(perYear); }

}  // namespace

// Reads: gChoice, gBoxVal(1..5) but box gChoice + 3. Writes: gX and the read
// ones of gRR, gR, gPV before any check; gCheck and gWarning; on success gK,
// the solved one of gRR, gR, gPV, and gDuration.
void stockDivResults(MainWindow& w) {
  const double perYear = w.gBoxVal(kPerYearBox);
  w.gX = w.gBoxVal(kDividendBox);
  if (w.gChoice != kSolveGrowth) w.gRR = w.gBoxVal(kGrowthBox);
  if (w.gChoice != kSolveReturn) w.gR = w.gBoxVal(kReturnBox);
  if (w.gChoice != kSolvePrice) w.gPV = w.gBoxVal(kPriceBox);
  w.gCheck = -1;
  if (!inputsPass(w, perYear)) return;

  const Int64 k = truncToInt64(perYear);
  const double factor = static_cast<double>(100 * k);
  const double dividend = w.gX;
  double growth = w.gRR, required = w.gR, price = w.gPV;
  if (w.gChoice == kSolveGrowth) {
    growth = factor * (perPeriod(required, k) - dividend / price);
  } else if (w.gChoice == kSolveReturn) {
    required = factor * (dividend / price + perPeriod(growth, k));
  } else if (w.gChoice == kSolvePrice) {
    price = dividend / (perPeriod(required, k) - perPeriod(growth, k));
  } else {
    return;
  }
  const double r = perPeriod(required, k);
  const double g = perPeriod(growth, k);
  const double duration = ((1 + r) / (r - g)) / static_cast<double>(k);

  if (w.gChoice == kSolvePrice) {
    // r > g was checked on the typed rates; the per-period rates of two
    // nearly equal ones can still coincide.
    if (!(r - g > 0)) {
      refuseEntry(w, kReturnBox, kInfiniteValue);
      return;
    }
    if (!std::isfinite(price) || !std::isfinite(duration)) {
      refuseEntry(w, kDividendBox, "The price of this stock is too large to compute.");
      return;
    }
  } else {
    // Solving a rate, r - g stands for the dividend yield D/P. A yield far
    // below the precision of the rates can leave nothing of it; whatever
    // positive difference is left gives the duration shown.
    if (!std::isfinite(growth) || !std::isfinite(required) || !(r - g > 0) || !std::isfinite(duration)) {
      refuseEntry(w, kPriceBox, "The dividend is too small beside this price to compute the stock's duration.");
      return;
    }
  }
  w.gK = k;
  w.gRR = growth;
  w.gR = required;
  w.gPV = price;
  w.gDuration = duration;
}
