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
constexpr double kSettledStep = 1e-12;    // relative to max(1, |rate|)
constexpr double kSameRate = 1e-7;
constexpr double kZeroRate = 1e-12;

// The present value and its derivative at one rate, kept for the steps that
// ask about the same rate again. Both are compensated sums: amounts of
// 1e+99 and -1e+99 at one date leave the amounts entered between them,
// which a plain sum loses wherever their discounted values are finite.
class Evaluator {
 public:
  explicit Evaluator(const FlowList& flows) : flows_(flows) {}

  void at(double rate) {
    if (rate == rate_) return;
    rate_ = rate;
    const double logGrowth = std::log1p(rate);
    CompensatedSum<double> v, slope;
    for (Int64 i = 1; i <= flows_.count; ++i) {
      const DatedFlow& f = flows_.items(i);
      const double discounted = f.amount * std::exp(-f.years * logGrowth);
      v.add(discounted);
      slope.add(-f.years * discounted);
    }
    value_ = v.value();
    derivative_ = slope.value() / (1 + rate);
  }
  double value() const { return value_; }
  double derivative() const { return derivative_; }

 private:
  const FlowList& flows_;
  double rate_ = std::numeric_limits<double>::quiet_NaN();
  double value_ = 0, derivative_ = 0;
};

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
    if (!root.found) continue;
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
