#pragma once
// Exact products, differences and comparisons of the decimals typed into
// boxes. A box's double stands for the decimal typed (its shortest text, at
// most 17 digits), and a whole count for itself (at most 19 digits), so the
// product of two of them has at most 36 digits and is held exactly here, as
// is a difference of two such products of about the same size. Where a
// formula subtracts figures that nearly cancel (n payments less the amount
// they repay, a payment less a period's interest), the exact difference is
// rounded once; where it compares them ("the payments sum to the amount"),
// the comparison is exact.

#include "core/int64.h"

class ExactDecimal {
 public:
  ExactDecimal() = default;
  // The decimal a finite double stands for: its shortest text.
  static ExactDecimal typed(double x);
  static ExactDecimal whole(Int64 n);

  // The product, exact for factors of at most 19 digits each (every typed
  // double and every Int64).
  ExactDecimal times(const ExactDecimal& other) const;
  // The value times 10^power, exactly.
  ExactDecimal scaled(int power) const;

  // The nearest long double (a few units in its last place at most).
  long double value() const;
  int sign() const { return mantissa_ > 0 ? 1 : (mantissa_ < 0 ? -1 : 0); }

  // The whole number nearest the value, halves away from zero (the value
  // itself from 10^19 on, where every typed decimal is whole).
  ExactDecimal roundedWhole() const;
  // The largest whole number not above the value, for values below 2^62.
  Int64 floorWhole() const;

  // -1, 0 or 1 as a is below, equal to or above b.
  friend int compare(const ExactDecimal& a, const ExactDecimal& b);
  // a - b rounded once to long double where the two lie within a factor of
  // 100 of each other (where they cancel); elsewhere the difference of
  // their long doubles, which does not cancel.
  friend long double difference(const ExactDecimal& a, const ExactDecimal& b);

 private:
  __extension__ typedef __int128 Wide;

  ExactDecimal(Wide mantissa, int exponent);
  // Digits of the mantissa (0 for zero).
  int digits() const;
  // The mantissa aligned to a lower exponent; needs the digits to fit.
  Wide alignedTo(int exponent) const;

  // value = mantissa x 10^exponent, with no trailing zero in the mantissa.
  Wide mantissa_ = 0;
  int exponent_ = 0;
};
