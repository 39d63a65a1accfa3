#include "calc/bonds/reinvestment.h"

#include <algorithm>
#include <cmath>

#include "calc/bonds/bond_state.h"
#include "calc/common/geometric_series.h"
#include "calc/common/nominal_rate.h"
#include "input/number_parse.h"
#include "core/decimal_round.h"
#include "core/numeric.h"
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

}  // namespace

ReinvestRate checkReinvestRate(const std::string& text, const BondTerms& b, double price) {
  const std::optional<double> typed = leadingNumber(text);
  if (!typed) return {false, 0, startsNegative(text) ? kAboveMinus100 : kSmaller, false};
  const double rate = toCents(*typed);
  if (!std::isfinite(rate)) return {false, 0, *typed < 0 ? kAboveMinus100 : kSmaller, false};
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
  const long double typedPrice = typedValue(price);
  if (row.total && realizedRateExists(total, typedPrice)) {
    // (total / price)^(1/t) - 1 from the logarithm of the quotient, which
    // the long double range holds for any two doubles. Without coupons the
    // total is the maturation value discounted over the n - t periods left,
    // whose log is taken as such: discounted far enough, the total itself
    // is too small for a double (shown as 0.00) or a long double, its rate
    // not.
    const long double logRatio =
        pay.coupon == 0 ? std::log(pay.face / typedPrice) - static_cast<long double>(n - t) * j.logGrowth
                        : std::log(total / typedPrice);
    row.realizedRate = finiteOrNone(100.0L * k * std::expm1(logRatio / td));
  }
  return row;
}

HorizonRow horizonRow(const BondsState& s, Int64 t) {
  return horizonRow(s.bond.terms, s.bond.price, s.reinvestPercent, t);
}
