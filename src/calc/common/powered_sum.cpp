#include "calc/common/powered_sum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "calc/common/compensated_sum.h"
#include "calc/common/exact_decimal.h"
#include "calc/common/rate_fixer.h"
#include "core/typed_value.h"

namespace {

// Within this distance of 0 (in units of the terms' rounding) the sum is
// taken as 0: terms a fraction of a year apart that cancel exactly, as 1
// today and -2 in half a year at 300%, leave only their last bits.
constexpr long double kSumPrecision = 16 * std::numeric_limits<long double>::epsilon();

// Dates further apart than this are never grouped.
constexpr long long kMaxGroupYears = 1000000;

// Amounts whose dates lie a whole number of years apart, summed exactly at
// the latest of those dates: sum of amount_i F^k_i, k_i the years from
// date i to it. Terms that cancel exactly (11 today and -12.1 in a year at
// 10%) leave exactly nothing, however far from the valuation date they lie.
struct DateGroup {
  double latest = 0;
  ExactDecimal sum;
};

// A group's sum, carried up to a later date, stays within this many digits.
constexpr std::size_t kGroupDigitLimit = 2000;

// F^k, exact, by repeated squaring, while it lies between e^-1000 and
// e^1000 and k times the digits of F stays within 400 (F^k has no more
// digits than that): beyond these no amounts of the boxes' few digits
// cancel.
std::optional<ExactDecimal> exactPower(const ExactDecimal& factor, long double logFactor, long long k) {
  constexpr long double kLogLimit = 1000;
  constexpr long double kDigitLimit = 400;
  const auto digits = static_cast<long double>(factor.digitCount());
  if (k < 0 || std::abs(k * logFactor) > kLogLimit || digits * static_cast<long double>(k) > kDigitLimit) {
    return std::nullopt;
  }
  ExactDecimal power(1), square = factor;
  for (long long e = k; e > 0; e /= 2) {
    if (e % 2 == 1) power = power * square;
    if (e > 1) square = square * square;
  }
  return power;
}

}  // namespace

DatedValue::DatedValue(std::span<const DatedAmount> amounts, double rate) : logGrowth_(annualLogFactor(rate)) {
  // Earliest dates first: each amount joins the group whose latest date
  // lies the fewest whole years before its own, that group's sum carried up
  // to it exactly (times F^k). Amounts close together meet first, so that
  // those which cancel do (4 in 540 years and -2 in 541 at -50%), even
  // where a later one (1e-99 in 741 years) lies too far above them for F^k
  // to be worked out exactly.
  std::vector<DatedAmount> byDate;
  for (const DatedAmount& a : amounts) {
    if (a.amount != 0 && std::isfinite(a.amount) && std::isfinite(a.years)) byDate.push_back(a);
  }
  std::stable_sort(byDate.begin(), byDate.end(),
                   [](const DatedAmount& a, const DatedAmount& b) { return a.years < b.years; });
  const ExactDecimal factor = (ExactDecimal(100) + ExactDecimal::typed(rate)).scaled(-2);  // F
  std::vector<DateGroup> groups;
  for (const DatedAmount& a : byDate) {
    const ExactDecimal amount = ExactDecimal::typed(a.amount);
    DateGroup* nearest = nullptr;
    long long years = 0;
    for (DateGroup& g : groups) {
      const std::optional<long long> k =
          (ExactDecimal::typed(a.years) - ExactDecimal::typed(g.latest)).whole(kMaxGroupYears);
      if (k && *k >= 0 && (nearest == nullptr || *k < years)) {
        nearest = &g;
        years = *k;
      }
    }
    const std::optional<ExactDecimal> power = nearest ? exactPower(factor, logGrowth_, years) : std::nullopt;
    if (power && nearest->sum.digitCount() + power->digitCount() <= kGroupDigitLimit) {
      nearest->sum = nearest->sum * *power + amount;
      nearest->latest = a.years;
    } else {
      groups.push_back({a.years, amount});
    }
  }
  std::vector<double> dates;
  std::vector<long double> merged;
  std::vector<ExactDecimal> exact;
  for (const DateGroup& g : groups) {
    if (g.sum.isZero()) continue;
    dates.push_back(g.latest);
    merged.push_back(g.sum.value());
    exact.push_back(g.sum);
  }

  // The reference date: that of the term largest at any date, by its log
  // ln|amount| - years ln F.
  long double largest = 0;
  bool any = false;
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const long double l = std::log(std::abs(merged[i])) - typedValue(dates[i]) * logGrowth_;
    if (!any || l > largest) {
      largest = l;
      reference_ = dates[i];
      any = true;
    }
  }
  if (!any) return;

  // Each amount carried to that date is at most the largest: the sum stays
  // within the range, and terms far below it vanish. An amount carried by
  // a power e^d near 1 (|d| <= 1) is split as c + c (e^d - 1), the amounts
  // c added exactly: amounts whose dates lie close together, or a small
  // rate, then leave no cancellation but that of the small parts.
  ExactDecimal near;
  CompensatedSum<long double> rest;
  long double inexact = 0;  // the size of the terms' rounding
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const long double d = dates[i] == reference_ ? 0 : decimalDifference(reference_, dates[i]) * logGrowth_;
    if (d == 0) {
      near += exact[i];
    } else if (std::abs(d) <= 1) {
      near += exact[i];
      rest.add(merged[i] * std::expm1(d));
      inexact += std::abs(merged[i]) * std::exp(d) * (1 + std::abs(d));
    } else {
      const long double term = merged[i] * std::exp(d);
      rest.add(term);
      inexact += std::abs(term) * (1 + std::abs(d));
    }
  }
  rest.add(near.value());
  sum_ = rest.value();
  if (std::abs(sum_) <= kSumPrecision * inexact) sum_ = 0;
}

long double DatedValue::at(double years) const {
  if (sum_ == 0) return 0;
  if (years == reference_) return sum_;
  const long double exponent = decimalDifference(years, reference_) * logGrowth_;
  const long double power = std::exp(exponent);
  const long double direct = sum_ * power;
  if (std::isnormal(power) && std::isnormal(direct)) return direct;
  // One factor beyond the range (or too small to hold its digits), the
  // value perhaps not: from the logs.
  return std::copysign(std::exp(std::log(std::abs(sum_)) + exponent), sum_);
}
