#include "calc/cashflow/irr_evaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/common/exact_decimal.h"
#include "core/big_exp.h"
#include "core/numeric.h"

void RateEvaluator::judgeAgainst(double price, double tolerance) {
  judged_ = true;
  price_ = price;
  tolerance_ = tolerance;
  rate_ = std::numeric_limits<double>::quiet_NaN();
  shareTheDates();
  for (Int64 i = 1; i <= flows_.count; ++i) {
    const double amount = flows_.items(i).amount;
    amountOffset_(i) = amount != 0 ? offsetFromTyped(amount) / std::abs(amount) : 0;
  }
  priceOffset_ = offsetFromTyped(price);
}

void RateEvaluator::at(double rate) {
  if (rate == rate_) return;
  rate_ = rate;
  const double logGrowth = std::log1p(rate);
  CompensatedSum<double> slope;
  Parts<double> parts;
  double size = 0, reach = 0, slopeSize = 0, offsets = priceOffset_, slopeOffsets = 0;
  // The largest of the amounts discounted below the doubles' range, in
  // logarithms, and its sign.
  double vanished = -std::numeric_limits<double>::infinity(), vanishedSign = 0;
  for (Int64 i = 1; i <= flows_.count; ++i) {
    const Terms t = termsOf(flows_.items(i), logGrowth);
    const double amount = flows_.items(i).amount;
    if (t.discounted == 0 && amount != 0) {
      const double reachOf = std::log(std::abs(amount)) + t.exponent;
      if (vanishedSign == 0 || reachOf > vanished) {
        vanished = reachOf;
        vanishedSign = amount > 0 ? 1 : -1;
      }
    }
    parts.add(flows_.items(i).amount, t);
    // Each term is good to a few units in its last place, more where exp
    // magnifies the rounding of the exponent; that part is one rounding
    // for the amounts due at one date, and falls on their sum.
    const double share = dateShare_(i) * (3 + std::abs(t.exponent)) + ownShare_(i);
    size += share * std::abs(t.split ? t.changeFactor : t.factor);
    // (an amount discounted to 0 adds nothing here, nor to a wide value)
    if (t.discounted != 0) reach = std::max(reach, std::abs(t.exponent));
    slope.add(-flows_.items(i).years * t.discounted);
    slopeSize += share * std::abs(flows_.items(i).years * t.factor);
    offsets += amountOffset_(i) * std::abs(t.discounted);
    slopeOffsets += amountOffset_(i) * std::abs(flows_.items(i).years * t.discounted);
  }
  value_ = parts.value();
  if (!std::isfinite(value_)) value_ = static_cast<double>(wideValue(logGrowth));
  derivative_ = slope.value() / (1 + rate);
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
  rounding_ = size * kEpsilon + offsets;
  slopeRounding_ = (slopeSize * kEpsilon + slopeOffsets) / (1 + rate);
  size_ = size;
  reach_ = reach;
  excess_ = value_ - price_;
  // Met exactly only where the amounts discounted below the doubles' range
  // leave it so: -46,325 due in 1e+9 years is 0 in doubles from 0.0001%
  // on, but lies below a price of 0 at every rate, and the largest such
  // amount gives the value its side of the price there.
  if (judged_ && excess_ == 0 && vanishedSign != 0) excess_ = vanishedSign * std::numeric_limits<double>::denorm_min();
  if (judged_ && std::abs(excess_) <= 2 * rounding_ + tolerance_ && doubtful()) workWide();
}

RateEvaluator::Terms RateEvaluator::termsOf(const DatedFlow& f, double logGrowth) {
  Terms t;
  t.exponent = -f.years * logGrowth;
  t.factor = std::exp(t.exponent);
  t.discounted = f.amount * t.factor;
  t.split = std::abs(t.exponent) <= 1;
  if (t.split) {
    t.changeFactor = std::expm1(t.exponent);
    t.change = f.amount * t.changeFactor;
  }
  return t;
}

long double RateEvaluator::wideValue(double logGrowth) const {
  Parts<long double> parts;
  for (Int64 i = 1; i <= flows_.count; ++i) {
    parts.add(flows_.items(i).amount, termsOf(flows_.items(i), logGrowth));
  }
  return parts.value();
}

double RateEvaluator::stepDoubt() const {
  const double leastSlope = std::abs(derivative_) - slopeRounding_;
  if (!(leastSlope > 0)) return std::numeric_limits<double>::infinity();
  return (rounding_ + std::abs(excess_) / std::abs(derivative_) * slopeRounding_) / leastSlope;
}

bool RateEvaluator::doubtful() const {
  // A value without rounding that meets the price, or whose slope has
  // none either, is exact (every amount due today).
  if (rounding_ == 0 && (excess_ == 0 || slopeRounding_ == 0)) return false;
  // A step that leaves any interval of the scan, however small the value
  // and however large the slope within their rounding, is as certain
  // (the search bisects instead): amounts 1e+10 years away, whose slope
  // is beyond the range of doubles.
  if (std::abs(excess_) - rounding_ > 2 * kScanStep * (std::abs(derivative_) + slopeRounding_)) return false;
  const double doubt = stepDoubt();
  if (!std::isfinite(doubt)) return true;
  return doubt > kSettledStep * std::max(1.0, std::abs(rate_)) / 16 &&
         doubt > std::abs(excess_) / std::abs(derivative_) / 4;
}

void RateEvaluator::workWide() {
  // Where the value's slope or the terms' sizes leave the doubles' range
  // no wide value would come back as a double either; the doubles' own
  // value stands (with its long double repeat).
  if (!std::isfinite(size_) || !std::isfinite(derivative_) || !std::isfinite(slopeRounding_)) return;
  if (workInPairs() && !doubtful()) return;
  if (reach_ > kWideReach) return;
  WidePresentValue& wide = widePresentValue();
  const double size = wide.termsSize(rate_);
  if (!std::isfinite(size)) return;
  for (int pass = 1; pass <= kWidePasses; ++pass) {
    if (BigFloat::work() - workStart_ > kWideWork) {
      exhausted_ = true;
      excess_ = std::numeric_limits<double>::quiet_NaN();
      return;
    }
    // The rounding that would leave no doubt, were the value and slope
    // what they are now: a sixteenth of what moves the step by the
    // settling step, or of the value itself; else a limb's more bits.
    const double slope = std::abs(derivative_) - slopeRounding_;
    double target = std::max(slope * kSettledStep * std::max(1.0, std::abs(rate_)), std::abs(excess_) - rounding_) / 16;
    if (!(target > 0) || !(slope > 0)) target = std::ldexp(std::min(rounding_, size), -64);
    const double bits = std::log2(size / target) + std::log2(1 + wide.longestWhole()) + 16;
    take(wide.atLimbs(rate_, static_cast<int>(truncToInt64(std::min(bits, 1e5) / 64)) + 1),
         std::ldexp(1.0, 8 - 64 * wide.limbs()));
    if (!doubtful() || wide.limbs() == kMaxExpLimbs) return;
  }
}

bool RateEvaluator::workInPairs() {
  const std::optional<WideValue> v = widePresentValue().inPairs(rate_);
  if (v) take(*v, WidePresentValue::kPairRounding);
  return v.has_value();
}

void RateEvaluator::take(const WideValue& v, double share) {
  value_ = v.value;
  excess_ = v.excess;
  derivative_ = v.derivative;
  rounding_ = v.size * share + v.offsets;
  slopeRounding_ = v.slopeSize * share;
}

WidePresentValue& RateEvaluator::widePresentValue() {
  if (!wide_) wide_.emplace(flows_, price_);
  return *wide_;
}

void RateEvaluator::shareTheDates() {
  Array1<bool, FlowList::kRoom> paired;
  for (Int64 i = 1; i <= flows_.count; ++i) {
    const DatedFlow& f = flows_.items(i);
    for (Int64 j = 1; j < i && !paired(i); ++j) {
      const DatedFlow& g = flows_.items(j);
      if (!paired(j) && g.years == f.years && g.amount == -f.amount) paired(i) = paired(j) = true;
    }
  }
  for (Int64 i = 1; i <= flows_.count; ++i) {
    const DatedFlow& f = flows_.items(i);
    ownShare_(i) = paired(i) ? 0 : std::abs(f.amount);
    bool first = true;
    CompensatedSum<double> due;
    for (Int64 j = 1; j <= flows_.count; ++j) {
      if (flows_.items(j).years != f.years) continue;
      first = first && j >= i;
      due.add(flows_.items(j).amount);
    }
    dateShare_(i) = first ? std::abs(due.value()) : 0;
  }
}

double RateEvaluator::offsetFromTyped(double d) {
  if (d == std::trunc(d) && std::abs(d) < 0x1p53) return 0;
  return std::abs(static_cast<double>((ExactDecimal::typed(d).binary(2) - BigFloat(d, 2)).value()));
}
