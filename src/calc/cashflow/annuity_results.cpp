#include "calc/cashflow/annuity_results.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "calc/common/geometric_series.h"
#include "calc/common/powered_sum.h"
#include "calc/common/rate_fixer.h"
#include "core/numeric.h"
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
  if (auto r = refuseNotFinite(kGrowthBox, e.growthPercent)) return r;
  if (e.growthPercent <= -100) return Refusal{kGrowthBox, "Please choose a growth rate that is larger than -100%."};
  if (auto r = refuseNotFinite(kPerYearBox, m)) return r;
  if (m > std::floor(m)) {
    return Refusal{kPerYearBox, "The number of payments per year must be an integer (whole) number."};
  }
  if (m < 1) return Refusal{kPerYearBox, "Please choose a positive value for the number of payments per year."};
  if (auto r = refuseNotFinite(kCountBox, n)) return r;
  if (n > std::floor(n)) return Refusal{kCountBox, "The total number of payments must be an integer (whole) number."};
  if (n < 1) return Refusal{kCountBox, "Please choose a positive value for the total number of payments."};
  if (auto r = refuseNotFinite(kRateBox, e.ratePercent)) return r;
  if (e.ratePercent <= -100) return Refusal{kRateBox, "Please choose an interest rate that is larger than -100%."};
  return std::nullopt;
}

// ln q = ln((1 + g) / (1 + r)) per period for the rates typed; exactly 0
// when they are equal.
double paymentLogRatio(double growthPercent, double ratePercent, double perYear) {
  return static_cast<double>(logRatio(rateFixer(growthPercent, perYear), rateFixer(ratePercent, perYear)));
}

// The first payment times the sum of q^(i-1) over `count` payments, carried
// `periods` periods at r per period. `direct` is that value from the double
// range forms, good where it and the factors it came from are normal
// numbers; otherwise the value comes from logarithms, so that a factor
// beyond the range (or too small to hold) does not make a value that exists
// infinite or 0.
double carried(double direct, std::initializer_list<double> factors, double first, double x, double count,
               double r, double periods) {
  bool inRange = std::isnormal(direct);
  for (double f : factors) inRange = inRange && std::isnormal(f);
  if (inRange) return direct;
  return fromLog(first, static_cast<double>(std::log(std::abs(first)) + logGeometricSum(x, count) + periods * std::log1p(r)));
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
  const double r = rateFixer(e.ratePercent, m);
  const double x = paymentLogRatio(e.growthPercent, e.ratePercent, m);
  const double sum = static_cast<double>(geometricSum(x, n));
  const double pv = carried(sum * e.payment / (1 + r), {sum}, e.payment, x, n, r, -1);
  const double growth = std::pow(1 + r, n);
  const double fv = carried(growth * pv, {growth, pv}, e.payment, x, n, r, n - 1);
  const double duration = static_cast<double>(meanTermNumber(x, n)) / m;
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
  const double m = static_cast<double>(a.perYear);
  const double r = rateFixer(a.ratePercent, m);
  const double payments = static_cast<double>(i);
  const double x = paymentLogRatio(a.growthPercent, a.ratePercent, m);
  // (1 + r)^(i - 1) times the first i payments' sum of q^(j-1), times X.
  const double growth = std::pow(1 + r, payments - 1);
  const double sum = static_cast<double>(geometricSum(x, payments));
  return carried(growth * sum * a.payment, {growth, sum}, a.payment, x, payments, r, payments - 1);
}
