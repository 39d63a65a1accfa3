#include "calc/bonds/bond_results.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/bonds/bond_math.h"
#include "calc/bonds/bond_yield.h"
#include "calc/common/nominal_rate.h"
#include "calc/common/numeric_rules.h"
#include "calc/common/period_word.h"
#include "core/decimal_round.h"
#include "core/numeric.h"
#include "core/typed_value.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kPerYearBox = 1;
constexpr Int64 kCountBox = 2;
constexpr Int64 kCouponBox = 3;
constexpr Int64 kFaceBox = 4;
constexpr Int64 kYieldBox = 5;
constexpr Int64 kPriceBox = 6;

// Largest count of coupons (in total, or a year) the calculator takes: the
// most the eight-character input field can hold.
constexpr double kMaxBondCount = 99999999.0;

const char* const kTooLargeYield = "The yield to maturity is too large to compute.";
const char* const kDurationTooLarge = "The duration of this bond is too large to compute.";

// Why the search found no yield.
const char* yieldRefusal(YieldOutcome o) {
  if (o == YieldOutcome::NoYield) return "No yield to maturity above -100% gives this price.";
  if (o == YieldOutcome::TooLarge) return kTooLargeYield;
  if (o == YieldOutcome::NearMinus100) return "The yield to maturity is too close to -100% to compute.";
  return "The yield to maturity could not be found for this price.";
}

// Input checks on the boxes read, in box order; the first failure refuses.
std::optional<Refusal> checkEntries(const BondEntries& e) {
  if (auto r = wholeCountRefusal(kPerYearBox, e.perYear, kMaxBondCount,
                                 "Please choose a positive value for the number of coupons per year.",
                                 "The number of coupons per year must be an integer (whole) number.",
                                 "Please choose at most 99,999,999 coupons per year.")) {
    return r;
  }
  if (auto r = wholeCountRefusal(kCountBox, e.coupons, kMaxBondCount,
                                 "Please choose a positive value for the total number of coupons.",
                                 "The total number of coupons must be an integer (whole) number.",
                                 "Please choose at most 99,999,999 coupons.")) {
    return r;
  }
  if (auto r = refuseNotFinite(kCouponBox, e.coupon)) return r;
  if (auto r = refuseNotFinite(kFaceBox, e.face)) return r;
  if (e.coupon <= 0 && e.face <= 0) {
    return Refusal{kCouponBox, "Please choose a postive value for either the coupons or maturation value."};
  }
  if (e.solve == kSolveYield) return positiveRefusal(kPriceBox, e.price, "The bond's price must be a positive number.");
  if (e.solve == kSolvePrice) {
    return rateRefusal(kYieldBox, e.yieldPercent, "Please choose a yield to maturity that is larger than -100%.");
  }
  return std::nullopt;
}

Outcome<BondValuation> solveYield(BondValuation v) {
  const BondTerms& b = v.terms;
  const double k = static_cast<double>(b.perYear);
  const double n = static_cast<double>(b.coupons);
  const double price = v.price;

  // The coupons alone are worth more than the price even at 10,000% a year.
  const double a = k * b.coupon / 100;
  if (a > price && std::log(a - price) > std::log(a) - n * std::log1p(100 / k)) {
    return Refusal{kCouponBox, "The yield to maturity is larger than 10,000%!"};
  }

  // Zero yield when the undiscounted payments match the price to 0.0001,
  // and for prices below $100 also to the search's own 1e-6 of the price;
  // the typed decimals are compared, their difference exact.
  const BondPayments pay = typedPayments(b);
  const long double typedPrice = typedValue(price);
  const long double excess = undiscountedExcess(b, price);
  YieldSearch s{.outcome = YieldOutcome::Found};
  if (!(std::abs(excess) < std::min(0.0001L, 1e-6L * typedPrice))) s = solveBondYield(b, price);
  if (s.outcome != YieldOutcome::Found) return Refusal{kPriceBox, yieldRefusal(s.outcome)};

  // The search's yield as it stands: its duration and 100 y m, each
  // rounded once.
  const double duration = static_cast<double>(bondDuration(pay, k, s.logGrowth, typedPrice));
  if (!std::isfinite(duration)) return Refusal{kPriceBox, kDurationTooLarge};
  const double annual = static_cast<double>(100.0L * s.y * k);
  if (!std::isfinite(annual)) return Refusal{kPriceBox, kTooLargeYield};
  v.duration = duration;
  v.yieldPercent = annual;
  return v;
}

Outcome<BondValuation> solvePrice(BondValuation v) {
  const BondTerms& b = v.terms;
  const double k = static_cast<double>(b.perYear);
  const long double n = static_cast<long double>(b.coupons);
  // y = yield / (100 m) from the typed yield, and ln(1 + y).
  const PeriodRate rate = nominalPeriodRate(v.yieldPercent, k);

  const long double growth = n * rate.logGrowth;
  if (growth > kCompoundingLogLimit) return Refusal{kYieldBox, "Please choose a smaller interest rate."};
  if (-growth > kCompoundingLogLimit) return Refusal{kYieldBox, "Please choose a larger yield to maturity."};

  const BondPayments pay = typedPayments(b);
  const double price = toCentsFromWide(bondValue(pay, rate.logGrowth));
  if (!std::isfinite(price)) {
    return Refusal{std::abs(b.coupon) * static_cast<double>(b.coupons) >= std::abs(b.face) ? kCouponBox : kFaceBox,
                   "The bond's price is too large to compute."};
  }
  // The duration divides by the price.
  if (price == 0) {
    return Refusal{kYieldBox, "The bond's price rounds to $0.00, so its duration cannot be computed."};
  }
  // Taken with the price in cents, as shown.
  const double duration = static_cast<double>(bondDuration(pay, k, rate.logGrowth, typedValue(price)));
  if (!std::isfinite(duration)) return Refusal{kYieldBox, kDurationTooLarge};
  v.price = price;
  v.duration = duration;
  // 100 y m is the typed yield itself.
  return v;
}

}  // namespace

BondEntries bondEntries(const MainWindow& w) {
  return {.solve = w.gChoice,
          .perYear = w.gBoxVal(kPerYearBox),
          .coupons = w.gBoxVal(kCountBox),
          .coupon = w.gBoxVal(kCouponBox),
          .face = w.gBoxVal(kFaceBox),
          .yieldPercent = w.gBoxVal(kYieldBox),
          .price = w.gBoxVal(kPriceBox)};
}

Outcome<BondValuation> valueBond(const BondEntries& e) {
  if (auto r = checkEntries(e)) return *r;
  const BondValuation v{.solved = e.solve,
                        .terms = {truncToInt64(e.perYear), truncToInt64(e.coupons), e.coupon, e.face},
                        .periodWord = periodWord(truncToInt64(e.perYear)),
                        .yieldPercent = e.yieldPercent,
                        .price = e.price};
  if (e.solve == kSolveYield) return solveYield(v);
  if (e.solve == kSolvePrice) return solvePrice(v);
  return v;
}

Int64 solvedBondBox(const BondValuation& v) { return v.solved == kSolveYield ? kYieldBox : kPriceBox; }
