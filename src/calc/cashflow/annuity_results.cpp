#include "calc/cashflow/annuity_results.h"

#include <cmath>
#include <optional>

#include "calc/common/geometric_series.h"
#include "calc/common/rate_fixer.h"
#include "core/numeric.h"
#include "core/typed_value.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kPaymentBox = 1;
constexpr Int64 kGrowthBox = 2;
constexpr Int64 kPerYearBox = 3;
constexpr Int64 kCountBox = 4;
constexpr Int64 kRateBox = 5;

// Every value within the range of numbers is shown; this refuses the rest.
const char* const kAnnuityTooLarge = "The values of this annuity are too large to compute.";

// The checks in box order; the first failure refuses.
std::optional<Refusal> checkEntries(const AnnuityEntries& e) {
  const double m = e.perYear;
  const double n = e.count;
  if (auto r = refuseNotFinite(kPaymentBox, e.payment)) return r;
  if (e.payment == 0) return Refusal{kPaymentBox, "The present and future value of zero is zero!"};
  if (auto r = rateRefusal(kGrowthBox, e.growthPercent, "Please choose a growth rate that is larger than -100%.")) {
    return r;
  }
  if (auto r = refuseNotFinite(kPerYearBox, m)) return r;
  if (m > std::floor(m)) {
    return Refusal{kPerYearBox, "The number of payments per year must be an integer (whole) number."};
  }
  if (m < 1) return Refusal{kPerYearBox, "Please choose a positive value for the number of payments per year."};
  // Counts are whole numbers the screens show and number the table's rows
  // with: beyond what they can count, the annuity is too large.
  if (m > kInt64Limit) return Refusal{kPerYearBox, kAnnuityTooLarge};
  if (auto r = refuseNotFinite(kCountBox, n)) return r;
  if (n > std::floor(n)) return Refusal{kCountBox, "The total number of payments must be an integer (whole) number."};
  if (n < 1) return Refusal{kCountBox, "Please choose a positive value for the total number of payments."};
  if (n > kInt64Limit) return Refusal{kCountBox, kAnnuityTooLarge};
  return rateRefusal(kRateBox, e.ratePercent, "Please choose an interest rate that is larger than -100%.");
}

// The logs of one period's growth factors: ln(1 + r), ln(1 + g) and
// ln q = ln((1 + g) / (1 + r)), from the typed rates' decimals; ln q is
// exactly 0 when the typed rates are equal.
struct PeriodLogs {
  long double rate = 0, growth = 0, ratio = 0;
};

PeriodLogs periodLogs(double growthPercent, double ratePercent, double perYear) {
  return {.rate = annualLogFactor(ratePercent) / perYear,
          .growth = annualLogFactor(growthPercent) / perYear,
          .ratio = logRatioOfRates(growthPercent, ratePercent) / perYear};
}

// Every value is the first payment times a power and a geometric sum of
// ratio e^-|ln q|, which lies between 1 and the count, so nothing overflows
// before the value itself does. All in long double, rounded to double once
// by the caller: a power carries the error of its exponent, up to about 1500
// in magnitude for a value within the range of doubles.

// X (1 + r)^(k-1) times the sum of q^(j-1) over j = 1..k: the value, at the
// date of payment k, of payments 1 to k. Of the two factors in each term,
// (1 + g)^(j-1) (1 + r)^(k-j), the larger growth is taken out as the power.
long double valueAtPayment(long double first, const PeriodLogs& l, long double k) {
  if (l.ratio > 0) return first * std::exp((k - 1) * l.growth) * geometricSum(-l.ratio, k);
  return first * std::exp((k - 1) * l.rate) * geometricSum(l.ratio, k);
}

// X / (1 + r) times the sum of q^(i-1) over i = 1..n: the value one period
// before the first payment.
long double presentValue(long double first, const PeriodLogs& l, long double n) {
  if (l.ratio > 0) return first * std::exp((n - 1) * l.ratio - l.rate) * geometricSum(-l.ratio, n);
  return first * std::exp(-l.rate) * geometricSum(l.ratio, n);
}

}  // namespace

AnnuityEntries annuityEntries(const MainWindow& w) {
  return {.payment = w.gBoxVal(kPaymentBox),
          .growthPercent = w.gBoxVal(kGrowthBox),
          .perYear = w.gBoxVal(kPerYearBox),
          .count = w.gBoxVal(kCountBox),
          .ratePercent = w.gBoxVal(kRateBox)};
}

Outcome<Annuity> valueAnnuity(const AnnuityEntries& e) {
  if (std::optional<Refusal> refusal = checkEntries(e)) return *refusal;
  const double m = e.perYear;
  const double n = e.count;
  const PeriodLogs l = periodLogs(e.growthPercent, e.ratePercent, m);
  const long double first = typedValue(e.payment);
  const double pv = static_cast<double>(presentValue(first, l, n));
  const double fv = static_cast<double>(valueAtPayment(first, l, n));
  const double duration = static_cast<double>(meanTermNumber(l.ratio, n) / m);
  if (!std::isfinite(pv) || !std::isfinite(fv) || !std::isfinite(duration)) return Refusal{kCountBox, kAnnuityTooLarge};
  return Annuity{.payment = e.payment,
                 .growthPercent = e.growthPercent,
                 .perYear = truncToInt64(m),
                 .count = truncToInt64(n),
                 .ratePercent = e.ratePercent,
                 .presentValue = pv,
                 .futureValue = fv,
                 .durationYears = duration};
}

double annuityValueAfter(const Annuity& a, Int64 i) {
  const PeriodLogs l = periodLogs(a.growthPercent, a.ratePercent, static_cast<double>(a.perYear));
  return static_cast<double>(valueAtPayment(typedValue(a.payment), l, static_cast<long double>(i)));
}
