#pragma once
// Binary floating-point numbers of a precision chosen at run time: a sign, a
// mantissa of `limbs` 64-bit words (1..kMaxLimbs, so up to 3,072 bits or
// some 925 decimal digits) and an exponent of any practical size. Every
// operation truncates its result to the precision of its wider operand, so
// each loses at most one unit in the last of those bits; callers choose a
// precision with enough digits to spare for what they cancel.
//
// For the few sums whose terms lie hundreds of orders of magnitude apart
// and cancel down to the figure that is shown: long double keeps 19 digits
// of them, these as many as the terms' scales need.

#include <array>
#include <cstdint>

class BigFloat {
 public:
  static constexpr int kMaxLimbs = 48;

  BigFloat() = default;  // zero, at one limb
  // Copies carry the limbs in use alone: the words above them mean nothing
  // (a value at 4 limbs is some 50 bytes, not the 400 of the widest).
  BigFloat(const BigFloat& x) { *this = x; }
  BigFloat& operator=(const BigFloat& x) {
    zero_ = x.zero_;
    negative_ = x.negative_;
    limbs_ = x.limbs_;
    exponent_ = x.exponent_;
    for (int i = 0; i < limbs_; ++i) m_[static_cast<std::size_t>(i)] = x.m_[static_cast<std::size_t>(i)];
    return *this;
  }
  // x exactly (a finite long double fits in one limb), at `limbs` limbs.
  BigFloat(long double x, int limbs);
  // The whole number x exactly.
  static BigFloat whole(std::int64_t x, int limbs);
  // The whole number of `count` 64-bit words (least significant first),
  // negated where `negative`, at `limbs` limbs (truncated where longer).
  static BigFloat fromWords(const std::uint64_t* words, int count, bool negative, int limbs);
  // 10^k for k >= 0, by squaring (exact while it fits in `limbs` limbs).
  static BigFloat powerOfTen(int k, int limbs);
  // x^n for n >= 0, by squaring, at x's limbs.
  BigFloat toThePower(std::int64_t n) const;

  int limbs() const { return limbs_; }
  bool isZero() const { return zero_; }
  int sign() const { return zero_ ? 0 : (negative_ ? -1 : 1); }
  // The power of two of the leading bit: 2^e <= |x| < 2^(e+1); for zero
  // kZeroMagnitude, below that of any number.
  std::int64_t magnitude() const;
  static constexpr std::int64_t kZeroMagnitude = -(std::int64_t{1} << 60);

  // The nearest long double, or one of the two nearest (truncated).
  long double value() const;

  BigFloat operator-() const;
  friend BigFloat operator+(const BigFloat& a, const BigFloat& b);
  friend BigFloat operator-(const BigFloat& a, const BigFloat& b);
  friend BigFloat operator*(const BigFloat& a, const BigFloat& b);
  friend BigFloat operator/(const BigFloat& a, const BigFloat& b);  // b not zero
  BigFloat& operator+=(const BigFloat& b) { return *this = *this + b; }
  BigFloat& operator-=(const BigFloat& b) { return *this = *this - b; }
  BigFloat& operator*=(const BigFloat& b) { return *this = *this * b; }

  // x at `limbs` limbs: its leading limbs where fewer (truncated), exactly
  // where more.
  BigFloat atLimbs(int limbs) const;
  // x times 2^power, exactly.
  BigFloat timesPowerOfTwo(std::int64_t power) const;
  // x / n for a whole n >= 1, by short division (truncated).
  BigFloat dividedBy(std::uint64_t n) const;
  // The square root of |x|.
  BigFloat squareRoot() const;
  BigFloat absolute() const;

  // -1, 0 or 1 as |a| is below, equal to or above |b|.
  friend int compareMagnitudes(const BigFloat& a, const BigFloat& b);

  // The work this thread's sums and products have done so far, in 64-bit
  // word operations (a product of a limbs by b limbs some a x b of them)
  // and 40 for each call (its copies and normalising weigh about as much):
  // a measure of wide work that follows its time and that the same
  // computation always repeats, unlike a clock.
  static std::uint64_t work();
  // Counts `work` more on this thread: work done for it on other threads,
  // or work saved that a budget must still weigh as done (see PowersOfTen).
  static void countWork(std::uint64_t work);

 private:
  using Mantissa = std::array<std::uint64_t, kMaxLimbs>;  // least significant first

  bool zero_ = true;
  bool negative_ = false;
  int limbs_ = 1;
  // value = mantissa x 2^(exponent_ - 64 * limbs_), the mantissa's top bit set.
  std::int64_t exponent_ = 0;
  // Only the words below limbs_ hold the mantissa; the rest are never read
  // (left unset, as writing 48 words for every value would cost more than
  // most operations on it).
  Mantissa m_;
};
