#include "render/number_format.h"

#include <charconv>
#include <cmath>

#include "core/decimal_round.h"

namespace {

std::string exponentText(int exponent) {
  const bool negative = exponent < 0;
  std::string digits = std::to_string(negative ? -exponent : exponent);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return std::string("e") + (negative ? "-" : "+") + digits;
}

std::string withoutTrailingZeros(std::string digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

// The scientific form of `digits` significant digits; `trimmed` leaves the
// mantissa's trailing zeros out, and `keepPoint` writes the point also where
// no decimal digit follows (3.e+13).
std::string scientificText(double value, bool trimmed, bool keepPoint, int digits = 9) {
  const ScientificText s = roundScientific(value, digits);
  const std::string decimalsText = trimmed ? withoutTrailingZeros(s.mantissa.substr(1)) : s.mantissa.substr(1);
  const std::string point = keepPoint || !decimalsText.empty() ? "." : "";
  return std::string(s.negative ? "-" : "") + s.mantissa[0] + point + decimalsText + exponentText(s.exponent);
}

std::string groupThousands(const std::string& whole) {
  std::string out;
  const std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(whole[i]);
  }
  return out;
}

// The "-###,###,##0.00" family of masks: grouped integer part, "0" for a zero
// integer part when there are decimals, nothing at all when there are none.
std::string groupedMask(double value, int decimals) {
  const FixedText f = roundFixed(value, decimals);
  std::string text = f.negative ? "-" : "";
  if (decimals == 0) return text + groupThousands(f.whole);
  text += f.whole.empty() ? "0" : groupThousands(f.whole);
  return text + "." + f.fraction;
}

constexpr double kScientificAbove = 1.0e12;

constexpr Int64 kMaxBoxDecimals = 8;

// A tick label with more whole digits than this is written in exponent form:
// 1,000,000,000,000 at the chart text size is wider than the room left of a
// chart's Y axis.
constexpr std::size_t kAxisWholeDigits = 12;

}  // namespace

std::string formatNumber(double value, Int64 decimals) {
  if (!std::isfinite(value)) return "-";
  if (std::fabs(value) > kScientificAbove) return scientificText(value, false, true);
  if (decimals < 0 || decimals > 4) return "";
  return groupedMask(value, static_cast<int>(decimals));
}

std::string formatBox(double value, Int64 decimals) {
  if (!std::isfinite(value)) return "";
  if (std::fabs(value) > kScientificAbove) return scientificText(value, true, true);
  if (decimals < 0 || decimals > kMaxBoxDecimals) return "";
  const FixedText f = roundFixed(value, static_cast<int>(decimals));
  const std::string fraction = withoutTrailingZeros(f.fraction);
  return std::string(f.negative ? "-" : "") + f.whole + (fraction.empty() ? "" : "." + fraction);
}

std::string axisValue(double value, Int64 decimals, int digits) {
  if (!std::isfinite(value) || decimals < 0 || decimals > 8) return "";
  if (roundFixed(value, static_cast<int>(decimals)).whole.size() > kAxisWholeDigits) {
    return scientificText(value, true, false, digits);
  }
  return groupedMask(value, static_cast<int>(decimals));
}

std::string formatPlainWhole(double value) {
  if (!std::isfinite(value)) return "";
  const FixedText f = roundFixed(value, 0);
  return std::string(f.negative ? "-" : "") + f.whole;
}

std::string yearsText(double years) { return formatNumber(years, years > std::floor(years) ? 2 : 0); }

std::string dollarText(double amount) {
  const std::string s = formatNumber(amount, 2);
  if (!std::isfinite(amount)) return s;
  if (!s.empty() && s[0] == '-') return "-$" + s.substr(1);
  return "$" + s;
}

std::string numberText(double value) {
  if (!std::isfinite(value)) return "0";
  // Whole numbers within the exact range of a double print all their digits.
  if (value == std::trunc(value) && std::abs(value) < 1e15) {
    return numberText(static_cast<Int64>(value));
  }
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string numberText(Int64 value) { return std::to_string(value); }
