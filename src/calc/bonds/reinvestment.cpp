#include "calc/bonds/reinvestment.h"

#include <algorithm>
#include <cmath>

#include "calc/common/geometric_series.h"
#include "calc/common/nominal_rate.h"
#include "calc/common/numeric_rules.h"
#include "core/decimal_round.h"
#include "core/typed_value.h"

namespace {

const char* const kAboveMinus100 = "Please choose a future interest rate that is larger than -100%.";
const char* const kSmaller = "Please choose a smaller future interest rate.";
const char* const kLarger = "Please choose a larger future interest rate.";

// The value rounded to double, where the double range holds it.
std::optional<double> finiteOrNone(long double v) {
  const double d = static_cast<double>(v);
  if (std::isfinite(d)) return d;
  return std::nullopt;
}

// Whether total / price is positive: the realized rate has a real value.
bool realizedRateExists(long double total, long double price) {
  return (total > 0 && price > 0) || (total < 0 && price < 0);
}

// Every value of the row is a number; only a realized rate without a real
// value may be missing.
bool rowFinite(const HorizonRow& row, double price) {
  if (!row.futureValue || !row.bondPrice || !row.total) return false;
  return row.realizedRate.has_value() || !realizedRateExists(*row.total, price);
}

// ln(V / price) for the bond's value V today at x = ln(1 + j); NaN or
// -infinity where V / price is not positive. While V / price is 1/2 or more
// it is log1p of (V - price) / price, and while (1 + j)^n lies near 1,
// V - price is taken as (V - V0) + (V0 - price), with V0 = n C + F the value
// at no rate: V - V0 is C times the sum of (1 + j)^-t - 1 over t = 1..n,
// which is (e^-x - 1) G (n + 1 - the mean term number) with G the
// discount factors' sum, plus F ((1 + j)^-n - 1), both keeping their digits
// as j nears 0; and V0 - price is the exact sum of the typed decimals
// (undiscountedExcess), 0 where the price is the payments' sum. Where V / price is
// below 1/2, the log of the quotient, which then loses nothing. Without
// coupons and away from no rate, V = F (1 + j)^-n, whose log is taken as
// such: discounted far enough, V is too small for a long double, its log
// is not.
long double logValueOverPrice(const BondTerms& b, const BondPayments& pay, long double x, double price) {
  const long double typedPrice = typedValue(price);
  const long double n = pay.coupons;
  const long double nx = n * x;
  long double excess = 0;
  if (std::fabs(nx) < 0.5L) {
    const long double discountsLessOne = std::expm1(-x) * geometricSum(-x, n) * (n + 1 - meanTermNumber(-x, n));
    excess = pay.coupon * discountsLessOne + pay.face * std::expm1(-nx) + undiscountedExcess(b, price);
  } else {
    if (pay.coupon == 0) return std::log(pay.face / typedPrice) - nx;
    excess = bondValue(pay, x) - typedPrice;
  }
  return logFromExcess(excess / typedPrice, AtHalf::ByLog1p, [&] { return std::log(bondValue(pay, x) / typedPrice); });
}

}  // namespace

ReinvestRate checkReinvestRate(double typed, const BondTerms& b, double price) {
  const double rate = toCents(typed);
  if (!std::isfinite(rate)) return {false, 0, typed < 0 ? kAboveMinus100 : kSmaller};
  if (rate <= -100) return {false, rate, kAboveMinus100};

  // Every column of the table moves one way from the first coupon to the
  // last (the total is today's price at the rate, compounded t periods), so
  // its largest values stand in the first or the last row.
  const Int64 n = std::max<Int64>(b.coupons, 1);
  for (const Int64 t : {Int64{1}, n}) {
    if (!rowFinite(horizonRow(b, price, rate, t), price)) return {false, rate, rate > 0 ? kSmaller : kLarger};
  }
  return {true, rate, ""};
}

HorizonRow horizonRow(const BondTerms& b, double price, double ratePercent, Int64 t) {
  const Int64 n = std::max<Int64>(b.coupons, 1);
  t = std::clamp<Int64>(t, 1, n);
  const double k = static_cast<double>(std::max<Int64>(b.perYear, 1));
  const long double td = static_cast<long double>(t);
  // The periodic rate j from the rate in hundredths of a percent, and ln(1 + j).
  const PeriodRate j = nominalPeriodRate(ratePercent, k);
  const BondPayments pay = typedPayments(b);

  HorizonRow row;
  row.coupon = t;
  // Coupons 1..t grown to date t: C ((1 + j)^t - 1) / j, the geometric sum
  // of the growth factors (1 + j)^s over s = 0..t-1 (t C at j = 0).
  const long double fv = pay.coupon * geometricSum(j.logGrowth, td);
  // The bond right after coupon t: the remaining coupons and the maturation
  // value at rate j; at maturity just the maturation value.
  const long double p =
      t == n ? pay.face : bondValue({static_cast<long double>(n - t), pay.coupon, pay.face}, j.logGrowth);
  // All in long double, each rounded to double once.
  const long double total = p + fv;
  row.futureValue = finiteOrNone(fv);
  row.bondPrice = finiteOrNone(p);
  if (row.futureValue && row.bondPrice) row.total = finiteOrNone(total);
  if (!row.total) return row;
  // (total / price)^(1/t) - 1. Every total is today's value grown at the
  // rate, V (1 + j)^t, so the log of total / price per period is
  // ln(1 + j) + ln(V / price) / t, and the latter keeps its digits where the
  // quotient lies next to 1 (a tiny rate, a price near the bond's value),
  // which log(total / price) would lose to the quotient's rounding. Where V
  // leaves the long double range, from the quotient itself.
  const long double typedPrice = typedValue(price);
  const long double logToday = logValueOverPrice(b, pay, j.logGrowth, price);
  if (std::isfinite(logToday)) {
    row.realizedRate = finiteOrNone(100.0L * k * std::expm1(j.logGrowth + logToday / td));
  } else if (realizedRateExists(total, typedPrice)) {
    row.realizedRate = finiteOrNone(100.0L * k * std::expm1(std::log(total / typedPrice) / td));
  }
  return row;
}
