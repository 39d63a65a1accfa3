#include "calc/bonds/reinvestment.h"

#include <algorithm>
#include <cmath>

#include "calc/bonds/bond_state.h"
#include "input/number_parse.h"
#include "core/decimal_round.h"
#include "core/numeric.h"

namespace {

const char* const kAboveMinus100 = "Please choose a future interest rate that is larger than -100%.";
const char* const kSmaller = "Please choose a smaller future interest rate.";
const char* const kLarger = "Please choose a larger future interest rate.";

std::optional<double> finiteOrNone(double v) {
  if (std::isfinite(v)) return v;
  return std::nullopt;
}

// Whether total / price is positive: the realized rate has a real value.
bool realizedRateExists(double total, double price) {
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
  const double td = static_cast<double>(t);
  const double j = 0.01 * ratePercent / k;
  const double x = std::log1p(j);

  HorizonRow row;
  row.coupon = t;
  // Coupons 1..t grown to date t: C ((1 + j)^t - 1) / j.
  const double fv = j == 0 ? td * b.coupon : b.coupon * (std::expm1(td * x) / j);
  // The bond right after coupon t: the remaining coupons and the maturation
  // value at rate j; at maturity just the maturation value.
  const double p = t == n ? b.face : bondPriceAtLogRate(BondTerms{b.perYear, n - t, b.coupon, b.face}, x);
  row.futureValue = finiteOrNone(fv);
  row.bondPrice = finiteOrNone(p);
  if (row.futureValue && row.bondPrice) row.total = finiteOrNone(p + fv);
  if (row.total && realizedRateExists(*row.total, price)) {
    // ln(total / price); from the two logarithms where the quotient itself
    // leaves the range of numbers and its root does not.
    const double ratio = *row.total / price;
    const double logRatio =
        std::isnormal(ratio) ? std::log(ratio) : std::log(std::abs(*row.total)) - std::log(std::abs(price));
    row.realizedRate = finiteOrNone(100 * k * std::expm1(logRatio / td));
  }
  return row;
}

HorizonRow horizonRow(const BondsState& s, Int64 t) {
  return horizonRow(s.bond.terms, s.bond.price, s.reinvestPercent, t);
}
