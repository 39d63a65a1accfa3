#include "calc/bonds/reinvestment.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "render/numeric.h"
#include "window/main_window.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// For a digit string the converter could not hold: true when it lies above
// 1 in magnitude (overflow), false when it is a tiny fraction (underflow).
bool aboveOne(const std::string& digits) {
  std::size_t i = 0;
  Int64 intDigits = 0;
  bool seenNonzero = false;
  Int64 leadingFractionZeros = 0;
  bool inFraction = false;
  for (; i < digits.size() && digits[i] != 'e' && digits[i] != 'E'; ++i) {
    const char c = digits[i];
    if (c == '.') {
      inFraction = true;
    } else if (!inFraction) {
      if (c != '0' || seenNonzero) ++intDigits;
      if (c != '0') seenNonzero = true;
    } else if (!seenNonzero) {
      if (c == '0') {
        ++leadingFractionZeros;
      } else {
        seenNonzero = true;
      }
    }
  }
  // Decimal position of the first nonzero digit.
  Int64 scale = intDigits > 0 ? intDigits - 1 : -(leadingFractionZeros + 1);
  if (i < digits.size()) {
    // Exponents beyond the range of the converter are out of range anyway;
    // only their sign and rough size matter here.
    const std::string exp = digits.substr(i + 1);
    const bool negative = !exp.empty() && exp[0] == '-';
    Int64 value = 0;
    for (char c : exp) {
      if (isDigit(c)) value = std::min<Int64>(value * 10 + (c - '0'), 1000000);
    }
    scale += negative ? -value : value;
  }
  return scale >= 0;
}

const char* const kAboveMinus100 = "Please choose a future interest rate that is larger than -100%.";
const char* const kSmaller = "Please choose a smaller future interest rate.";
const char* const kLarger = "Please choose a larger future interest rate.";

std::optional<double> finiteOrNone(double v) {
  if (std::isfinite(v)) return v;
  return std::nullopt;
}

}  // namespace

std::optional<double> leadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  std::string digits;
  bool seenPoint = false;
  bool seenDigit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    digits += c;
  }
  if (!seenDigit) return 0.0;
  // An exponent counts only when digits follow it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    std::string exp = "e";
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) exp += text[k++];
    if (k < text.size() && isDigit(text[k])) {
      while (k < text.size() && isDigit(text[k])) exp += text[k++];
      digits += exp;
    }
  }

  double value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    if (aboveOne(digits)) return std::nullopt;
    value = 0;
  } else if (ec != std::errc()) {
    value = 0;
  }
  return negative ? -value : value;
}

ReinvestRate checkReinvestRate(const std::string& text, Int64 perYear, Int64 coupons) {
  const std::optional<double> typed = leadingNumber(text);
  if (!typed) {
    const auto first = text.find_first_not_of(" \t");
    const bool negative = first != std::string::npos && text[first] == '-';
    return {false, 0, negative ? kAboveMinus100 : kSmaller, false};
  }
  const double rate = 0.01 * roundHalfAway(100 * *typed);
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
