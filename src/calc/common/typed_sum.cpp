#include "calc/common/typed_sum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/decimal_round.h"
#include "core/typed_value.h"

namespace {

// A whole number in limbs of nine decimal digits, the lowest first.
using Whole = std::vector<std::uint32_t>;

constexpr std::uint32_t kLimb = 1000000000;

void trim(Whole& w) {
  while (!w.empty() && w.back() == 0) w.pop_back();
}

// The whole number written by the decimal digits.
Whole fromDigits(const std::string& digits) {
  Whole w;
  for (std::size_t end = digits.size(); end > 0;) {
    const std::size_t begin = end >= 9 ? end - 9 : 0;
    w.push_back(static_cast<std::uint32_t>(std::stoul(digits.substr(begin, end - begin))));
    end = begin;
  }
  trim(w);
  return w;
}

// w times m, for m below 2^32.
Whole times(const Whole& w, std::uint64_t m) {
  Whole out;
  std::uint64_t carry = 0;
  for (const std::uint32_t limb : w) {
    const std::uint64_t v = limb * m + carry;
    out.push_back(static_cast<std::uint32_t>(v % kLimb));
    carry = v / kLimb;
  }
  while (carry > 0) {
    out.push_back(static_cast<std::uint32_t>(carry % kLimb));
    carry /= kLimb;
  }
  trim(out);
  return out;
}

// w times 10^k.
Whole shifted(Whole w, int k) {
  w.insert(w.begin(), static_cast<std::size_t>(k / 9), 0);
  std::uint64_t power = 1;
  for (int i = 0; i < k % 9; ++i) power *= 10;
  return times(w, power);
}

void addTo(Whole& a, const Whole& b) {
  if (a.size() < b.size()) a.resize(b.size(), 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::uint64_t v = std::uint64_t{a[i]} + (i < b.size() ? b[i] : 0) + carry;
    a[i] = static_cast<std::uint32_t>(v % kLimb);
    carry = v / kLimb;
  }
  if (carry > 0) a.push_back(static_cast<std::uint32_t>(carry));
}

// w times m for any m >= 0: its limbs below 10^9 one at a time.
Whole timesWhole(const Whole& w, std::uint64_t m) {
  Whole sum;
  for (int k = 0; m > 0; k += 9, m /= kLimb) addTo(sum, shifted(times(w, m % kLimb), k));
  trim(sum);
  return sum;
}

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Whole& a, const Whole& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// a - b for a >= b.
Whole minus(Whole a, const Whole& b) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t v = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
    borrow = v < 0 ? 1 : 0;
    if (v < 0) v += kLimb;
    a[i] = static_cast<std::uint32_t>(v);
  }
  trim(a);
  return a;
}

std::string digitsOf(const Whole& w) {
  std::string text = std::to_string(w.back());
  for (std::size_t i = w.size() - 1; i-- > 0;) {
    const std::string limb = std::to_string(w[i]);
    text += std::string(9 - limb.size(), '0') + limb;
  }
  return text;
}

}  // namespace

long double typedSum(std::initializer_list<TypedMultiple> terms) {
  long double plain = 0;
  for (const TypedMultiple& t : terms) plain += static_cast<long double>(t.times) * typedValue(t.value);
  if (!std::isfinite(plain)) return plain;

  // Each term as the whole number of its digits times its multiple, and the
  // power of ten of its last digit.
  struct Scaled {
    bool negative;
    Whole whole;
    int exponent;
  };
  std::vector<Scaled> scaled;
  int lowest = 0;
  for (const TypedMultiple& t : terms) {
    if (t.value == 0 || t.times == 0) continue;
    const DecimalDigits d = decimalDigits(t.value);
    const int exponent = d.pointPos - static_cast<int>(d.digits.size());
    const std::uint64_t multiple =
        t.times < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(t.times) : static_cast<std::uint64_t>(t.times);
    lowest = scaled.empty() ? exponent : std::min(lowest, exponent);
    scaled.push_back({d.negative != (t.times < 0), timesWhole(fromDigits(d.digits), multiple), exponent});
  }
  // The positive and the negative terms, each summed at the lowest power.
  Whole positive, negative;
  for (const Scaled& s : scaled) addTo(s.negative ? negative : positive, shifted(s.whole, s.exponent - lowest));
  trim(positive);
  trim(negative);
  const int order = compare(positive, negative);
  if (order == 0) return 0;
  const Whole magnitude = order > 0 ? minus(positive, negative) : minus(negative, positive);
  // Rounded once, by reading the exact decimal.
  const std::string text = digitsOf(magnitude) + "e" + std::to_string(lowest);
  long double value = plain;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return order > 0 ? value : -value;
}

long double typedDifference(double a, double b) { return typedSum({{a, 1}, {b, -1}}); }
