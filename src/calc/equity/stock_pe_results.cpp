#include "calc/equity/stock_pe_results.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/common/bracketed_root.h"
#include "calc/common/numeric_rules.h"
#include "calc/equity/stock_pe_cash_flows.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kHorizonBox = 1;
constexpr Int64 kYieldBox = 2;
constexpr Int64 kDividendGrowthBox = 3;
constexpr Int64 kBenchmarkGrowthBox = 4;
constexpr Int64 kCurrentRatioBox = 5;
constexpr Int64 kEndRatioBox = 6;

constexpr double kIndex = 100;
constexpr double kFirstRate = 0.1;
// The largest rate the screen can show: 100 r, the percentage, is still a
// double (100 times the next double is not).
constexpr double kLargestShownRate = std::numeric_limits<double>::max() / 100;
// Upper ends tried for the bracket are 1, 3, 7, ... up to
// kLargestShownRate; lower ends, as distances of 1 + r from 0, and last
// 2^-53, the least double rate, above which the doubles lie 2^-53 apart:
constexpr double kLowEnds[] = {1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 0.1, 0.5, 0.9, 0x1p-53};
// Newton steps and bisections together; a bracket as wide as
// [-1, 1e300] splits down to neighbouring doubles in fewer.
constexpr int kMaxSteps = 2000;
// Newton's steps in a row that may leave the bracket wider than half of what
// it was: a value like (1 + r)^-25, whose steps each move 1 + r by a
// twenty-fifth while the root lies a hundred orders of magnitude away, creeps
// for thousands of them. The step after them bisects.
constexpr int kMaxNewtonRun = 50;

const char* const kWholeYears = "With this growth rate the horizon must be a whole number of years.";
const char* const kEndTooLarge = "The price at the end of this horizon is too large to compute.";

// The checks in box order; the first failure refuses.
std::optional<Refusal> checkEntries(const PriceEarningsEntries& e) {
  const char* horizonNotPositive = "The planning horizon must be a positive number.";
  if (auto r = positiveRefusal(kHorizonBox, e.horizonYears, horizonNotPositive)) return r;
  const char* yieldNotPositive = "Please choose a positive value for the dividend yield.";
  if (auto r = positiveRefusal(kYieldBox, e.yieldPercent, yieldNotPositive)) return r;
  if (auto r = refuseNotFinite(kDividendGrowthBox, e.dividendGrowthPercent)) return r;
  if (auto r = refuseNotFinite(kBenchmarkGrowthBox, e.benchmarkGrowthPercent)) return r;
  const char* ratioNotPositive = "Please choose a positive value for the current price/earnings ratio.";
  if (auto r = positiveRefusal(kCurrentRatioBox, e.currentRatio, ratioNotPositive)) return r;
  if (auto r = refuseNotFinite(kEndRatioBox, e.endRatio)) return r;
  if (e.endRatio < 0) return Refusal{kEndRatioBox, "The end-of-horizon price/earnings ratio cannot be negative."};
  return std::nullopt;
}

// The valuation with its last rate remembered.
using LastValuation = LastValue<PeValuation>;

// V(r) - 100, taken as 0 within the tolerance: the search ends on the first
// rate whose value is close enough.
double valueGap(const LastValuation& valueAt, double r) {
  const double gap = static_cast<double>(valueAt(r).value - kIndex);
  return std::abs(gap) <= kIndexTolerance ? 0 : gap;
}

// The Newton step from r; a step to -1 or below goes half-way there instead.
double newtonStep(const LastValuation& valueAt, double r) {
  const IndexValue iv = valueAt(r);
  const double next = static_cast<double>(r + (kIndex - iv.value) / iv.slope);
  return next <= -1 ? r + (-1 - r) / 2 : next;
}

// A rate and its ln(1 + r), the scale its peak is bisected in.
struct RateAndLog {
  double rate, log;
  bool operator==(const RateAndLog&) const = default;
};

// The rate of the one peak of a value that rises from lo and falls to hi:
// the sign of its slope bisected over ln(1 + r), down to neighbouring doubles.
double peakRate(const LastValuation& f, double lo, double hi) {
  const auto overLog = [lo, hi](const RateAndLog& a, const RateAndLog& b) -> std::optional<RateAndLog> {
    const double mid = std::expm1(a.log + (b.log - a.log) / 2);
    if (!(lo < mid && mid < hi)) return std::nullopt;
    return RateAndLog{mid, std::log1p(mid)};
  };
  const auto rising = [&f](const RateAndLog& x) { return f(x.rate).slope > 0; };
  return bisect(RateAndLog{lo, std::log1p(lo)}, RateAndLog{hi, std::log1p(hi)}, overLog, rising, kLogBisections)
      .last.rate;
}

// What the search for the return found.
struct ReturnFound {
  std::optional<double> rate;
  // The value is still above 100 at the largest rate the screen shows: the
  // return lies beyond it.
  bool aboveShown = false;
  // Nothing was found because a sign near -100% could not be told
  // (signNearMinusOne).
  bool undecided = false;
};

// The return: Newton's method from 10% inside a bracket [lo, hi] where the
// value falls through 100, bisecting where a step leaves it.
ReturnFound implicitReturn(const PriceEarningsEntries& e, SignedLog end) {
  const LastValuation f{PeValuation(e, end)};
  const auto below = [&f](double r) { return valueGap(f, r) < 0; };
  bool aboveShown = false, undecided = false;
  const auto bracket = [&]() -> Bracketing {
    // Far enough up, every flow is discounted below 100: every flow comes
    // after today, so the value falls to 0 as the rate grows without end.
    const double hi = std::min(
        widenUntil([&f](double r) { return valueGap(f, r) <= 0; }, 1, kLargestShownRate), kLargestShownRate);
    const double fhi = valueGap(f, hi);
    if (fhi == 0) return {.root = hi};
    if (!(fhi < 0)) {
      // Above 100 at the largest rate shown, decided exactly: the rate that
      // brings it down to 100 lies beyond.
      aboveShown = fhi > 0 && signAboveIndex(e, hi) == 1;
      return {};
    }
    // Close enough to -1 the value exceeds 100 when the latest flows are
    // positive.
    for (double distance : kLowEnds) {
      const double r = -1 + distance;
      const double flo = valueGap(f, r);
      if (flo == 0) return {.root = r};
      if (flo > 0) return {.brackets = {{r, hi}}, .start = kFirstRate};
    }
    // Below the least double rate the root itself when the value falls short
    // of 100 there but rises past every number as r falls to -1.
    const double least = std::nextafter(-1.0, 0.0);
    if (!(valueGap(f, least) < 0)) return {};
    const std::optional<int> nearMinusOne = signNearMinusOne(e);
    if (!nearMinusOne) {
      undecided = true;
      return {};
    }
    if (*nearMinusOne > 0) return {.root = least};
    // The value falls below every number as r falls to -1 and, a year's
    // dividend d / (1 + r) leading, to 0 from above as r grows. Times
    // (1 + r - gd)(1 + r)^W it is a sum of four powers of 1 + r, so no
    // level is met at more than three rates: the value has one peak, and
    // meets 100 on each side of it or nowhere.
    // Past the peak the slope is 0 or less, and further up the value
    // falls below 100 again (hi, where it first does, may lie before it).
    const double pastPeak = widenUntil([&f](double r) { return !(f(r).slope > 0); }, hi, kHighestSearchedRate);
    const double peak = peakRate(f, least, pastPeak);
    const double top = valueGap(f, peak);
    if (top == 0) return {.root = peak};
    if (!(top > 0)) return {};
    const double past = widenUntil(below, pastPeak, kHighestSearchedRate);
    if (!below(past)) return {};
    return {.brackets = {{least, peak}, {peak, past}}, .start = kFirstRate};
  };

  // Newton's steps only inside a bracket; the root nearest the first rate,
  // the lower on a tie.
  const BracketedSearch s{.value = [&f](double r) { return valueGap(f, r); },
                          .next = [&f](double r) { return newtonStep(f, r); }};
  const RootSolved root =
      solveRoot(s, kFirstRate, bracket,
                {.ownSteps = 0,
                 .keepBracketed = [&f](double r) { return std::isfinite(static_cast<double>(f(r).value)); },
                 .bracketed = {.maxSteps = kMaxSteps, .maxOwnRun = kMaxNewtonRun}});
  if (!root.found) return {.rate = std::nullopt, .aboveShown = aboveShown, .undecided = undecided};
  return {.rate = root.x};
}

}  // namespace

PriceEarningsEntries priceEarningsEntries(const MainWindow& w) {
  return {.horizonYears = w.gBoxVal(kHorizonBox),
          .yieldPercent = w.gBoxVal(kYieldBox),
          .dividendGrowthPercent = w.gBoxVal(kDividendGrowthBox),
          .benchmarkGrowthPercent = w.gBoxVal(kBenchmarkGrowthBox),
          .currentRatio = w.gBoxVal(kCurrentRatioBox),
          .endRatio = w.gBoxVal(kEndRatioBox)};
}

Outcome<PriceEarningsReturn> priceEarningsReturn(const PriceEarningsEntries& e) {
  if (std::optional<Refusal> refusal = checkEntries(e)) return *refusal;

  const double horizon = e.horizonYears;
  const bool fractional = horizon > std::floor(horizon);
  // The last dividend of a fractional horizon grows for H - 1 years: a
  // negative factor has no such power, and none below one year at -100%.
  const double growth = e.dividendGrowthPercent;
  if (fractional && (growth < -100 || (growth == -100 && horizon < 1))) return Refusal{kHorizonBox, kWholeYears};
  const std::optional<SignedLog> end = endPrice(e);
  if (!end) return Refusal{kHorizonBox, kWholeYears};
  const double shownEnd = static_cast<double>(fromSignedLog(*end));
  if (!std::isfinite(shownEnd)) return Refusal{kHorizonBox, kEndTooLarge};

  const ReturnFound r = implicitReturn(e, *end);
  if (r.undecided) return Refusal{kHorizonBox, "The rate of return could not be found for these values."};
  if (r.aboveShown || (r.rate && !std::isfinite(100 * *r.rate))) {
    return Refusal{kHorizonBox, "The rate of return is too large to show."};
  }
  if (!r.rate) return Refusal{kHorizonBox, "No rate of return makes these cash flows worth the current price."};
  return PriceEarningsReturn{.horizonYears = horizon,
                             .currentPrice = kIndex,
                             .endPrice = shownEnd,
                             .returnPercent = 100 * *r.rate};
}
