#include "calc/cashflow/irr_double_value.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "calc/common/compensated_sum.h"

namespace {

// u: half a unit in the last place, relative. Every bound below is in u:
// a rounded operation is off by at most 1 u of its result, a library call
// (exp, expm1, log, log1p; glibc's keep within 1 unit in the last place,
// counted as 2) by 4 u.
constexpr double kUnit = 0x1p-53;
// e^x is beyond the doubles' range above this and 0 below the other (the
// library's own path for them sets errno, and is slow).
constexpr double kLargestExponent = 709.78;
constexpr double kLeastExponent = -745.2;
constexpr double kLeastNormalExponent = -708;  // e^x is a normal double above it

double expWithin(double x) { return x < kLeastExponent ? 0.0 : std::exp(x); }

// The profile chart's present value, term by term, summed in Real. A flow
// whose discount exponent x = -t ln(1 + r) is within 1 in size is split as
// its amount and its change a (e^x - 1): amounts a year apart that cancel
// to high order near 0% (1e+9, -4e+9, 6e+9, -4e+9, 1e+9 leave 1e+9 r^4)
// cancel exactly as amounts, and only their changes, some 1e+9 r, carry
// rounding. Elsewhere the term is the amount discounted whole. The amounts,
// the changes and the amounts discounted whole are three compensated sums:
// amounts of 1e+9 and -1e+9 at one date cancel exactly in each and leave
// the amounts entered between them, which a plain sum loses.
template <typename Real>
Real termSum(const FlowList& flows, double logGrowth) {
  CompensatedSum<Real> amounts, changes, whole;
  for (Int64 i = 1; i <= flows.count; ++i) {
    const DatedAmount& f = flows.items(i);
    const double exponent = -f.years * logGrowth;
    if (std::abs(exponent) <= 1) {
      amounts.add(f.amount);
      changes.add(f.amount * std::expm1(exponent));
    } else {
      whole.add(f.amount * expWithin(exponent));
    }
  }
  CompensatedSum<Real> v;
  v.add(amounts.value());
  v.add(changes.value());
  v.add(whole.value());
  return v.value();
}

// The doubles' look covers amounts within 2^+-300 and rates of
// 2^-7 - 1 to 7 (v = 1 / (1 + r) within 2^-3 to 2^7, runs of at most 65
// amounts). There, with the largest term L times the scale (1 where the
// terms are scaled), no subnormal step of the sums moves the value by more
// than kUnderflowSlack (1 + L). Each run's Horner steps stay within 2^755
// and are off by at most 2^-1075 where subnormal, grown by at most 2^448 by
// the steps after, 130 steps; its factor is at most 2^300 L (its first
// amount's size at least 2^-300 times it is at most L), and off by at most
// 2^-1075 where subnormal, times a sum of at most 2^755: some
// 2^-318 (1 + L) a run, 41 runs.
constexpr double kLeastAmount = 0x1p-300, kLargestAmount = 0x1p300;
constexpr double kLeastGrowth = 0x1p-7, kLargestGrowth = 8;
constexpr double kUnderflowSlack = 0x1p-300;
// Runs of at most this many years: each of Horner's steps waits for the
// one before, where the terms of a run's exponentials do not, so that a
// long run of few dates costs more than its dates each discounted alone.
constexpr long kRunYears = 16;
// Terms within e^+-100 are summed as they are: a scale's subtraction from
// each exponent would add its rounding, some 20 u where the amounts are
// some 1e+9, to each term's.
constexpr double kUnscaledLog = 100;
// Beyond a relative error of this the first-order bound below no longer
// holds (1.01 stands for its second-order terms).
constexpr double kLargestError = 1e-3;

}  // namespace

DoubleExcessAt::DoubleExcessAt(const std::vector<TypedDate>& dates, double price) {
  std::vector<std::pair<double, std::vector<double>>> runs;  // first dates and amounts
  for (const DateRun& run : dateRuns(dates, kRunYears)) {
    std::vector<double>& amounts = runs.emplace_back(run.first, std::vector<double>(run.dates.size(), 0)).second;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
      if (run.dates[k]) amounts[k] = dates[*run.dates[k]].sum.get_d();
    }
  }
  if (price != 0) runs.emplace_back(0, std::vector<double>{-price});
  // Where the largest amount lies beyond 2^300, the amounts times a power
  // of two, exactly, the largest within 2^299 to 2^300: the range the bound
  // covers is then that of their ratios.
  double largest = 0;
  for (const auto& run : runs) {
    for (const double a : run.second) largest = std::max(largest, std::abs(a));
  }
  if (largest > kLargestAmount && std::isfinite(largest)) binaryScale_ = std::ilogb(largest) - 299;
  for (auto& [first, amounts] : runs) {
    first_.push_back(first);
    std::vector<double>& weighted = weighted_.emplace_back(amounts.size());
    std::vector<double>& sizes = sizes_.emplace_back(amounts.size());
    std::vector<double>& steps = stepSizes_.emplace_back(amounts.size());
    for (std::size_t k = 0; k < amounts.size(); ++k) {
      amounts[k] = std::ldexp(amounts[k], -binaryScale_);
      weighted[k] = (first + static_cast<double>(k)) * amounts[k];
      sizes[k] = std::abs(amounts[k]);
      steps[k] = static_cast<double>(k) * sizes[k];
      if (amounts[k] != 0 && !(kLeastAmount <= sizes[k] && sizes[k] <= kLargestAmount)) inRange_ = false;
    }
    amounts_.push_back(std::move(amounts));
  }
  size_.resize(first_.size());
  logSize_.resize(first_.size());
  factors_.resize(first_.size());
  boundFactors_.resize(first_.size());
  stepFactors_.resize(first_.size());
}

// Run g is H_g f_g: H_g = sum a_k v^k by Horner's rule, f_g = e^y,
// y = -t ln(1 + r) - s for its first date t and the scale s (a double,
// taken as exact; 0 where the terms are not scaled). The error of a_k v^k
// in H_g, in u of |a_k| |v|^k: a_k
// is its typed sum cut toward 0 (2); v = 1 / (1 + r) is off by 2, v^k by
// 2 k; Horner's rule multiplies a_k k times and adds it k + 1 times
// (2 k + 1): 4 k + 3 in all, or 4 W_g + 3 S_g of H_g for the sums
// S_g = sum |a_k| |v|^k and W_g = sum k |a_k| |v|^k. Then, in u of S_g f_g:
// the exponent's error, t off by 1 of t from its decimal, log1p's 4 and the
// product's 1 of |t ln(1 + r)| (counted as 7), and the difference's 1 of
// |y|, an error E of y being e^E - 1 < 1.01 E of f_g; exp's own 4; the
// product H_g f_g's 1; and the sum of G runs' G - 1. The bound is the same
// sum over the runs (discountedRuns) with the coefficients |a_k| and
// k |a_k|, the factors times those many u. The factor 1.01 keeps the
// second-order terms and the few roundings of the sums and of the bound
// itself.
DoubleExcess DoubleExcessAt::at(double rate, bool withDerivative) const {
  DoubleExcess d;
  // No terms: the value is 0 exactly.
  if (first_.empty()) {
    d.bound = 0;
    return d;
  }
  const double growth = 1 + rate;
  if (!inRange_ || !(kLeastGrowth <= growth && growth <= kLargestGrowth)) return d;
  const double v = 1 / growth, logGrowth = std::log1p(rate);
  const std::size_t runs = first_.size();
  for (std::size_t g = 0; g < runs; ++g) {
    size_[g] = runSum(sizes_[g], v);
    logSize_[g] = std::log(size_[g]) - first_[g] * logGrowth;
  }
  const double largest = *std::max_element(logSize_.begin(), logSize_.end());
  const double scale = std::abs(largest) <= kUnscaledLog ? 0 : largest;
  double leftOut = 0;  // the sizes S_g of the runs left out
  for (std::size_t g = 0; g < runs; ++g) {
    const double discount = first_[g] * logGrowth, exponent = -discount - scale;
    const double units = static_cast<double>(runs) + 8 + 7 * std::abs(discount) + std::abs(exponent);
    const double steps = static_cast<double>(sizes_[g].size());
    if (!((units + 4 * steps) * kUnit < kLargestError) || exponent > kLargestExponent) return d;
    if (exponent < kLeastNormalExponent) {
      // A factor below the normal doubles leaves its run out, the run's
      // size at most 2^-1021 of S_g added to the bound instead: arithmetic
      // on subnormal numbers is slow.
      factors_[g] = boundFactors_[g] = stepFactors_[g] = std::nullopt;
      leftOut += size_[g];
      continue;
    }
    factors_[g] = std::exp(exponent);
    boundFactors_[g] = units * *factors_[g];
    stepFactors_[g] = 4 * *factors_[g];
  }
  d.excess = discountedRuns(amounts_, v, factors_, 0.0);
  if (withDerivative) d.derivative = -discountedRuns(weighted_, v, factors_, 0.0) / growth;
  d.logScale = scale + binaryScale_ * std::numbers::ln2;
  double sizes = 0;  // the sums S_g, worked out above, times their factors
  for (std::size_t g = 0; g < runs; ++g) {
    if (boundFactors_[g]) sizes += size_[g] * *boundFactors_[g];
  }
  double bound = 1.01 * kUnit * (sizes + discountedRuns(stepSizes_, v, stepFactors_, 0.0)) +
                       kUnderflowSlack * (1 + std::exp(largest - scale)) + 0x1p-1021 * leftOut;
  // Where the amounts carry a power of two, the scale's own rounding: the
  // product's and ln 2's 1 u each of its part, the sum's 1 u of it, and e^E
  // - 1 < 1.01 E of the excess and its bound.
  const double scaleError =
      binaryScale_ == 0 ? 0 : 2 * kUnit * (std::abs(binaryScale_ * std::numbers::ln2) + std::abs(d.logScale));
  bound += 1.01 * scaleError * (std::abs(d.excess) + bound);
  if (std::isfinite(d.excess) && std::isfinite(bound)) d.bound = bound;
  return d;
}

std::optional<PeriodicSide> PeriodicSide::of(const std::vector<TypedDate>& terms) {
  if (terms.empty()) return std::nullopt;
  mpz_class q = 1, common = 1;
  for (const TypedDate& d : terms) {
    mpz_lcm(q.get_mpz_t(), q.get_mpz_t(), d.yearsTyped.get_den_mpz_t());
    mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), d.sum.get_den_mpz_t());
  }
  if (q > kMostDivisions) return std::nullopt;
  const mpq_class& earliest = terms.front().yearsTyped;
  PeriodicSide p;
  p.divisions_ = q.get_d();
  std::vector<double> sums;
  std::vector<mpz_class> whole;
  for (const TypedDate& d : terms) {
    const mpq_class periods = (d.yearsTyped - earliest) * q;  // whole, as q is the dates' common denominator
    if (periods > kMostPeriods || std::abs(bitsOf(d.sum)) > 300) return std::nullopt;
    sums.resize(periods.get_num().get_ui() + 1, 0);
    sums.back() = d.sum.get_d();
    whole.resize(sums.size());
    whole.back() = mpz_class(d.sum * common);
  }
  // P(1 + y) by Taylor's shift: D rounds of adding each coefficient to the
  // one below it.
  for (std::size_t i = 0; i + 1 < whole.size(); ++i) {
    for (std::size_t k = whole.size() - 1; k-- > i;) whole[k] += whole[k + 1];
  }
  p.raw_.emplace(sums);
  sums.clear();
  for (const mpz_class& c : whole) {
    if (mpz_sizeinbase(c.get_mpz_t(), 2) > 900) return p;
    sums.push_back(c.get_d());
  }
  p.shifted_.emplace(sums);
  return p;
}

PeriodicSide::Basis::Basis(const std::vector<double>& coefficients) : c(coefficients) {
  for (std::size_t k = 0; k < c.size(); ++k) {
    sizes.push_back(std::abs(c[k]));
    weighted.push_back(static_cast<double>(k) * sizes.back());
  }
}

namespace {

// The side of sum c_k y^k by Horner's rule where it lies beyond the bound,
// else 0; y off by at most `yUnits` u of it. In u: Horner's rule in D
// steps is off by at most 2 D u of S = sum |c_k| |y|^k, which it works out
// too; each c_k, cut toward 0 from its exact value, by 2 u of its term; y's
// error makes each c_k y^k off by k yUnits u of it, of W = sum k |c_k|
// |y|^k. The few u that these roundings, those of S and W, and their
// second-order terms add are kept by the factors 1.01 and 1.02. A step
// below the normal doubles is off by 2^-1074 at most, grown by the
// powers of |y| above 1 that follow.
int hornerSide(const PeriodicSide::Basis& b, double y, double yUnits) {
  const double size = std::abs(y), steps = static_cast<double>(b.c.size());
  const double value = runSum(b.c, y), sizes = runSum(b.sizes, size), weighted = runSum(b.weighted, size);
  double growth = 1;
  for (std::size_t k = b.c.size(); k-- > 0;) growth *= std::max(1.0, size);
  const double bound = 1.01 * kUnit * ((2 * steps + 2) * sizes + 1.02 * yUnits * weighted) +
                       2 * steps * 0x1p-1074 * growth;
  if (!(std::abs(value) > bound) || !std::isfinite(bound)) return 0;
  return value > 0 ? 1 : -1;
}

}  // namespace

// d = e^x, x = -ln(1 + r) / q: log1p's 4 u and the division's 1 u of x, then
// exp's 4 u and e^(5 u |x|) - 1 of d, (4 + 5 |x|) u in all; y = e^x - 1 by
// expm1, its 4 u and x's error times x e^x / (e^x - 1) <= 1 + |x|, within
// (10 + 6 |x|) u. Beyond e^(+-480) for d^D, the terms might leave the
// normal doubles.
int PeriodicSide::at(double rate) const {
  const double x = -std::log1p(rate) / divisions_;
  if (!(std::abs(x) * static_cast<double>(raw_->c.size()) <= 480)) return 0;
  const int side = hornerSide(*raw_, std::exp(x), 4 + 5 * std::abs(x));
  if (side != 0 || !shifted_) return side;
  return hornerSide(*shifted_, std::expm1(x), 10 + 6 * std::abs(x));
}

double presentValueAt(const FlowList& flows, double rate) {
  const double growth = 1 + rate;
  if (!(growth > 0)) {
    // Zero or a negative base: the power function's own cases.
    CompensatedSum<double> v;
    for (Int64 i = 1; i <= flows.count; ++i) v.add(flows.items(i).amount / std::pow(growth, flows.items(i).years));
    return v.value();
  }
  // The terms summed as doubles; where that sum leaves their range, the
  // same terms added in long double.
  const double logGrowth = std::log1p(rate);
  const double value = termSum<double>(flows, logGrowth);
  if (std::isfinite(value)) return value;
  // The amounts' own sum can leave the range where the present value does
  // not (the largest double and 1e+300 today beside -1 in 12,556,418.4
  // years), and an amount discounted beyond it gives the value its sign
  // there, not an infinity less an infinity.
  return static_cast<double>(termSum<long double>(flows, logGrowth));
}
