#include "calc/cashflow/irr_search.h"

#include <algorithm>
#include <cmath>

#include "calc/cashflow/irr_evaluator.h"
#include "calc/common/bracketed_root.h"
#include "calc/common/compensated_sum.h"

namespace {

constexpr Int64 kScanPoints = 1200;  // ends of the 1199 intervals
constexpr int kNewtonBudget = 100;
constexpr double kPriceTolerance = 1e-4;  // relative to the price (or largest amount)
constexpr double kSameRate = 1e-7;
constexpr double kZeroRate = 1e-12;

// Whether a rate the search settled on is one: where the present value's
// own rounding there is within the tolerance, the settle test has said so;
// where it outweighs it, unless the present value lies on the same side of
// the price just below and just above the rate, beyond its rounding on
// both. Amounts of 1e+99 due on different dates that cancel near 0% leave
// rounding of some 1e+83 beside ordinary amounts, and the search can settle
// inside it where the present value stays above the price (by 2e+86 at
// 1e-7 either side of 0%); a rate where amounts of 1e+99 cross a price of
// 1e+6 is found all the same, each side far beyond the rounding. Once the
// search's wide work has run out on values in doubt, only where it lies
// below the price on one side and above it on the other, beyond the
// rounding on both: amounts that cancel to the 8th order beyond what that
// work resolves leave rounding that the search settles in at rates where
// the price is not met.
bool crossesThePrice(RateEvaluator& e, double rate, double tolerance) {
  e.at(rate);
  if (e.rounding() <= tolerance) return true;
  const double apart = kSameRate * std::max(1.0, std::abs(rate));
  e.at(rate - apart);
  const double below = e.excess();
  const bool belowSure = std::abs(below) > e.rounding();
  e.at(rate + apart);
  const double above = e.excess();
  const bool aboveSure = std::abs(above) > e.rounding();
  if (e.exhausted()) return belowSure && aboveSure && (below > 0) != (above > 0);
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
    RateEvaluator e(flows);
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

  double scale = std::abs(price);
  if (price == 0) {
    for (Int64 i = 1; i <= flows.count; ++i) scale = std::max(scale, std::abs(flows.items(i).amount));
  }
  const double tolerance = kPriceTolerance * scale;
  RateEvaluator e(flows);
  e.judgeAgainst(price, tolerance);

  // The ends of the intervals, by repeated addition, and the present value
  // less the price at each.
  Array1<double, kScanPoints> rate, excess;
  Int64 points = 0;
  for (double r = kScanLow;; r += kScanStep) {
    ++points;
    rate(points) = r;
    e.at(r);
    excess(points) = e.excess();
    if (!(r < kScanEnd) || points == kScanPoints) break;
  }

  BracketedSearch search;
  search.value = [&](double x) {
    e.at(x);
    return e.excess();
  };
  search.next = [&](double x) {
    e.at(x);
    return x - e.excess() / e.derivative();
  };
  search.settled = [&](double x, double next) {
    e.at(x);
    return std::abs(e.excess()) < tolerance && std::abs(next - x) < kSettledStep * std::max(1.0, std::abs(x));
  };

  Array1<double, kMaxStarts> accepted;
  for (Int64 k = 1; k < points && found.starts < kMaxStarts; ++k) {
    const double a = excess(k);
    const double b = excess(k + 1);
    const bool crosses = (a > 0 && 0 >= b) || (a <= 0 && b >= 0);
    if (!crosses) continue;
    ++found.starts;
    search.bracket = {rate(k), rate(k + 1)};
    const double start = rate(k) + kScanStep / 2;
    // A start that meets the price exactly (the whole interval does, where
    // the present value equals the price at every rate) is a rate as it is.
    e.at(start);
    BracketedRoot root{true, start, 0};
    if (e.excess() != 0) root = bracketedRoot(search, start, {.maxSteps = kNewtonBudget});
    if (!root.found || !crossesThePrice(e, root.x, tolerance)) continue;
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
