#include "calc/equity/multistage_return.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "calc/common/bracketed_root.h"
#include "calc/common/numeric_rules.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The search stops once the value lies within this share of the price.
constexpr double kTolerance = 1e-4;
// Newton's method needs a handful of steps from the constant-growth rate.
// Where its steps stay short for long, or bisection must close in on a rate
// many orders of magnitude nearer to f than the start, a second search works
// in the logarithms of both the value and r - f; its bisection halves the
// number of digits of r - f, and it needs a few dozen steps at most.
constexpr int kNewtonSteps = 100;
constexpr int kLogScaleSteps = 200;

class ReturnSearch {
 public:
  // f_ is the final rate a period, finalPercent / (100 n), as a double.
  ReturnSearch(const DividendStages& s, double price)
      : s_(s), sums_(s), price_(price), f_(0.01 * s.finalPercent / static_cast<double>(s.perYear)), lo_(f_) {}

  ReturnSolve run() {
    const double f = f_;
    const double start = s_.dividend / price_ + f;
    if (start > f && within(start)) return {true, start};
    // Even the next double above f prices the share below the price: the
    // root lies between the two, where the value rises past every price.
    const double least = std::nextafter(f, kInfinity);
    if (const double g = gap(least); g < 0) return {true, least, !close(g)};

    double hi = kInfinity;
    if (start > f && gap(start) < 0) {
      hi = std::max(start + (start - f), std::nextafter(start, kInfinity));
    } else {
      const double step = std::max(s_.dividend / price_, std::numeric_limits<double>::min());
      hi = findUpperBracket([this](double r) { return gap(r); }, std::max(start, f), step, kHighestSearchedRate);
    }
    if (std::isnan(hi)) return {};

    // Newton's own steps from the constant-growth rate, then the log scale.
    if (const std::optional<double> r = newtonSearch(hi, start)) return {true, *r};
    if (const std::optional<double> r = logScaleSearch()) return {true, *r};
    // No double rate the searches met prices the share within the tolerance:
    // bisection over the rates they have bracketed closes on the two
    // neighbouring doubles the root lies between.
    const BracketedRoot root = bracketedRoot({.value = [this](double r) { return gap(r); }, .bracket = {lo_, hi_}},
                                             std::nan(""), {.maxSteps = kDoubleBisections});
    if (!root.found) return {};
    return {true, root.x, !within(root.x)};
  }

 private:
  // Value minus price: +infinity at or below f, where the value is infinite.
  // Each rate whose sign is known narrows the bracket kept for the second
  // search.
  double gap(double r) {
    if (!(r > f_)) return kInfinity;
    const double g = static_cast<double>(at(r).value - price_);
    if (g > 0) lo_ = std::max(lo_, r);
    if (g < 0) hi_ = std::min(hi_, r);
    return g;
  }

  // The stop test: the value at r within the tolerance of the price.
  bool within(double r) { return close(gap(r)); }
  bool close(double gapAtRate) const { return std::abs(gapAtRate) <= kTolerance * price_; }

  // r = (P - V)/V' + r with V' = (-1/(1 + r)) times the time-weighted sum.
  std::optional<double> newtonSearch(double hi, double start) {
    return search({.value = [this](double r) { return gap(r); },
                   .next =
                       [this](double r) {
                         const StageValue& v = at(r);
                         const long double slope = (-1 / (1 + static_cast<long double>(r))) * v.weighted;
                         return static_cast<double>((price_ - v.value) / slope + r);
                       },
                   .bracket = {f_, hi}},
                  start, kNewtonSteps, [](double r) { return r; });
  }

  // Over u = ln(r - f), Newton's step on ln V - ln P, whose slope is
  // d ln V/du = -(weighted/value)(r - f)/(1 + r).
  std::optional<double> logScaleSearch() {
    const double f = f_;
    auto rate = [f](double u) { return f + std::exp(u); };
    return search({.value = [this, rate](double u) { return gap(rate(u)); },
                   .next =
                       [this, rate, f](double u) {
                         const double r = rate(u);
                         const StageValue& v = at(r);
                         const long double slope = -(v.weighted / v.value) * (r - f) / (1 + r);
                         return static_cast<double>(u - (std::log(v.value) - std::log(price_)) / slope);
                       },
                   .bracket = {std::log(lo_ - f), std::log(hi_ - f)}},
                  std::nan(""), kLogScaleSteps, rate);
  }

  // The rate the search ends at, when its value lies within the tolerance:
  // an accepted iterate or an exact zero; none where the bracket closes on
  // two neighbouring doubles whose values both miss the tolerance.
  template <typename ToRate>
  std::optional<double> search(BracketedSearch b, double start, int maxSteps, ToRate toRate) {
    b.accepted = [this](double, double g) { return close(g); };
    const BracketedRoot root = bracketedRoot(b, start, {.maxSteps = maxSteps});
    if (!root.found) return std::nullopt;
    const double r = toRate(root.x);
    if (within(r)) return r;
    return std::nullopt;
  }

  const DividendStages& s_;
  StageSums sums_;
  double price_;
  double f_;
  double lo_;
  double hi_ = kInfinity;
  // Both sums at r, computed once per rate from r's exact annual percentage.
  LastValue<std::function<StageValue(double)>> at{[this](double r) { return sums_.at(annualPercent(s_, r)); }};
};

}  // namespace

long double weightedAtRoot(const DividendStages& s, double price, double rate) {
  const StageSums sums(s);
  // The excess of the neighbouring doubles around `rate`; below, the least
  // long double where the lower one does not price the share above the
  // price (the root between the final rate and the double nearest it).
  const auto excessAt = [&](double r) { return sums.excess(annualPercent(s, r)); };
  const auto above = [&](long double excess) { return sums.aboveFinal(excess).value > price; };
  const long double least = std::numeric_limits<long double>::denorm_min();
  long double lo = excessAt(std::nextafter(rate, -kInfinity));
  if (!(lo > least && above(lo))) lo = least;
  const long double hi = excessAt(std::nextafter(rate, kInfinity));
  if (!above(lo)) return std::numeric_limits<long double>::infinity();
  // Bisected in the log of the excess, down to its last digit.
  const auto overLog = [](long double a, long double b) -> std::optional<long double> {
    if (!(b / a > 1 + std::numeric_limits<long double>::epsilon())) return std::nullopt;
    return std::sqrt(a) * std::sqrt(b);
  };
  return sums.aboveFinal(bisect(lo, hi, overLog, above, kLogBisections).lo).weighted;
}

ReturnSolve solveRequiredReturn(const DividendStages& s, double price) {
  if (!(price > 0) || !(s.dividend > 0)) return {};
  return ReturnSearch(s, price).run();
}
