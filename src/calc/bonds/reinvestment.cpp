#include "calc/bonds/reinvestment.h"

#include <algorithm>
#include <cmath>

#include "input/number_parse.h"
#include "render/decimal_round.h"
#include "render/numeric.h"
#include "window/main_window.h"

namespace {

const char* const kAboveMinus100 = "Please choose a future interest rate that is larger than -100%.";
const char* const kSmaller = "Please choose a smaller future interest rate.";
const char* const kLarger = "Please choose a larger future interest rate.";

std::optional<double> finiteOrNone(double v) {
  if (std::isfinite(v)) return v;
  return std::nullopt;
}

}  // namespace

ReinvestRate checkReinvestRate(const std::string& text, Int64 perYear, Int64 coupons) {
  const std::optional<double> typed = leadingNumber(text);
  if (!typed) {
    const auto first = text.find_first_not_of(" \t");
    const bool negative = first != std::string::npos && text[first] == '-';
    return {false, 0, negative ? kAboveMinus100 : kSmaller, false};
  }
  const double rate = toCents(*typed);
  if (!std::isfinite(rate)) return {false, 0, *typed < 0 ? kAboveMinus100 : kSmaller, false};
  if (rate <= -100) return {false, rate, kAboveMinus100};

  // The table compounds over the whole life of the bond; keep (1 + j)^n in
  // the range every other rate of the bond screens keeps.
  const double j = 0.01 * rate / static_cast<double>(std::max<Int64>(perYear, 1));
  const double growth = static_cast<double>(coupons) * std::log1p(j);
  if (growth > kCompoundingLogLimit) return {false, rate, kSmaller};
  if (-growth > kCompoundingLogLimit) return {false, rate, kLarger};
  return {true, rate, ""};
}

namespace {
Int64 rowsComputed = 0;
}  // namespace

Int64 horizonRowsComputed() { return rowsComputed; }

HorizonRow horizonRow(const BondTerms& b, double price, double ratePercent, Int64 t) {
  ++rowsComputed;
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
  if (row.total && price != 0) {
    const double ratio = *row.total / price;
    if (ratio > 0 && std::isfinite(ratio)) row.realizedRate = finiteOrNone(100 * k * std::expm1(std::log(ratio) / td));
  }
  return row;
}

HorizonRow horizonRow(const MainWindow& w, Int64 t) {
  const BondTerms b{w.gK, w.graphModule.gN, w.gX, w.gWealth};
  return horizonRow(b, w.gPV, w.gRR, t);
}
