#include "calc/loans/cent_interest.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/decimal_round.h"

namespace {

// Beyond these the fraction is not kept: a numerator past 2^100 (over a
// denominator of at most the payments a year, below 2^34) makes every cent
// earn more than 2^66 cents; a denominator past 2^121 (over a numerator of at
// most 17 digits, below 2^57) makes a balance of 2^60 cents earn less than
// 2^-4 cents.
constexpr int kNumeratorBits = 100;
constexpr int kDenominatorBits = 121;
// A whole part of the rate from 2^60 on makes every cent earn more than 2^60.
constexpr int kWholeBits = 60;

// Multiplies the fraction `up` / `down` by ten, keeping it reduced: each of
// 2 and 5 divides `down` when it can, else multiplies `up`.
template <typename Whole>
void timesTen(Whole& up, Whole& down) {
  for (const unsigned p : {2u, 5u}) {
    if (down % p == 0) {
      down /= p;
    } else {
      up *= p;
    }
  }
}

}  // namespace

std::optional<CentInterest> CentInterest::make(double annualPercent, Int64 perYear) {
  if (!std::isfinite(annualPercent) || perYear < 1) return std::nullopt;
  CentInterest c;
  // The rate's decimal digits as the reduced fraction num / den of a period,
  // and that fraction in binary (a rate of 0, without digits, as 0 / 1).
  const DecimalDigits d = decimalDigits(annualPercent);
  c.negative_ = d.negative;
  std::uint64_t mantissa = 0;
  for (const char digit : d.digits) mantissa = 10 * mantissa + static_cast<std::uint64_t>(digit - '0');
  // rate / (100 perYear) = mantissa x 10^power / perYear
  int power = d.pointPos - static_cast<int>(d.digits.size()) - 2;

  const auto years = static_cast<std::uint64_t>(perYear);
  const std::uint64_t common = std::gcd(mantissa, years);
  c.num_ = mantissa / common;
  c.den_ = years / common;
  const Wide numCap = Wide{1} << kNumeratorBits;
  const Wide denCap = Wide{1} << kDenominatorBits;
  for (; power > 0 && !c.huge_; --power) {
    timesTen(c.num_, c.den_);
    c.huge_ = c.num_ >= numCap;
  }
  for (; power < 0 && !c.zero_; ++power) {
    timesTen(c.den_, c.num_);
    c.zero_ = c.den_ >= denCap;
  }
  if (c.huge_ || c.zero_) return c;

  const Wide whole = c.num_ / c.den_;
  c.huge_ = whole >= (Wide{1} << kWholeBits);
  c.whole_ = static_cast<std::uint64_t>(whole);
  // Long division of the remainder, one bit at a time.
  Wide rest = c.num_ % c.den_;
  for (int bit = 0; bit < 64; ++bit) {
    rest <<= 1;
    const bool one = rest >= c.den_;
    if (one) rest -= c.den_;
    c.fraction_ = (c.fraction_ << 1) | (one ? 1u : 0u);
  }
  return c;
}

std::uint64_t CentInterest::roundedExactly(std::uint64_t size, std::uint64_t whole) const {
  // The whole cents below size x num / den and the remainder.
  const Wide product = Wide{size} * num_;
  Wide below = Wide{whole} * den_;
  while (below > product) {
    --whole;
    below -= den_;
  }
  Wide rest = product - below;
  while (rest >= den_) {
    ++whole;
    rest -= den_;
  }
  // Half a cent or more rounds away from zero.
  return rest >= den_ - rest ? whole + 1 : whole;
}

std::optional<Int64> CentInterest::on(Int64 balance, Int64 limit) const {
  // Also keeps -balance defined: the most negative Int64 lies beyond.
  if (balance < -kMaxCents || balance > kMaxCents) return std::nullopt;
  if (balance == 0 || zero_) return 0;
  if (huge_) return std::nullopt;
  limit = std::clamp<Int64>(limit, 0, kMaxCents);
  const auto size = static_cast<std::uint64_t>(balance < 0 ? -balance : balance);

  // size x (whole + fraction / 2^64) is at most size / 2^64 below the
  // product: below it by less than a 2^-4 cent.
  const Wide low = Wide{size} * fraction_;
  std::uint64_t cents = 0;
  if (__builtin_mul_overflow(size, whole_, &cents) ||
      __builtin_add_overflow(cents, static_cast<std::uint64_t>(low >> 64), &cents)) {
    return std::nullopt;
  }
  const auto after = static_cast<std::uint64_t>(low);  // the cents' fraction, in units of 2^-64
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  if (after >= kHalf) {
    ++cents;
  } else if (after >= kHalf - size) {
    cents = roundedExactly(size, cents);  // within size / 2^64 of a half cent
  }
  if (cents > static_cast<std::uint64_t>(limit)) return std::nullopt;
  const auto signedCents = static_cast<Int64>(cents);
  return negative_ != (balance < 0) ? -signedCents : signedCents;
}
