#include "calc/common/exact_decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/decimal_round.h"
#include "core/typed_value.h"

namespace {

constexpr std::uint32_t kBase = 1000000000;
constexpr int kLimbDigits = 9;
constexpr std::uint32_t kPowersOfTen[kLimbDigits] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

using Limbs = std::vector<std::uint32_t>;

// Digits (most significant first) as limbs.
Limbs limbsOf(const std::string& digits) {
  Limbs out;
  for (std::size_t end = digits.size(); end > 0;) {
    const std::size_t begin = end >= kLimbDigits ? end - kLimbDigits : 0;
    std::uint32_t limb = 0;
    for (std::size_t i = begin; i < end; ++i) limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    out.push_back(limb);
    end = begin;
  }
  return out;
}

std::string digitsOf(const Limbs& limbs) {
  if (limbs.empty()) return "0";
  std::string out = std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(limbs[i]);
    out += std::string(kLimbDigits - part.size(), '0') + part;
  }
  return out;
}

void trimTop(Limbs& l) {
  while (!l.empty() && l.back() == 0) l.pop_back();
}

int compareMagnitudes(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// a += b.
void addMagnitude(Limbs& a, const Limbs& b) {
  if (a.size() < b.size()) a.resize(b.size(), 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::uint64_t sum = std::uint64_t{a[i]} + (i < b.size() ? b[i] : 0) + carry;
    a[i] = static_cast<std::uint32_t>(sum % kBase);
    carry = sum / kBase;
  }
  if (carry != 0) a.push_back(static_cast<std::uint32_t>(carry));
}

// a -= b, for a >= b.
void subtractMagnitude(Limbs& a, const Limbs& b) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t d = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
    borrow = d < 0 ? 1 : 0;
    if (d < 0) d += kBase;
    a[i] = static_cast<std::uint32_t>(d);
  }
  trimTop(a);
}

}  // namespace

ExactDecimal::ExactDecimal(long long whole) {
  negative_ = whole < 0;
  // The magnitude of the most negative value still fits an unsigned.
  unsigned long long m =
      whole < 0 ? 0ULL - static_cast<unsigned long long>(whole) : static_cast<unsigned long long>(whole);
  while (m != 0) {
    digits_.push_back(static_cast<std::uint32_t>(m % kBase));
    m /= kBase;
  }
  normalize();
}

ExactDecimal ExactDecimal::typed(double x) {
  ExactDecimal d;
  if (!std::isfinite(x) || x == 0) return d;
  const DecimalDigits dd = decimalDigits(x);
  d.negative_ = dd.negative;
  d.digits_ = limbsOf(dd.digits);
  // 0.d1d2...dn x 10^p is the integer d1d2...dn x 10^(p - n).
  d.exponent_ = dd.pointPos - static_cast<int>(dd.digits.size());
  d.normalize();
  return d;
}

void ExactDecimal::normalize() {
  trimTop(digits_);
  if (digits_.empty()) {
    negative_ = false;
    exponent_ = 0;
    return;
  }
  // Whole zero limbs at the bottom go into the exponent.
  std::size_t zeros = 0;
  while (zeros < digits_.size() && digits_[zeros] == 0) ++zeros;
  if (zeros > 0) {
    digits_.erase(digits_.begin(), digits_.begin() + static_cast<std::ptrdiff_t>(zeros));
    exponent_ += static_cast<int>(zeros) * kLimbDigits;
  }
}

void ExactDecimal::alignTo(ExactDecimal& d, int exponent) {
  if (d.digits_.empty() || d.exponent_ <= exponent) return;
  const int shift = d.exponent_ - exponent;
  // Times 10^(shift mod 9), then whole limbs of zeros below.
  const std::uint64_t factor = kPowersOfTen[shift % kLimbDigits];
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : d.digits_) {
    const std::uint64_t v = limb * factor + carry;
    limb = static_cast<std::uint32_t>(v % kBase);
    carry = v / kBase;
  }
  if (carry != 0) d.digits_.push_back(static_cast<std::uint32_t>(carry));
  d.digits_.insert(d.digits_.begin(), static_cast<std::size_t>(shift / kLimbDigits), 0);
  d.exponent_ = exponent;
}

ExactDecimal& ExactDecimal::operator+=(const ExactDecimal& other) {
  if (other.isZero()) return *this;
  if (isZero()) return *this = other;
  ExactDecimal b = other;
  const int exponent = std::min(exponent_, b.exponent_);
  alignTo(*this, exponent);
  alignTo(b, exponent);
  if (negative_ == b.negative_) {
    addMagnitude(digits_, b.digits_);
  } else if (compareMagnitudes(digits_, b.digits_) >= 0) {
    subtractMagnitude(digits_, b.digits_);
  } else {
    subtractMagnitude(b.digits_, digits_);
    digits_ = std::move(b.digits_);
    negative_ = b.negative_;
  }
  normalize();
  return *this;
}

ExactDecimal& ExactDecimal::operator-=(const ExactDecimal& other) {
  ExactDecimal negated = other;
  if (!negated.isZero()) negated.negative_ = !negated.negative_;
  return *this += negated;
}

ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
  ExactDecimal p;
  if (a.isZero() || b.isZero()) return p;
  Limbs out(a.digits_.size() + b.digits_.size(), 0);
  for (std::size_t i = 0; i < a.digits_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.digits_.size(); ++j) {
      const std::uint64_t v = out[i + j] + std::uint64_t{a.digits_[i]} * b.digits_[j] + carry;
      out[i + j] = static_cast<std::uint32_t>(v % kBase);
      carry = v / kBase;
    }
    for (std::size_t k = i + b.digits_.size(); carry != 0; ++k) {
      const std::uint64_t v = out[k] + carry;
      out[k] = static_cast<std::uint32_t>(v % kBase);
      carry = v / kBase;
    }
  }
  p.digits_ = std::move(out);
  p.negative_ = a.negative_ != b.negative_;
  p.exponent_ = a.exponent_ + b.exponent_;
  p.normalize();
  return p;
}

ExactDecimal ExactDecimal::scaled(int power) const {
  ExactDecimal d = *this;
  if (!d.isZero()) d.exponent_ += power;
  return d;
}

std::size_t ExactDecimal::digitCount() const {
  if (digits_.empty()) return 0;
  return (digits_.size() - 1) * kLimbDigits + std::to_string(digits_.back()).size();
}

std::optional<long long> ExactDecimal::whole(long long limit) const {
  if (isZero()) return 0;
  std::string digits = digitsOf(digits_);
  if (exponent_ < 0) {
    // Whole when the digits below the point are all zero.
    const std::size_t below = static_cast<std::size_t>(-exponent_);
    if (below >= digits.size()) return std::nullopt;
    if (digits.find_first_not_of('0', digits.size() - below) != std::string::npos) return std::nullopt;
    digits.resize(digits.size() - below);
  } else {
    if (digits.size() + static_cast<std::size_t>(exponent_) > 18) return std::nullopt;
    digits.append(static_cast<std::size_t>(exponent_), '0');
  }
  if (digits.size() > 18) return std::nullopt;
  const long long v = std::stoll(digits);
  if (v > limit) return std::nullopt;
  return negative_ ? -v : v;
}

long double ExactDecimal::value() const {
  if (isZero()) return 0;
  // The leading limbs, 37 to 45 digits, stand for the number, with a last
  // digit 1 where any digit below them is not 0: a long double holds 20, so
  // this is the nearest long double unless the number lies within 1e-36 of
  // a halfway point between two of them, where it may be the other one
  // (some 1e-19 away, far below any digit shown). Reading all of a sum's
  // 600 digits cost most of a press.
  constexpr std::size_t kLeadingLimbs = 5;
  std::string text;
  int exponent = exponent_;
  if (digits_.size() <= kLeadingLimbs) {
    text = digitsOf(digits_);
  } else {
    const std::size_t cut = digits_.size() - kLeadingLimbs;
    text = digitsOf(Limbs(digits_.begin() + static_cast<std::ptrdiff_t>(cut), digits_.end()));
    exponent += static_cast<int>(cut * kLimbDigits);
    const bool rest = std::any_of(digits_.begin(), digits_.begin() + static_cast<std::ptrdiff_t>(cut),
                                  [](std::uint32_t limb) { return limb != 0; });
    if (rest) {
      text += '1';
      exponent -= 1;
    }
  }
  text += "e" + std::to_string(exponent);
  long double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Beyond the range: infinite above it, 0 below it.
    const long long order = static_cast<long long>(digitCount()) + exponent_;
    v = order > 0 ? std::numeric_limits<long double>::infinity() : 0;
  }
  return negative_ ? -v : v;
}

namespace {

// The sums below run inside root searches, once per trial rate: a typed
// double's at most 17 digits fit a 128-bit integer, so two decimals whose
// lowest digits lie at most kMostShift places apart are added there exactly,
// without the general number's allocations.
__extension__ typedef __int128 Wide;
constexpr int kMostShift = 20;  // 10^17 x 10^20 < 2^127

struct SmallDecimal {
  Wide digits = 0;  // signed
  int exponent = 0;
};

SmallDecimal smallDecimalOf(double x) {
  if (x == 0) return {};
  const DecimalDigits d = decimalDigits(x);
  Wide m = 0;
  for (const char c : d.digits) m = 10 * m + (c - '0');
  return {d.negative ? -m : m, d.pointPos - static_cast<int>(d.digits.size())};
}

Wide powerOfTen(int k) {
  Wide p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

long double nearestOf(Wide digits, int exponent) {
  if (digits == 0) return 0;
  const bool negative = digits < 0;
  Wide m = negative ? -digits : digits;
  char buffer[64];
  char* end = buffer + sizeof buffer;
  char* p = end;
  while (m > 0) {
    *--p = static_cast<char>('0' + static_cast<int>(m % 10));
    m /= 10;
  }
  std::string text(p, end);
  text += "e" + std::to_string(exponent);
  long double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return negative ? -v : v;
}

// a + b for finite a and b: exact then rounded once where the decimals'
// digits overlap or nearly do (where they can cancel); where they lie more
// than kMostShift places apart nothing cancels, and the general number
// carries it.
long double typedSumOf(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return (ExactDecimal::typed(a) + ExactDecimal::typed(b)).value();
  if (a == 0 || b == 0) return typedValue(a == 0 ? b : a);
  const SmallDecimal x = smallDecimalOf(a), y = smallDecimalOf(b);
  const int low = std::min(x.exponent, y.exponent);
  const int sx = x.exponent - low, sy = y.exponent - low;
  if (sx > kMostShift || sy > kMostShift) return (ExactDecimal::typed(a) + ExactDecimal::typed(b)).value();
  return nearestOf(x.digits * powerOfTen(sx) + y.digits * powerOfTen(sy), low);
}

}  // namespace

long double decimalSum(double a, double b) { return typedSumOf(a, b); }

long double decimalDifference(double a, double b) { return typedSumOf(a, -b); }

BigFloat ExactDecimal::binaryDigits(int limbs) const {
  // The digits as a binary whole number, word by word: times 10^9 and plus
  // each limb from the top.
  __extension__ typedef unsigned __int128 Double;
  std::vector<std::uint64_t> words;
  for (std::size_t i = digits_.size(); i-- > 0;) {
    Double carry = digits_[i];
    for (std::uint64_t& w : words) {
      const Double t = static_cast<Double>(w) * kBase + carry;
      w = static_cast<std::uint64_t>(t);
      carry = t >> 64;
    }
    if (carry != 0) words.push_back(static_cast<std::uint64_t>(carry));
  }
  return BigFloat::fromWords(words.data(), static_cast<int>(words.size()), negative_, limbs);
}

BigFloat ExactDecimal::binary(int limbs) const {
  const BigFloat x = binaryDigits(limbs);
  if (exponent_ == 0) return x;
  const BigFloat power = BigFloat::powerOfTen(exponent_ < 0 ? -exponent_ : exponent_, limbs);
  return exponent_ > 0 ? x * power : x / power;
}

int compare(const ExactDecimal& a, const ExactDecimal& b) { return (a - b).sign(); }

ExactDecimal ExactDecimal::roundedWhole() const {
  if (exponent_ >= 0) return *this;
  const std::string digits = digitsOf(digits_);
  const std::size_t below = static_cast<std::size_t>(-exponent_);
  // Below 0.1 in magnitude: 0.
  if (below > digits.size()) return ExactDecimal();
  // The digits above the point, then one more where the first digit below
  // it is 5 or more: the magnitude rounded half up, the sign kept.
  const std::size_t point = digits.size() - below;
  ExactDecimal r;
  r.digits_ = limbsOf(digits.substr(0, point));
  r.negative_ = negative_;
  r.normalize();
  if (digits[point] >= '5') r += ExactDecimal(negative_ ? -1 : 1);
  return r;
}

ExactDecimal ExactDecimal::flooredWhole() const {
  ExactDecimal r = roundedWhole();
  if (compare(r, *this) > 0) r -= ExactDecimal(1);
  return r;
}
