#include "calc/cashflow/irr_wide_value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/big_exp.h"

namespace {

// The pair of doubles nearest x (x at 2 limbs or more).
DoubleDouble pairOf(const BigFloat& x) {
  const double hi = static_cast<double>(x.value());
  return {hi, static_cast<double>((x - BigFloat(hi, x.limbs())).value())};
}

// Group g's entry (groups count from 1).
const BigFloat& wide(const std::vector<BigFloat>& v, Int64 g) { return v[static_cast<std::size_t>(g - 1)]; }

}  // namespace

WidePresentValue::WidePresentValue(const FlowList& flows, double price) : flows_(flows), price_(price) {}

void WidePresentValue::groupTheDates() {
  grouped_ = true;
  for (Int64 i = 1; i <= flows_.count; ++i) {
    const DatedFlow& f = flows_.items(i);
    Int64 g = 1;
    while (g <= groups_ && years_(g) != f.years) ++g;
    if (g > groups_) {
      groups_ = g;
      years_(g) = f.years;
      sums_(g) = ExactDecimal();
      const std::optional<long long> whole = ExactDecimal::typed(f.years).whole(kLongestWhole);
      whole_(g) = whole ? *whole : kNotWhole;
      if (whole) longestWhole_ = std::max(longestWhole_, static_cast<double>(std::llabs(*whole)));
    }
    sums_(g) += ExactDecimal::typed(f.amount);
  }
  for (Int64 g = 1; g <= groups_; ++g) {
    if (whole_(g) >= 0 && whole_(g) <= kHornerYears) hornerTop_ = std::max(hornerTop_, whole_(g));
    sumSizes_(g) = std::abs(static_cast<double>(sums_(g).value()));
  }
}

bool WidePresentValue::hornerSplit(double logGrowth) const {
  return static_cast<double>(hornerTop_) * std::abs(logGrowth) <= 1;
}

bool WidePresentValue::split(Int64 g, double exponent, bool hornerSplit) const {
  return inHorner(g) ? hornerSplit : std::abs(exponent) <= 1;
}

void WidePresentValue::sizesAt(double rate, bool hornerMaySplit, WideValue& v) const {
  const double logGrowth = std::log1p(rate);
  const bool hsplit = hornerMaySplit && hornerSplit(logGrowth);
  v.size = v.slopeSize = v.splitAmounts = 0;
  for (Int64 g = 1; g <= groups_; ++g) {
    const double exponent = -years_(g) * logGrowth;
    const double grows = 4 + std::abs(exponent);
    const double whole = sumSizes_(g) * std::exp(exponent) * grows;
    if (split(g, exponent, hsplit)) {
      v.size += sumSizes_(g) * std::abs(std::expm1(exponent)) * grows;
      v.splitAmounts += sumSizes_(g);
    } else {
      v.size += whole;
    }
    v.slopeSize += std::abs(years_(g)) * whole;
  }
  v.slopeSize /= 1 + rate;
}

double WidePresentValue::termsSize(double rate) {
  if (!grouped_) groupTheDates();
  WideValue v;
  sizesAt(rate, false, v);
  return v.size;
}

void WidePresentValue::typedAt(int limbs) {
  if (limbs == limbs_) return;
  const bool first = !grouped_;
  if (first) groupTheDates();
  limbs_ = limbs;
  const auto horner = static_cast<std::size_t>(hornerTop_ + 1);
  hornerSums_.assign(horner, BigFloat(0.0L, limbs));
  hornerWeighted_.assign(horner, BigFloat(0.0L, limbs));
  wideSums_.clear();
  wideYears_.clear();
  for (Int64 g = 1; g <= groups_; ++g) {
    wideSums_.push_back(sums_(g).binary(limbs));
    wideYears_.push_back(ExactDecimal::typed(years_(g)).binary(limbs));
    const Int64 t = whole_(g);
    if (t < 0 || t > kHornerYears) continue;
    hornerSums_[static_cast<std::size_t>(t)] = wideSums_.back();
    hornerWeighted_[static_cast<std::size_t>(t)] = wideSums_.back() * BigFloat::whole(t, limbs);
  }
  widePrice_ = ExactDecimal::typed(price_).binary(limbs);
  if (!first) return;
  pairHorner_.assign(horner, DoubleDouble());
  pairHornerWeighted_.assign(horner, DoubleDouble());
  for (Int64 g = 1; g <= groups_; ++g) {
    pairSums_(g) = pairOf(wide(wideSums_, g));
    pairYears_(g) = pairOf(wide(wideYears_, g));
    const BigFloat exact = sums_(g).binary(3);
    pairOffsets_(g) = static_cast<double>(
        (exact - BigFloat(pairSums_(g).hi, 3) - BigFloat(pairSums_(g).lo, 3)).value());
    const Int64 t = whole_(g);
    if (t < 0 || t > kHornerYears) continue;
    pairHorner_[static_cast<std::size_t>(t)] = pairSums_(g);
    pairHornerWeighted_[static_cast<std::size_t>(t)] = pairOf(hornerWeighted_[static_cast<std::size_t>(t)]);
  }
  pairPrice_ = pairOf(widePrice_);
}

std::optional<WideValue> WidePresentValue::inPairs(double rate) {
  if (limbs_ == 0) typedAt(2);
  // As atLimbs does: the whole years up to kHornerYears by Horner's rule in
  // 1 / (1 + r), the others one by one, as e^(-t ln(1 + r)); near 0%
  // amounts and changes apart.
  const DoubleDouble growth = dd_detail::twoSum(1.0, rate);
  const DoubleDouble discount = DoubleDouble(1.0) / growth;
  const DoubleDouble logGrowth = ddLog1p(rate);
  const bool hsplit = hornerSplit(logGrowth.hi);
  DoubleDouble value, weighted, amounts;
  double offsets = 0;
  for (Int64 t = hsplit ? -1 : hornerTop_; t >= 0; --t) {
    value = value * discount + pairHorner_[static_cast<std::size_t>(t)];
    weighted = weighted * discount + pairHornerWeighted_[static_cast<std::size_t>(t)];
  }
  WideValue v;
  sizesAt(rate, true, v);
  for (Int64 g = 1; g <= groups_; ++g) {
    if (inHorner(g) && !hsplit) continue;
    const DoubleDouble exponent = -(pairYears_(g) * logGrowth);
    if (negligible(g, exponent.hi, v.size, 110)) continue;
    if (!(std::abs(exponent.hi) <= kDoubleDoubleExpReach)) return std::nullopt;
    DoubleDouble factor;
    if (split(g, exponent.hi, hsplit)) {
      const DoubleDouble change = ddExpm1(exponent);
      amounts = amounts + pairSums_(g);
      offsets += pairOffsets_(g);
      value = value + pairSums_(g) * change;
      factor = DoubleDouble(1.0) + change;
    } else {
      factor = ddExp(exponent);
      value = value + pairSums_(g) * factor;
    }
    weighted = weighted + pairYears_(g) * pairSums_(g) * factor;
  }
  value = value + amounts;
  const DoubleDouble excess = value - pairPrice_;
  const DoubleDouble derivative = -weighted / growth;
  if (!std::isfinite(excess.hi) || !std::isfinite(value.hi) || !std::isfinite(derivative.hi)) return std::nullopt;
  v.value = value.value();
  v.excess = excess.value();
  v.derivative = derivative.value();
  v.offsets = std::abs(offsets);
  return v;
}

bool WidePresentValue::negligible(Int64 g, double exponent, double size, int bits) const {
  // |sum| e^exponent (times its years, for the derivative) below 2^-bits of
  // the terms' sizes, in logarithms: the term itself may lie beyond the
  // doubles' range.
  const double reach = std::log(sumSizes_(g)) + exponent + std::log(std::max(1.0, std::abs(years_(g))));
  return std::isfinite(size) && size > 0 && reach < std::log(size) - bits * std::numbers::ln2;
}

WideValue WidePresentValue::atLimbs(double rate, int limbs) {
  typedAt(std::clamp(limbs, std::max(limbs_, 2), kMaxExpLimbs));
  const int l = limbs_;
  const BigFloat wideRate(static_cast<long double>(rate), l);
  const BigFloat growth = BigFloat(1.0L, l) + wideRate;
  const BigFloat discount = BigFloat(1.0L, l) / growth;
  // The sums due a whole number of years from now up to kHornerYears, by
  // Horner's rule in 1 / (1 + r), and the same for the sums times their
  // years (the derivative's). (Taken apart near 0% as the pairs take them,
  // they would ask for e^x - 1 of each at some eighty operations, where the
  // bits they save are few.)
  BigFloat value(0.0L, l), weighted(0.0L, l), amounts(0.0L, l);
  for (Int64 t = hornerTop_; t >= 0; --t) {
    value = value * discount + hornerSums_[static_cast<std::size_t>(t)];
    weighted = weighted * discount + hornerWeighted_[static_cast<std::size_t>(t)];
  }
  // The others one by one: within 1 of 0 in their exponent as the amount
  // and its change, e^x - 1 times it; else a whole number of years by powers
  // of 1 / (1 + r) or 1 + r, a few products where e^x takes some eighty
  // operations; the rest as e^(-t ln(1 + r)).
  std::optional<BigFloat> logGrowth;
  WideValue v;
  sizesAt(rate, false, v);
  const double logGrowthNear = std::log1p(rate);
  for (Int64 g = 1; g <= groups_; ++g) {
    const Int64 t = whole_(g);
    if (inHorner(g)) continue;
    const double exponent = -years_(g) * logGrowthNear;
    if (negligible(g, exponent, v.size, 64 * l + 16)) continue;
    const BigFloat& sum = wide(wideSums_, g);
    BigFloat factor;
    if (split(g, exponent, false)) {
      if (!logGrowth) logGrowth = bigLog1p(wideRate, logGrowthNear);
      const BigFloat change = bigExpm1(-(wide(wideYears_, g) * *logGrowth));
      amounts += sum;
      value += sum * change;
      factor = BigFloat(1.0L, l) + change;
    } else if (t != kNotWhole) {
      factor = (t >= 0 ? discount : growth).toThePower(t >= 0 ? t : -t);
      value += sum * factor;
    } else {
      if (!logGrowth) logGrowth = bigLog1p(wideRate, logGrowthNear);
      factor = bigExp(-(wide(wideYears_, g) * *logGrowth));
      value += sum * factor;
    }
    weighted += wide(wideYears_, g) * sum * factor;
  }
  value += amounts;
  v.value = static_cast<double>(value.value());
  v.excess = static_cast<double>((value - widePrice_).value());
  v.derivative = static_cast<double>((-weighted / growth).value());
  // The typed sums at these limbs carry some 2^-64l of themselves each.
  v.offsets = v.splitAmounts * std::ldexp(1.0, 1 - 64 * l);
  return v;
}
