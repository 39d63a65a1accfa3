#include "calc/cashflow/irr_wide_value.h"

#include <mpfi.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/mpfi_var.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"

namespace {

// The search settles on a rate once a root is known to lie within 1e-12 of
// it (relative): some 40 bits, and 4 to spare.
constexpr mpfr_prec_t kSettleBits = 44;
constexpr mpfr_prec_t kLeastBits = 128;

}  // namespace

WidePresentValue::WidePresentValue(const std::vector<TypedDate>& dated, double price) {
  for (const DateRun& dates : dateRuns(dated)) {
    Run& run = runs_.emplace_back();
    run.first = dates.first;
    run.firstTyped = dates.firstTyped;
    run.amounts.resize(dates.dates.size());
    run.weighted.resize(dates.dates.size());
    run.sizes.resize(dates.dates.size(), 0);
    for (std::size_t k = 0; k < dates.dates.size(); ++k) {
      if (!dates.dates[k]) continue;
      const TypedDate& d = dated[*dates.dates[k]];
      run.amounts[k] = d.sum;
      run.weighted[k] = d.yearsTyped * d.sum;
      run.sizes[k] = std::abs(nearestLongDouble(d.sum));
    }
  }
  if (price != 0) {
    Run& run = runs_.emplace_back();
    run.amounts = {-typedRational(price)};
    run.weighted = {0};
    run.sizes = {std::abs(static_cast<long double>(price))};
  }
  const std::vector<TypedDate> terms = lessPrice(dated, typedRational(price));
  long largest = 0, least = 0;
  double closest = 1, farthest = 1;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const long b = bitsOf(terms[i].sum);
    largest = i == 0 ? b : std::max(largest, b);
    least = i == 0 ? b : std::min(least, b);
    if (i > 0) closest = std::min(closest, terms[i].years - terms[i - 1].years);
    farthest = std::max(farthest, std::abs(terms[i].years));
  }
  const auto closestBits = std::max<mpfr_prec_t>(0, static_cast<mpfr_prec_t>(std::ceil(-std::log2(closest))));
  // A discount exponent t ln(1 + r) is some 8 t at most (r from -99% up):
  // its bits above the point are lost to the exponential's argument.
  const auto farthestBits = static_cast<mpfr_prec_t>(std::ceil(std::log2(farthest))) + 3;
  const auto orders = static_cast<mpfr_prec_t>(terms.empty() ? 0 : terms.size() - 1);
  neededBits_ = std::max(kLeastBits, 64 + farthestBits + (largest - least) + orders * (kSettleBits + closestBits));
}

WidePresentValue::Typed& WidePresentValue::typedAt(mpfr_prec_t bits) const {
  const auto kept = typed_.find(bits);
  if (kept != typed_.end()) return kept->second;
  Typed& t = typed_[bits];
  for (const Run& run : runs_) {
    std::vector<MpfiVar>&amounts = t.amounts.emplace_back(), &weighted = t.weighted.emplace_back();
    for (std::size_t k = 0; k < run.amounts.size(); ++k) {
      amounts.emplace_back(bits, run.amounts[k]);
      weighted.emplace_back(bits, run.weighted[k]);
    }
  }
  return t;
}

RateLook WidePresentValue::at(double rate, mpfr_prec_t bits, bool withStep) const {
  RateLook look;
  // Each run's size (its amounts' sizes discounted), in logarithms, to long
  // double's precision; the largest is the reference, whose first date and
  // size every term is taken relative to.
  const long double logGrowth = std::log1p(static_cast<long double>(rate));
  const long double discount = 1 / (1 + static_cast<long double>(rate));
  std::vector<long double> logSize(runs_.size()), logAmounts(runs_.size());
  for (std::size_t g = 0; g < runs_.size(); ++g) {
    logAmounts[g] = std::log(runSum(runs_[g].sizes, discount));
    logSize[g] = logAmounts[g] - runs_[g].first * logGrowth;
  }
  if (runs_.empty()) return look;
  const auto reference = static_cast<std::size_t>(std::max_element(logSize.begin(), logSize.end()) - logSize.begin());
  const long double largest = logSize[reference];
  if (!std::isfinite(largest)) return look;
  // Below this a run only widens the interval, by twice its size (relative
  // to the largest; the logarithms above are good to far better).
  const long double negligible = largest - static_cast<long double>(bits + 8) * std::numbers::ln2_v<long double>;
  long double slack = 0;

  // Run g times e^-largest is its value times e^(x ln(1 + r) - c): x its
  // first date's distance from the reference's, exactly, and c the
  // logarithm of the reference's size. The derivative is -(the same sum of
  // the amounts times their dates) / (1 + r).
  const Typed& typed = typedAt(bits);
  const double c = static_cast<double>(logAmounts[reference]);
  const MpfiVar r(bits, rate);
  const MpfiVar logGrowthI = log1p(r), discountI = 1UL / (r + 1UL);
  std::vector<std::optional<MpfiVar>> factors(runs_.size());
  for (std::size_t g = 0; g < runs_.size(); ++g) {
    if (logSize[g] < negligible) {
      slack += 2 * std::exp(logSize[g] - largest);
    } else {
      factors[g] = exp(MpfiVar(bits, mpq_class(runs_[reference].firstTyped - runs_[g].firstTyped)) * logGrowthI - c);
    }
  }
  MpfiVar total = discountedRuns(typed.amounts, discountI, factors, MpfiVar(bits, 0L));
  if (slack > 0) {
    MpfrVariable widen(64);
    mpfr_set_ld(widen, slack, MPFR_RNDU);
    mpfi_increase(total, widen);
  }
  look.sign = certainSign(total).value_or(0);
  if (!withStep) return look;
  const MpfiVar slope = discountedRuns(typed.weighted, discountI, factors, MpfiVar(bits, 0L));
  MpfrVariable middle(bits);
  mpfi_mid(middle, total);
  const double excess = mpfr_get_d(middle, MPFR_RNDN);
  mpfi_mid(middle, slope);
  const double derivative = -mpfr_get_d(middle, MPFR_RNDN) / (1 + rate);
  if (derivative != 0 && std::isfinite(derivative)) look.step = -excess / derivative;
  return look;
}
