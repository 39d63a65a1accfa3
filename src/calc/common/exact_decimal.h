#pragma once
// Exact decimal arithmetic on the numbers that boxes hold. A typed number
// counts by its decimal (the shortest one that reads back as its double):
// 0.1 + 0.2 - 0.3 is exactly 0 here, 100 + (-99.9999) exactly 0.0001, and
// 11 - 12.1 / 1.1 exactly 0, where binary values would leave a remainder of
// their last bits. Sums, differences and products only; no division.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/big_float.h"

class ExactDecimal {
 public:
  ExactDecimal() = default;
  explicit ExactDecimal(long long whole);

  // The decimal of a finite double; 0 for a NaN or an infinity.
  static ExactDecimal typed(double x);

  ExactDecimal& operator+=(const ExactDecimal& other);
  ExactDecimal& operator-=(const ExactDecimal& other);
  friend ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b);
  friend ExactDecimal operator+(ExactDecimal a, const ExactDecimal& b) { return a += b; }
  friend ExactDecimal operator-(ExactDecimal a, const ExactDecimal& b) { return a -= b; }

  // The number times 10^power.
  ExactDecimal scaled(int power) const;

  bool isZero() const { return digits_.empty(); }
  // Significant digits: 0 for zero.
  std::size_t digitCount() const;
  // The number when it is whole and within +-limit.
  std::optional<long long> whole(long long limit) const;
  // The nearest long double; within 1e-36 (relative) of a halfway point
  // between two, either of them.
  long double value() const;
  // The number at `limbs` limbs of binary precision: whole numbers that fit
  // exactly, the rest within a few units of the last limb.
  BigFloat binary(int limbs) const;
  // The same as its digits, a whole number (exact where it fits), times
  // 10^exponent().
  BigFloat binaryDigits(int limbs) const;
  int exponent() const { return exponent_; }

  // -1, 0 or 1 as the number is below, at or above zero.
  int sign() const { return isZero() ? 0 : (negative_ ? -1 : 1); }
  // -1, 0 or 1 as a is below, equal to or above b, exactly.
  friend int compare(const ExactDecimal& a, const ExactDecimal& b);
  // The whole number nearest the number, halves away from zero.
  ExactDecimal roundedWhole() const;
  // The largest whole number not above the number.
  ExactDecimal flooredWhole() const;

 private:
  using Limbs = std::vector<std::uint32_t>;  // base 10^9, least significant first, no leading zero limb
  void normalize();
  static void alignTo(ExactDecimal& d, int exponent);

  bool negative_ = false;
  Limbs digits_;      // the magnitude's digits
  int exponent_ = 0;  // value = magnitude x 10^exponent_
};

// a + b and a - b for the decimals of two typed numbers, exactly, rounded
// once to long double.
long double decimalSum(double a, double b);
long double decimalDifference(double a, double b);
