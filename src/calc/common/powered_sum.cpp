#include "calc/common/powered_sum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "calc/common/compensated_sum.h"
#include "calc/common/rate_fixer.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"
#include "core/typed_value.h"

namespace {

// Within this distance of 0 (in units of the terms' rounding) the sum is
// taken as 0: terms a fraction of a year apart that cancel exactly, as 1
// today and -2 in half a year at 300%, leave only their last bits.
constexpr long double kSumPrecision = 16 * std::numeric_limits<long double>::epsilon();

// Dates further apart than this are never grouped.
constexpr long kMaxGroupYears = 1000000;

// Amounts whose dates lie a whole number of years apart, summed exactly at
// the latest of those dates: sum of amount_i F^k_i, k_i the years from
// date i to it. Terms that cancel exactly (11 today and -12.1 in a year at
// 10%) leave exactly nothing, however far from the valuation date they lie.
struct DateGroup {
  double latest = 0;
  mpq_class sum;
};

// A group's sum, carried up to a later date, stays within this many digits.
constexpr std::size_t kGroupDigitLimit = 2000;

// The significant digits of a decimal q = m / 10^s, m not a multiple of 10:
// those of m (0 for 0).
std::size_t digitsOf(const mpq_class& q) {
  if (sgn(q) == 0) return 0;
  // The denominator is 2^a 5^b; m = numerator times 10^max(a, b) / den.
  mpz_class m = q.get_num(), den = q.get_den();
  const auto twos = mpz_remove(den.get_mpz_t(), den.get_mpz_t(), mpz_class(2).get_mpz_t());
  const auto fives = mpz_remove(den.get_mpz_t(), den.get_mpz_t(), mpz_class(5).get_mpz_t());
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 5, twos > fives ? twos - fives : 0);
  m *= scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 2, fives > twos ? fives - twos : 0);
  m *= scale;
  while (mpz_divisible_ui_p(m.get_mpz_t(), 10) != 0) m /= 10;
  return mpz_sizeinbase(mpz_class(abs(m)).get_mpz_t(), 10);
}

// F^k, exact, while it lies between e^-1000 and e^1000 and k times the
// digits of F stays within 400 (F^k has no more digits than that): beyond
// these no amounts of the boxes' few digits cancel.
std::optional<mpq_class> exactPower(const mpq_class& factor, long double logFactor, long long k) {
  constexpr long double kLogLimit = 1000;
  constexpr long double kDigitLimit = 400;
  const auto digits = static_cast<long double>(digitsOf(factor));
  if (k < 0 || std::abs(k * logFactor) > kLogLimit || digits * static_cast<long double>(k) > kDigitLimit) {
    return std::nullopt;
  }
  mpq_class power;
  mpz_pow_ui(power.get_num_mpz_t(), factor.get_num_mpz_t(), static_cast<unsigned long>(k));
  mpz_pow_ui(power.get_den_mpz_t(), factor.get_den_mpz_t(), static_cast<unsigned long>(k));
  return power;  // in lowest terms, as F is
}

}  // namespace

std::optional<long> wholeYearsFrom(const mpq_class& first, const mpq_class& date, long limit) {
  // Room for the difference, kept from one call to the next.
  thread_local mpq_class apart;
  mpq_sub(apart.get_mpq_t(), date.get_mpq_t(), first.get_mpq_t());
  if (apart.get_den() != 1 || sgn(apart) < 0 || apart > limit) return std::nullopt;
  return apart.get_num().get_si();
}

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
  const mpq_class factor = (100 + typedRational(rate)) / 100;  // F
  std::vector<DateGroup> groups;
  for (const DatedAmount& a : byDate) {
    const mpq_class amount = typedRational(a.amount);
    DateGroup* nearest = nullptr;
    long long years = 0;
    for (DateGroup& g : groups) {
      const std::optional<long> k = wholeYearsFrom(typedRational(g.latest), typedRational(a.years), kMaxGroupYears);
      if (k && (nearest == nullptr || *k < years)) {
        nearest = &g;
        years = *k;
      }
    }
    const std::optional<mpq_class> power = nearest ? exactPower(factor, logGrowth_, years) : std::nullopt;
    if (power && digitsOf(nearest->sum) + digitsOf(*power) <= kGroupDigitLimit) {
      nearest->sum = nearest->sum * *power + amount;
      nearest->latest = a.years;
    } else {
      groups.push_back({a.years, amount});
    }
  }
  std::vector<double> dates;
  std::vector<long double> merged;
  std::vector<mpq_class> exact;
  for (const DateGroup& g : groups) {
    if (sgn(g.sum) == 0) continue;
    dates.push_back(g.latest);
    merged.push_back(nearestLongDouble(g.sum));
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
  mpq_class near;
  CompensatedSum<long double> rest;
  long double inexact = 0;  // the size of the terms' rounding
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const long double d = dates[i] == reference_ ? 0 : typedDifference(reference_, dates[i]) * logGrowth_;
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
  rest.add(nearestLongDouble(near));
  sum_ = rest.value();
  if (std::abs(sum_) <= kSumPrecision * inexact) sum_ = 0;
}

long double DatedValue::at(double years) const {
  if (sum_ == 0) return 0;
  if (years == reference_) return sum_;
  const long double exponent = typedDifference(years, reference_) * logGrowth_;
  const long double power = std::exp(exponent);
  const long double direct = sum_ * power;
  if (std::isnormal(power) && std::isnormal(direct)) return direct;
  // One factor beyond the range (or too small to hold its digits), the
  // value perhaps not: from the logs.
  return std::copysign(std::exp(std::log(std::abs(sum_)) + exponent), sum_);
}
