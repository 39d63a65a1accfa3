#pragma once
// The present value of dated amounts less a price, and its derivative, at
// one rate, worked wider than doubles from the decimals that the amounts,
// dates and price were typed as: for amounts that cancel to high order near
// a rate (1e+22 times 1, -4.4, 7.26, -5.324, 1.4641 a year apart leave
// 1e+22 (r - 10%)^4 / (1 + r)^5), where every double sum carries more
// rounding than the value it is asked for. Amounts due at one date are
// summed first, exactly, so that 1e+99 and -1e+99 there leave the amounts
// entered beside them.

#include <optional>
#include <vector>

#include "calc/cashflow/irr_search.h"
#include "calc/common/exact_decimal.h"
#include "core/big_float.h"
#include "core/double_double.h"
#include "window/array1.h"

struct WideValue {
  double value = 0;       // the present value
  double excess = 0;      // less the price
  double derivative = 0;  // of the present value by the rate
  // The sizes their rounding is a share of: the terms (one a date, its
  // amounts summed; within 1 of 0 in their exponent, the change from the
  // amount alone), each times 4 + |t ln(1 + r)|, and the same for the
  // derivative's terms. Besides, how far the amounts taken as they are lie
  // from the typed ones (`offsets`), and their sizes (`splitAmounts`).
  double size = 0, slopeSize = 0, offsets = 0, splitAmounts = 0;
};

class WidePresentValue {
 public:
  WidePresentValue(const FlowList& flows, double price);

  // The terms' sizes at `rate` (WideValue::size) as atLimbs forms them, in
  // doubles.
  double termsSize(double rate);

  // In pairs of doubles: good to some 2^-96 (`kPairRounding`) of the
  // terms' sizes. Nothing where a term lies beyond their range.
  std::optional<WideValue> inPairs(double rate);
  static constexpr double kPairRounding = 0x1p-96;

  // At `limbs` limbs (at least those of any call before, at most
  // kMaxExpLimbs), good to a few units in the last of those bits of the
  // terms' sizes, times the longest whole number of years (`longestWhole`).
  WideValue atLimbs(double rate, int limbs);
  int limbs() const { return limbs_; }
  double longestWhole() const { return longestWhole_; }

 private:
  // The typed values at `limbs` limbs; the first time also the dates'
  // groups and pairs of doubles.
  void typedAt(int limbs);
  void groupTheDates();
  // The sizes of WideValue at `rate`, the whole years up to kHornerYears
  // taken apart near 0% where `hornerMaySplit`.
  void sizesAt(double rate, bool hornerMaySplit, WideValue& v) const;
  // Whether the whole years up to kHornerYears are taken as amounts and
  // changes (near 0%: all their exponents within 1 of 0), and whether group
  // g is.
  bool hornerSplit(double logGrowth) const;
  bool split(Int64 g, double exponent, bool hornerSplit) const;
  bool inHorner(Int64 g) const { return whole_(g) >= 0 && whole_(g) <= kHornerYears; }
  // Whether group g's term at `exponent` (and its derivative's) lies below
  // 2^-bits of `size`: left out, where it may lie beyond the range of any
  // double (99,999,999 due in 9,999,999,999 years).
  bool negligible(Int64 g, double exponent, double size, int bits) const;

  // Amounts due a whole number of years from now up to this many are
  // discounted together, by Horner's rule.
  static constexpr Int64 kHornerYears = 64;
  // Years beyond this are discounted through e^x, not by powers.
  static constexpr long long kLongestWhole = 1'000'000;
  static constexpr Int64 kNotWhole = -(Int64{1} << 62);

  const FlowList& flows_;
  double price_ = 0;
  bool grouped_ = false;
  int limbs_ = 0;
  // One group a date: the date, its whole number of years (or kNotWhole),
  // the sum of its amounts.
  Int64 groups_ = 0;
  Array1<double, FlowList::kRoom> years_;
  Array1<Int64, FlowList::kRoom> whole_;
  Array1<ExactDecimal, FlowList::kRoom> sums_;
  Array1<double, FlowList::kRoom> sumSizes_;  // |sum| as doubles
  double longestWhole_ = 0;
  // At limbs_: the sums and dates by group, and the sums of the whole
  // years up to kHornerYears by year from 0 (and times their year); the
  // price. Sized as they are filled: a wide number is some 400 bytes.
  std::vector<BigFloat> wideSums_, wideYears_;
  Int64 hornerTop_ = -1;
  std::vector<BigFloat> hornerSums_, hornerWeighted_;
  BigFloat widePrice_;
  // As pairs of doubles; the sums of the whole years up to kHornerYears by
  // year from 0 (and times their year).
  Array1<DoubleDouble, FlowList::kRoom> pairSums_, pairYears_;
  Array1<double, FlowList::kRoom> pairOffsets_;  // the typed sums less their pairs
  std::vector<DoubleDouble> pairHorner_, pairHornerWeighted_;
  DoubleDouble pairPrice_;
};
