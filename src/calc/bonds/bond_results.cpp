#include "calc/bonds/bond_results.h"

#include <algorithm>
#include <cmath>

#include "calc/bonds/bond_math.h"
#include "calc/bonds/bond_yield.h"
#include "calc/common/period_word.h"
#include "input/boxes.h"
#include "render/decimal_round.h"
#include "render/numeric.h"
#include "flow/compute_step.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kPerYearBox = 1;
constexpr Int64 kCountBox = 2;
constexpr Int64 kCouponBox = 3;
constexpr Int64 kFaceBox = 4;
constexpr Int64 kYieldBox = 5;
constexpr Int64 kPriceBox = 6;

constexpr Int64 kSolveYield = 1;
constexpr Int64 kSolvePrice = 2;

const char* const kTooLargeYield = "The yield to maturity is too large to compute.";
const char* const kDurationTooLarge = "The duration of this bond is too large to compute.";

// Input checks on the boxes read, in box order; the first failure refuses.
bool inputsPass(MainWindow& w, double m, double n) {
  const double c = w.gX;
  const double f = w.gWealth;
  if (!finiteOrRefuse(w, kPerYearBox, m)) return false;
  if (m <= 0) return refuseEntry(w, kPerYearBox, "Please choose a positive value for the number of coupons per year.");
  if (m > std::floor(m)) {
    return refuseEntry(w, kPerYearBox, "The number of coupons per year must be an integer (whole) number.");
  }
  if (m > kMaxBondCount) return refuseEntry(w, kPerYearBox, "Please choose at most 99,999,999 coupons per year.");
  if (!finiteOrRefuse(w, kCountBox, n)) return false;
  if (n <= 0) return refuseEntry(w, kCountBox, "Please choose a positive value for the total number of coupons.");
  if (n > std::floor(n)) {
    return refuseEntry(w, kCountBox, "The total number of coupons must be an integer (whole) number.");
  }
  if (n > kMaxBondCount) return refuseEntry(w, kCountBox, "Please choose at most 99,999,999 coupons.");
  if (!finiteOrRefuse(w, kCouponBox, c)) return false;
  if (!finiteOrRefuse(w, kFaceBox, f)) return false;
  if (c <= 0 && f <= 0) {
    return refuseEntry(w, kCouponBox, "Please choose a postive value for either the coupons or maturation value.");
  }
  if (w.gChoice == kSolveYield) {
    if (!finiteOrRefuse(w, kPriceBox, w.gPV)) return false;
    if (w.gPV <= 0) return refuseEntry(w, kPriceBox, "The bond's price must be a positive number.");
  }
  if (w.gChoice == kSolvePrice) {
    if (!finiteOrRefuse(w, kYieldBox, w.gR)) return false;
    if (w.gR <= -100) return refuseEntry(w, kYieldBox, "Please choose a yield to maturity that is larger than -100%.");
  }
  return true;
}

void solveYield(MainWindow& w, const BondTerms& b) {
  const double k = static_cast<double>(b.perYear);
  const double n = static_cast<double>(b.coupons);
  const double price = w.gPV;

  // The coupons alone are worth more than the price even at 10,000% a year.
  const double a = k * b.coupon / 100;
  if (a > price && std::log(a - price) > std::log(a) - n * std::log1p(100 / k)) {
    refuseEntry(w, kCouponBox, "The yield to maturity is larger than 10,000%!");
    return;
  }

  // Zero yield when the undiscounted payments match the price to 0.0001,
  // and for prices below $100 also to the search's own 1e-6 of the price.
  double y = 0;
  if (!(std::abs(price - n * b.coupon - b.face) < std::min(0.0001, 1e-6 * price))) {
    const YieldSearch s = solveBondYield(b, price);
    switch (s.outcome) {
      case YieldOutcome::Found:
        y = s.y;
        break;
      case YieldOutcome::NoYield:
        refuseEntry(w, kPriceBox, "No yield to maturity above -100% gives this price.");
        return;
      case YieldOutcome::TooLarge:
        refuseEntry(w, kPriceBox, kTooLargeYield);
        return;
      case YieldOutcome::NearMinus100:
        refuseEntry(w, kPriceBox, "The yield to maturity is too close to -100% to compute.");
        return;
      case YieldOutcome::NotSettled:
        refuseEntry(w, kPriceBox, "The yield to maturity could not be found for this price.");
        return;
    }
  }

  const double duration = bondDuration(b, y, price);
  if (!std::isfinite(duration)) {
    refuseEntry(w, kPriceBox, kDurationTooLarge);
    return;
  }
  const double annual = 100 * y * k;
  if (!std::isfinite(annual)) {
    refuseEntry(w, kPriceBox, kTooLargeYield);
    return;
  }
  w.gDuration = duration;
  w.gR = annual;
  writeSolvedBox(w, kYieldBox, w.gR);
}

void solvePrice(MainWindow& w, const BondTerms& b) {
  const double k = static_cast<double>(b.perYear);
  const double n = static_cast<double>(b.coupons);
  const double y = 0.01 * w.gR / k;

  const double growth = n * std::log1p(y);
  if (growth > kCompoundingLogLimit) {
    refuseEntry(w, kYieldBox, "Please choose a smaller interest rate.");
    return;
  }
  if (-growth > kCompoundingLogLimit) {
    refuseEntry(w, kYieldBox, "Please choose a larger yield to maturity.");
    return;
  }

  const double price = toCents(y == 0 ? b.coupon * n + b.face : bondPrice(b, y));
  if (!std::isfinite(price)) {
    refuseEntry(w, std::abs(b.coupon) * n >= std::abs(b.face) ? kCouponBox : kFaceBox,
           "The bond's price is too large to compute.");
    return;
  }
  // The duration divides by the price.
  if (price == 0) {
    refuseEntry(w, kYieldBox, "The bond's price rounds to $0.00, so its duration cannot be computed.");
    return;
  }
  const double duration = bondDuration(b, y, price);
  if (!std::isfinite(duration)) {
    refuseEntry(w, kYieldBox, kDurationTooLarge);
    return;
  }
  w.gPV = price;
  w.gDuration = duration;
  w.gR = 100 * y * k;
  writeSolvedBox(w, kPriceBox, w.gPV);
}

}  // namespace

// Reads: gChoice, gBoxVal(1..6) (box 5 only for a price, box 6 only for a
// yield). Writes: gX, gWealth and the read one of gPV / gR before any check;
// gCheck (-1 or the box to correct) and gWarning on a refusal; gK, gN and
// gName1 once the input checks pass; on success gDuration, gR (annual
// percent), gPV (the price, to cents when computed) and the solved box with
// its entry flag set.
void bondResults(MainWindow& w) {
  if (w.gChoice == kSolveYield) w.gPV = w.gBoxVal(kPriceBox);
  if (w.gChoice == kSolvePrice) w.gR = w.gBoxVal(kYieldBox);
  const double m = w.gBoxVal(kPerYearBox);
  const double n = w.gBoxVal(kCountBox);
  w.gX = w.gBoxVal(kCouponBox);
  w.gWealth = w.gBoxVal(kFaceBox);
  w.gCheck = -1;

  if (!inputsPass(w, m, n)) return;

  w.gK = truncToInt64(m);
  w.graphModule.gN = truncToInt64(n);
  w.gName1 = periodWord(w.gK);

  const BondTerms b{w.gK, w.graphModule.gN, w.gX, w.gWealth};
  if (w.gChoice == kSolveYield) solveYield(w, b);
  if (w.gChoice == kSolvePrice) solvePrice(w, b);
}
