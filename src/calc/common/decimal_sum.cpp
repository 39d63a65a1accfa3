#include "calc/common/decimal_sum.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/decimal_round.h"

namespace {

// A whole number as its decimal digits, most significant first, without
// leading zeros ("" for zero).
using Digits = std::string;

// The sum of two whole numbers.
Digits add(const Digits& a, const Digits& b) {
  Digits out;
  int carry = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
    const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
    const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
    const int d = da + db + carry;
    out.push_back(static_cast<char>('0' + d % 10));
    carry = d / 10;
  }
  std::reverse(out.begin(), out.end());
  return out;
}

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Digits& a, const Digits& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

int signOfDecimalSum(std::initializer_list<double> terms) {
  // Every term is d1...dn x 10^(p - n): written as whole numbers of the
  // smallest such unit, the sum of the positive terms against that of the
  // negative ones.
  std::vector<DecimalDigits> digits;
  int unit = 0;
  for (double x : terms) {
    if (x == 0) continue;
    digits.push_back(decimalDigits(x));
    const DecimalDigits& d = digits.back();
    const int exponent = d.pointPos - static_cast<int>(d.digits.size());
    unit = digits.size() == 1 ? exponent : std::min(unit, exponent);
  }
  Digits positive;
  Digits negative;
  for (const DecimalDigits& d : digits) {
    const int exponent = d.pointPos - static_cast<int>(d.digits.size());
    const Digits whole = d.digits + Digits(static_cast<std::size_t>(exponent - unit), '0');
    if (d.negative) {
      negative = add(negative, whole);
    } else {
      positive = add(positive, whole);
    }
  }
  return compare(positive, negative);
}
