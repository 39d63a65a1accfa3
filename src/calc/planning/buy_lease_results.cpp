/*
 * Turns the six box values into a lease analysis. leaseEntries reads boxes 1 to 6. analyzeLease
 * runs checkEntries in box order and returns the first Refusal. Otherwise it asks leaseRate for
 * the periodic rate at which the payments are worth the price less the immediate payment, then
 * scales that rate to an annual percent. A rate outcome other than Found, or an annual figure that
 * is not finite, becomes a refusal on the payment box.
 */
#include "calc/planning/buy_lease_results.h"

#include <cmath>
#include <limits>
#include <optional>

#include "calc/common/period_word.h"
#include "calc/planning/buy_lease_rate.h"
#include "core/numeric.h"
#include "core/rational_rounding.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kPriceBox = 1;
constexpr Int64 kImmediateBox = 2;
constexpr Int64 kPerYearBox = 3;
constexpr Int64 kCountBox = 4;
constexpr Int64 kPaymentBox = 5;
constexpr Int64 kResidualBox = 6;

// The checks in box order; the first failure refuses.
std::optional<Refusal> checkEntries(const LeaseEntries& e) {
  if (auto r = positiveRefusal(kPriceBox, e.price, "The car's price must be a positive number.")) return r;
  if (auto r = refuseNotFinite(kImmediateBox, e.immediate)) return r;
  // Here only an upper bound is put on the immediate payment: staying below the price keeps the
  // amount financed positive, which leaseRate requires (financed > 0). For example, a price of
  // 25000 with 1000 paid at once finances 24000.
  if (e.immediate >= e.price) {
    return Refusal{kImmediateBox, "The initial lease payment must be smaller than the car's price!"};
  }
  // Neither count has a limit, and one message covers every fault of each.
  const double anyCount = std::numeric_limits<double>::infinity();
  const char* perYear = "The number of payments per year must be a positive integer.";
  if (auto r = wholeCountRefusal(kPerYearBox, e.perYear, anyCount, perYear, perYear, perYear)) return r;
  const char* count = "The total number of payments must be a positive integer.";
  if (auto r = wholeCountRefusal(kCountBox, e.count, anyCount, count, count, count)) return r;
  if (auto r = refuseNotFinite(kPaymentBox, e.payment)) return r;
  return refuseNotFinite(kResidualBox, e.residual);
}

}  // namespace

LeaseEntries leaseEntries(const MainWindow& w) {
  return {.price = w.gBoxVal(kPriceBox),
          .immediate = w.gBoxVal(kImmediateBox),
          .perYear = w.gBoxVal(kPerYearBox),
          .count = w.gBoxVal(kCountBox),
          .payment = w.gBoxVal(kPaymentBox),
          .residual = w.gBoxVal(kResidualBox)};
}

Outcome<LeaseAnalysis> analyzeLease(const LeaseEntries& e) {
  if (std::optional<Refusal> refusal = checkEntries(e)) return *refusal;

  const LeaseRate r =
      leaseRate({.payment = e.payment, .residual = e.residual, .count = e.count}, typedSum(e.price, -e.immediate));
  if (r.outcome == LeaseRateOutcome::NoRate) return Refusal{kPaymentBox, kNoLeaseRate};
  // Periodic to annual is a plain multiplication in long double, with no compounding: 12 payments
  // a year at r = 0.005 gives 100 × 12 × 0.005 = 6%.
  const double annual = static_cast<double>(100.0L * e.perYear * r.rate);
  // A NotSettled search, or an annual rate that overflows a double (a huge count per year times
  // the rate), is reported with kLeaseRateNotFound rather than kNoLeaseRate.
  if (r.outcome != LeaseRateOutcome::Found || !std::isfinite(annual)) return Refusal{kPaymentBox, kLeaseRateNotFound};
  return LeaseAnalysis{.entries = e, .annualRate = annual, .periodWord = periodWord(truncToInt64(e.perYear))};
}
