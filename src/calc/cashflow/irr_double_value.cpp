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

constexpr double kUnit = 0x1p-53;               // half a unit in the last place, relative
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
// amounts, and only their changes, some 1e+9 r, carry rounding.
struct Terms {
  double exponent = 0, factor = 0, discounted = 0, changeFactor = 0, change = 0;
  bool split = false;
};

Terms termsOf(const DatedFlow& f, double logGrowth) {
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
std::pair<double, double> roundedOnce(const mpq_class& sum) {
  const auto amount = static_cast<double>(nearestLongDouble(sum));
  return {amount, std::isfinite(amount) ? 1.001 * std::abs(mpq_class(mpq_class(amount) - sum).get_d())
                                        : std::numeric_limits<double>::infinity()};
}

// The rounding compensated sums add: a few units of the result, and the
// square of the unit times the terms' sizes.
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
    const long bits = static_cast<long>(mpz_sizeinbase(d.sum.get_num_mpz_t(), 2)) -
                      static_cast<long>(mpz_sizeinbase(d.sum.get_den_mpz_t(), 2));
    if (bits > 1020) {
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

// The terms themselves. The error of the exponent x (log1p's 2 units, the
// product's rounding, and the date's own decimal) is at most 7 units of x;
// e^x magnifies it to that much of the factor.
DoubleExcess DoubleExcessAt::plain(double rate) const {
  const double logGrowth = std::log1p(rate);
  Parts<double> parts;
  double slope = 0;
  // The bound's parts: sums of sizes times units, and of offsets.
  double units = 0, offsets = 0, sizes = 0, subnormal = 0;
  for (Int64 i = 1; i <= flows_.count; ++i) {
    // The terms as termsOf forms them, e^x left out where only e^x - 1 is
    // used.
    const double amount = flows_.items(i).amount, years = flows_.items(i).years;
    const double exponent = -years * logGrowth;
    const double exponentError = std::abs(exponent) * exponentUnits_(i);
    if (std::abs(exponent) <= 1) {
      // a + a (e^x - 1): expm1's 2 units and the product's, and e^1.01
      // times the exponent's error.
      const double changeFactor = std::expm1(exponent);
      const double change = amount * changeFactor;
      parts.amounts.add(amount);
      parts.changes.add(change);
      slope -= years * (amount + change);
      units += std::abs(amount) * (5 * std::abs(changeFactor) + 3 * exponentError);
      offsets += offset_(i) * (1 + 1.01 * std::abs(changeFactor));
      sizes += std::abs(amount) + std::abs(change);
      if (change != 0 && std::abs(change) < kLeastNormal) subnormal += 1;
    } else {
      // a e^x: exp's 2 units and the product's, and the exponent's error.
      // An e^x beyond the doubles' range makes the sum infinite: the scaled
      // look takes over.
      if (exponent > kLargestExponent) return DoubleExcess{};
      const double factor = expWithin(exponent);
      const double discounted = amount * factor;
      parts.whole.add(discounted);
      slope -= years * discounted;
      units += std::abs(discounted) * (6 + 1.01 * exponentError);
      offsets += 1.02 * offset_(i) * factor;
      sizes += std::abs(discounted);
      if (factor < kLeastNormal || std::abs(discounted) < kLeastNormal) subnormal += std::abs(amount) + 1;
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
// and s the largest of them (the price's too). The error of l (the exponent's
// 7 units, log's 2 units of ln|a| and the amount's decimal, the sum's and the
// difference's rounding) becomes that much of the term; beyond a thousandth
// the doubles cannot tell.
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
