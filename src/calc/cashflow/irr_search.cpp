#include "calc/cashflow/irr_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/common/bracketed_root.h"
#include "calc/common/compensated_sum.h"

namespace {

constexpr Int64 kScanPoints = 1200;  // ends of the 1199 intervals
constexpr int kNewtonBudget = 100;
constexpr double kPriceTolerance = 1e-4;  // relative to the price (or largest amount)
constexpr double kSameRate = 1e-7;
constexpr double kZeroRate = 1e-12;

// The present value and its derivative at one rate, kept for the steps that
// ask about the same rate again. An amount whose discount exponent
// t ln(1 + r) is within 1 in size is added as itself and its change,
// a expm1(-t ln(1 + r)): amounts a year apart that cancel to high order near
// 0% (1e+22, -4e+22, 6e+22, -4e+22 and 1e+22, which leave 1e+22 r^4) cancel
// exactly there, and only their changes, some 1e+22 r, carry rounding,
// where each whole discounted amount would carry some 1e+6. The amounts,
// their changes and the amounts discounted whole are three compensated
// sums: amounts of 1e+99 and -1e+99 at one date cancel exactly in each and
// leave the amounts entered between them, which a plain sum loses. Where
// the value leaves the range of doubles, the terms are added again in long
// double: the amounts' own sum can leave it where the present value does
// not (1.7976931348623157e+308 and 1e+300 today beside -1 in 12,556,418.4
// years, which meets them at -0.00565%), and an amount discounted beyond
// it gives the value its sign there, not an infinity less an infinity.
class Evaluator {
 public:
  explicit Evaluator(const FlowList& flows) : flows_(flows) {}

  void at(double rate) {
    if (rate == rate_) return;
    rate_ = rate;
    const double logGrowth = std::log1p(rate);
    CompensatedSum<double> slope;
    Parts<double> parts;
    double size = 0;
    for (Int64 i = 1; i <= flows_.count; ++i) {
      const Terms t = termsOf(flows_.items(i), logGrowth);
      // Each term is good to a few units in its last place, more where exp
      // magnifies the rounding of the exponent.
      parts.add(flows_.items(i).amount, t);
      size += std::abs(t.split ? t.change : t.discounted) * (4 + std::abs(t.exponent));
      slope.add(-flows_.items(i).years * t.discounted);
    }
    value_ = parts.value();
    if (!std::isfinite(value_)) value_ = static_cast<double>(wideValue(logGrowth));
    derivative_ = slope.value() / (1 + rate);
    rounding_ = size * std::numeric_limits<double>::epsilon();
  }
  double value() const { return value_; }
  double derivative() const { return derivative_; }
  // A bound on the rounding the value carries from its terms.
  double rounding() const { return rounding_; }

 private:
  // One flow at a rate: the amount discounted whole and, where its discount
  // exponent is within 1 in size (`split`), its change.
  struct Terms {
    double exponent = 0, discounted = 0, change = 0;
    bool split = false;
  };
  static Terms termsOf(const DatedFlow& f, double logGrowth) {
    Terms t;
    t.exponent = -f.years * logGrowth;
    t.discounted = f.amount * std::exp(t.exponent);
    t.split = std::abs(t.exponent) <= 1;
    if (t.split) t.change = f.amount * std::expm1(t.exponent);
    return t;
  }

  // The amounts, their changes and the amounts discounted whole.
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
  };

  // The same terms added in long double.
  long double wideValue(double logGrowth) const {
    Parts<long double> parts;
    for (Int64 i = 1; i <= flows_.count; ++i) {
      parts.add(flows_.items(i).amount, termsOf(flows_.items(i), logGrowth));
    }
    return parts.value();
  }

  const FlowList& flows_;
  double rate_ = std::numeric_limits<double>::quiet_NaN();
  double value_ = 0, derivative_ = 0, rounding_ = 0;
};

// Whether a rate the search settled on is one: where the present value's
// own rounding there is within the tolerance, the settle test has said so;
// where it outweighs it, unless the present value lies on the same side of
// the price just below and just above the rate, beyond its rounding on
// both. Amounts of 1e+99 due on different dates that cancel near 0% leave
// rounding of some 1e+83 beside ordinary amounts, and the search can settle
// inside it where the present value stays above the price (by 2e+86 at
// 1e-7 either side of 0%); a rate where amounts of 1e+99 cross a price of
// 1e+6 is found all the same, each side far beyond the rounding.
bool crossesThePrice(Evaluator& e, double rate, double price, double tolerance) {
  e.at(rate);
  if (e.rounding() <= tolerance) return true;
  const double apart = kSameRate * std::max(1.0, std::abs(rate));
  e.at(rate - apart);
  const double below = e.value() - price;
  const bool belowSure = std::abs(below) > e.rounding();
  e.at(rate + apart);
  const double above = e.value() - price;
  const bool aboveSure = std::abs(above) > e.rounding();
  return !(belowSure && aboveSure && (below > 0) == (above > 0));
}

}  // namespace

bool FlowList::add(double amount, double years) {
  if (count >= kRoom) return false;
  ++count;
  items(count) = {amount, years};
  return true;
}

double presentValueAt(const FlowList& flows, double rate) {
  const double growth = 1 + rate;
  if (growth > 0) {
    Evaluator e(flows);
    e.at(rate);
    return e.value();
  }
  // Zero or a negative base: the power function's own cases.
  CompensatedSum<double> v;
  for (Int64 i = 1; i <= flows.count; ++i) {
    const DatedFlow& f = flows.items(i);
    v.add(f.amount / std::pow(growth, f.years));
  }
  return v.value();
}

ImplicitRates findImplicitRates(const FlowList& flows, double price) {
  ImplicitRates found;
  if (flows.count == 0) return found;

  // The ends of the intervals, by repeated addition, and the present value
  // at each.
  Array1<double, kScanPoints> rate, value;
  Int64 points = 0;
  for (double r = kScanLow;; r += kScanStep) {
    ++points;
    rate(points) = r;
    value(points) = presentValueAt(flows, r);
    if (!(r < kScanEnd) || points == kScanPoints) break;
  }

  double scale = std::abs(price);
  if (price == 0) {
    for (Int64 i = 1; i <= flows.count; ++i) scale = std::max(scale, std::abs(flows.items(i).amount));
  }
  const double tolerance = kPriceTolerance * scale;

  Evaluator e(flows);
  BracketedSearch search;
  search.value = [&](double x) {
    e.at(x);
    return e.value() - price;
  };
  search.next = [&](double x) {
    e.at(x);
    return x + (price - e.value()) / e.derivative();
  };
  search.settled = [&](double x, double next) {
    e.at(x);
    return std::abs(e.value() - price) < tolerance && std::abs(next - x) < kSettledStep * std::max(1.0, std::abs(x));
  };

  Array1<double, kMaxStarts> accepted;
  for (Int64 k = 1; k < points && found.starts < kMaxStarts; ++k) {
    const double a = value(k);
    const double b = value(k + 1);
    const bool crosses = (a > price && price >= b) || (a <= price && b >= price);
    if (!crosses) continue;
    ++found.starts;
    search.bracket = {rate(k), rate(k + 1)};
    const double start = rate(k) + kScanStep / 2;
    // A start that meets the price exactly (the whole interval does, where
    // the present value equals the price at every rate) is a rate as it is.
    e.at(start);
    BracketedRoot root{true, start, 0};
    if (e.value() != price) root = bracketedRoot(search, start, {.maxSteps = kNewtonBudget});
    if (!root.found || !crossesThePrice(e, root.x, price, tolerance)) continue;
    const double g = std::abs(root.x) < kZeroRate ? 0.0 : root.x;
    bool seen = false;
    for (Int64 j = 1; j <= found.count; ++j) seen = seen || std::abs(accepted(j) - g) < kSameRate;
    if (seen) continue;
    ++found.count;
    accepted(found.count) = g;
    if (found.count <= kShownRates) found.percent(found.count) = 100 * g;
  }
  return found;
}
