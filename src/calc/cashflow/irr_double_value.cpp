#include "calc/cashflow/irr_double_value.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "calc/common/compensated_sum.h"
#include "core/rational_value.h"
#include "core/typed_rational.h"

namespace {

// u: half a unit in the last place, relative. Every bound below is in u:
// a rounded operation is off by at most 1 u of its result, a library call
// (exp, expm1, log, log1p; glibc's keep within 1 unit in the last place,
// counted as 2) by 4 u. Each coefficient is the sum of the operations it
// covers; where a factor like 1.01 stands, it is a first-order bound
// stretched over the second-order terms (products of errors of 1e-13 at
// most) and over the bound's own roundings (some 50 u at most).
constexpr double kUnit = 0x1p-53;
constexpr double kLeastNormal = 0x1p-1022;      // below it a double keeps fewer bits
constexpr double kSubnormalError = 0x1p-1073;   // a product's rounding there, at most
// e^x is beyond the doubles' range above this and 0 below the other (the
// library's own path for them sets errno, and is slow).
constexpr double kLargestExponent = 709.78;
constexpr double kLeastExponent = -745.2;

double expWithin(double x) { return x < kLeastExponent ? 0.0 : std::exp(x); }

// One flow at a rate: the amount discounted whole and, where its discount
// exponent x = -t ln(1 + r) is within 1 in size (`split`), its change
// a (e^x - 1): amounts a year apart that cancel to high order near 0%
// (1e+9, -4e+9, 6e+9, -4e+9, 1e+9 leave 1e+9 r^4) cancel exactly as
// amounts, and only their changes, some 1e+9 r, carry rounding. Where
// split, e^x itself is left out.
struct Terms {
  double exponent = 0, factor = 0, discounted = 0, changeFactor = 0, change = 0;
  bool split = false;
};

Terms termsOf(const DatedFlow& f, double logGrowth) {
  Terms t;
  t.exponent = -f.years * logGrowth;
  t.split = std::abs(t.exponent) <= 1;
  if (t.split) {
    t.changeFactor = std::expm1(t.exponent);
    t.change = f.amount * t.changeFactor;
  } else {
    t.factor = expWithin(t.exponent);
    t.discounted = f.amount * t.factor;
  }
  return t;
}

// The amounts, their changes and the amounts discounted whole, three
// compensated sums: amounts of 1e+9 and -1e+9 at one date cancel exactly in
// each and leave the amounts entered between them, which a plain sum loses.
template <typename Real>
struct Parts {
  CompensatedSum<Real> amounts, changes, whole;
  void add(double amount, const Terms& t) {
    if (t.split) {
      amounts.add(amount);
      changes.add(t.change);
    } else {
      whole.add(t.discounted);
    }
  }
  Real value() const {
    CompensatedSum<Real> v;
    v.add(amounts.value());
    v.add(changes.value());
    v.add(whole.value());
    return v.value();
  }
  // The sizes of the three sums, whose rounding the value carries.
  Real spread() const { return std::abs(amounts.value()) + std::abs(changes.value()) + std::abs(whole.value()); }
};

// Whether a double is its typed decimal exactly: whole numbers below 2^53.
bool exactAsTyped(double x) { return x == std::trunc(x) && std::abs(x) < 0x1p53; }

// How far a double may lie from the decimal typed for it.
double typedOffset(double x) { return exactAsTyped(x) ? 0 : kUnit * std::abs(x); }

// An exact sum as the nearest double, and how far that may lie from it
// (beyond the doubles' range, infinitely far: the doubles tell nothing).
// The difference is exact; get_d cuts it toward 0 by less than 2 u of it,
// which 1.001 more than restores.
std::pair<double, double> roundedOnce(const mpq_class& sum) {
  const auto amount = static_cast<double>(nearestLongDouble(sum));
  return {amount, std::isfinite(amount) ? 1.001 * std::abs(mpq_class(mpq_class(amount) - sum).get_d())
                                        : std::numeric_limits<double>::infinity()};
}

// The rounding compensated sums add. Neumaier's sum of m terms p_i is off
// by at most u |its result| + g^2 sum |p_i|, g = (m - 1) u / (1 - (m - 1) u)
// < 2 m u. The value adds three such sums and then their three results: u
// times each of the four results (`results` sums their sizes; 3 u leaves
// room for the exact sums' sizes beside the computed ones), and with m at
// most terms + 3, g^2 < 4 m^2 u^2 of the terms' sizes.
double sumRounding(double results, double sizes, Int64 terms) {
  const double n = static_cast<double>(terms + 3);
  return 3 * kUnit * results + 4 * n * n * kUnit * kUnit * sizes;
}

}  // namespace

DoubleExcessAt::DoubleExcessAt(const FlowList& flows, double price) : price_(price), priceOffset_(typedOffset(price)) {
  for (Int64 i = 1; i <= flows.count; ++i) {
    const DatedFlow& f = flows.items(i);
    const auto sameDate = [&](Int64 j) { return j != i && flows.items(j).years == f.years; };
    bool shared = false, earlier = false;
    for (Int64 j = 1; j <= flows.count; ++j) {
      shared = shared || sameDate(j);
      earlier = earlier || (j < i && sameDate(j));
    }
    if (earlier) continue;
    double amount = f.amount, offset = typedOffset(f.amount);
    if (shared) {
      // The amounts of its date summed exactly: those that cancel (50 and
      // -50 999,999,999 years ago, beyond any double at every rate) leave
      // the others, which decide the side.
      mpq_class sum;
      for (Int64 j = i; j <= flows.count; ++j) {
        if (j == i || sameDate(j)) sum += typedRational(flows.items(j).amount);
      }
      if (sgn(sum) == 0) continue;
      std::tie(amount, offset) = roundedOnce(sum);
    }
    add(amount, offset, f.years);
  }
}

DoubleExcessAt::DoubleExcessAt(const std::vector<TypedDate>& dates) : price_(0) {
  for (const TypedDate& d : dates) {
    // The sum cut toward 0 (GMP's own): within a unit of the double's last
    // place, 2^-52 of it where normal, 2^-1074 below; beyond the range (the
    // numerator's bits well past the denominator's) the doubles tell
    // nothing.
    if (bitsOf(d.sum) > 1020) {
      add(std::copysign(std::numeric_limits<double>::infinity(), sgn(d.sum)), std::numeric_limits<double>::infinity(),
          d.years);
      continue;
    }
    const double amount = d.sum.get_d();
    add(amount, 0x1p-52 * std::abs(amount) + 0x1p-1074, d.years);
  }
}

void DoubleExcessAt::add(double amount, double offset, double years) {
  flows_.add(amount, years);
  offset_(flows_.count) = offset;
  exponentUnits_(flows_.count) = exactAsTyped(years) ? 6 : 7;
  logAmount_(flows_.count) = std::log(std::abs(amount));
}

// The terms themselves. The error of the exponent x = -t ln(1 + r) is
// log1p's 4 u and the product's 1 u, and 1 u more where the date is not its
// decimal: 5 u or 6 u of x, counted as 6 or 7 (exponentUnits_) for the
// second-order terms; e^x magnifies it to that much of the factor.
DoubleExcess DoubleExcessAt::plain(double rate) const {
  const double logGrowth = std::log1p(rate);
  Parts<double> parts;
  double slope = 0;
  // The bound's parts: sums of sizes times units, and of offsets.
  double units = 0, offsets = 0, sizes = 0, subnormal = 0;
  for (Int64 i = 1; i <= flows_.count; ++i) {
    const double amount = flows_.items(i).amount, years = flows_.items(i).years;
    // An e^x beyond the doubles' range makes the sum infinite: the scaled
    // look takes over.
    if (-years * logGrowth > kLargestExponent) return DoubleExcess{};
    const Terms t = termsOf(flows_.items(i), logGrowth);
    parts.add(amount, t);
    const double exponentError = std::abs(t.exponent) * exponentUnits_(i);
    if (t.split) {
      // a + a (e^x - 1): expm1's 4 u and the product's 1 u of the change
      // (5), and the exponent's error times the slope of e^x - 1, at most
      // e^1.01 < 3 for |x| <= 1 (3). The amount's own offset is carried by
      // e^x = 1 + (e^x - 1), the change's factor good to far better than
      // 1% (1.01).
      slope -= years * (amount + t.change);
      units += std::abs(amount) * (5 * std::abs(t.changeFactor) + 3 * exponentError);
      offsets += offset_(i) * (1 + 1.01 * std::abs(t.changeFactor));
      sizes += std::abs(amount) + std::abs(t.change);
      if (t.change != 0 && std::abs(t.change) < kLeastNormal) subnormal += 1;
    } else {
      // a e^x: exp's 4 u and the product's 1 u, 6 with the second-order
      // terms; the exponent's error d (at most 7 u of |x| <= 745, some
      // 1e-12) grows to e^d - 1 < 1.01 d of the term. The amount's offset is
      // carried by the true e^x, within 1.02 of the computed one. Below the
      // normal range, exp's error and the product's are absolute: 2^-1073
      // each at most (kSubnormalError), the first times the amount.
      slope -= years * t.discounted;
      units += std::abs(t.discounted) * (6 + 1.01 * exponentError);
      offsets += 1.02 * offset_(i) * t.factor;
      sizes += std::abs(t.discounted);
      if (t.factor < kLeastNormal || std::abs(t.discounted) < kLeastNormal) subnormal += std::abs(amount) + 1;
    }
  }
  DoubleExcess d;
  const double value = parts.value();
  d.excess = value - price_;
  d.derivative = slope / (1 + rate);
  double bound = kUnit * (units + std::abs(d.excess)) + offsets + priceOffset_ +
                 sumRounding(parts.spread() + std::abs(value), sizes, flows_.count);
  // (Only where there are such terms: arithmetic on subnormal numbers is slow.)
  if (subnormal > 0) bound += subnormal * kSubnormalError;
  if (std::isfinite(d.excess) && std::isfinite(sizes) && std::isfinite(d.derivative)) d.bound = bound;
  return d;
}

// Every term as its sign times e^(l - s), l its logarithm ln|a| - t ln(1 + r)
// and s the largest of them (the price's too). The error of l - s, in u: log's
// 4 of |ln|a||; the amount's offset from its decimal, at most 2 u of it,
// 2 of the logarithm; the exponent's 7 of |x|; the sum's rounding, 1 of |l|,
// and the difference's, 1 of |l - s|; then exp's own 4 of the term. An
// error e of the logarithm is e^e - 1 < 1.01 e of the term where e is below
// a thousandth; beyond it the doubles cannot tell.
DoubleExcess DoubleExcessAt::scaled(double rate) const {
  const double logGrowth = std::log1p(rate);
  const double logPrice = price_ != 0 ? std::log(std::abs(price_)) : -std::numeric_limits<double>::infinity();
  double scale = logPrice;
  for (Int64 i = 1; i <= flows_.count; ++i) scale = std::max(scale, logAmount_(i) - flows_.items(i).years * logGrowth);
  DoubleExcess d;
  d.scaled = true;
  d.logScale = scale;
  if (!std::isfinite(scale)) return d;
  CompensatedSum<double> sum;
  double slope = 0, bound = 0, sizes = 0;
  bool tellable = true;
  const auto add = [&](double sign, double logAmount, double years) {
    const double exponent = -years * logGrowth;
    const double logTerm = logAmount + exponent;
    const double term = std::copysign(expWithin(logTerm - scale), sign);
    const double error = kUnit * (4 * std::abs(logAmount) + 2 + 7 * std::abs(exponent) + std::abs(logTerm) +
                                  std::abs(logTerm - scale) + 4);
    tellable = tellable && error < 1e-3;
    bound += 1.01 * error * std::abs(term);
    if (std::abs(term) < kLeastNormal) bound += kSubnormalError;
    sum.add(term);
    slope -= years * term;
    sizes += std::abs(term);
  };
  for (Int64 i = 1; i <= flows_.count; ++i) add(flows_.items(i).amount, logAmount_(i), flows_.items(i).years);
  if (price_ != 0) add(-price_, logPrice, 0);
  d.excess = sum.value();
  d.derivative = slope / (1 + rate);
  bound += sumRounding(std::abs(d.excess), sizes, flows_.count);
  if (tellable && std::isfinite(d.excess) && std::isfinite(d.derivative)) d.bound = bound;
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
  // The three sums in one pass, their steps interleaved.
  const double size = std::abs(y), steps = static_cast<double>(b.c.size());
  double value = 0, sizes = 0, weighted = 0, growth = 1;
  for (std::size_t k = b.c.size(); k-- > 0;) {
    value = value * y + b.c[k];
    sizes = sizes * size + b.sizes[k];
    weighted = weighted * size + b.weighted[k];
    growth *= std::max(1.0, size);
  }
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

double doublePresentValue(const FlowList& flows, double rate) {
  const double logGrowth = std::log1p(rate);
  Parts<double> parts;
  for (Int64 i = 1; i <= flows.count; ++i) parts.add(flows.items(i).amount, termsOf(flows.items(i), logGrowth));
  const double value = parts.value();
  if (std::isfinite(value)) return value;
  // The amounts' own sum can leave the range where the present value does
  // not (the largest double and 1e+300 today beside -1 in 12,556,418.4
  // years), and an amount discounted beyond it gives the value its sign
  // there, not an infinity less an infinity.
  Parts<long double> wide;
  for (Int64 i = 1; i <= flows.count; ++i) wide.add(flows.items(i).amount, termsOf(flows.items(i), logGrowth));
  return static_cast<double>(wide.value());
}
