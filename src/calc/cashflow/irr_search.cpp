#include "calc/cashflow/irr_search.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "calc/cashflow/irr_crossings.h"
#include "calc/cashflow/irr_evaluator.h"
#include "calc/common/bracketed_root.h"

namespace {

// The scanned rates: intervals of 0.005 from -0.99 on, the last one ending
// just above 5.0.
constexpr double kScanLow = -0.99;
constexpr double kScanStep = 0.005;
constexpr double kScanEnd = 5.0;
constexpr Int64 kScanPoints = 1200;  // ends of the 1199 intervals
constexpr Int64 kLeastBounded = 8;
// Newton's steps in a row that leave the bracket wider than half of what it
// was before the bracket is bisected: a root of high order draws them on at
// a constant ratio.
constexpr int kNewtonRun = 2;

// Half the settling distance at `rate`.
double halfSettling(double rate) { return kSettledStep / 2 * std::max(1.0, std::abs(rate)); }

// Whether the scan marks the interval between sides a and b of the price
// (0: meeting it): crossed, or met at its end, or met at its start and not
// left below.
bool marked(int a, int b) { return (a > 0 && b <= 0) || (a <= 0 && b >= 0); }

// Whether a root lies within half the settling distance of x, the sides
// beyond bracket b's ends those of its ends: where the sides beside x
// differ, x; where one of them meets the price exactly, that rate; where
// one is left open, nothing more is known of this root (an end not found).
// Where they are alike, the bracket leaves that stretch and the search
// goes on.
std::optional<BracketedRoot> besideRoot(RateEvaluator& e, double x, SidedBracket& b) {
  const double d = halfSettling(x);
  const auto lookAt = [&](double y) {
    return y <= b.lo ? RateLook{b.loSide} : (y >= b.hi ? RateLook{b.hiSide} : e.at(y, false));
  };
  const RateLook below = lookAt(x - d), above = lookAt(x + d);
  if (below.sign * above.sign < 0) return BracketedRoot{true, x};
  if (below.exact) return BracketedRoot{true, x - d};
  if (above.exact) return BracketedRoot{true, x + d};
  if (below.sign == 0 || above.sign == 0) return BracketedRoot{};
  b.narrow(x - d, below.sign);
  b.narrow(x + d, above.sign);
  return std::nullopt;
}

// A rate where the evaluator leaves the side open: a root where the value
// meets the price exactly, else where the sides half the settling distance
// below and above differ (or one of them meets it exactly).
std::optional<double> settledAt(RateEvaluator& e, double x) {
  if (e.at(x, false).exact) return x;
  // No bracket: every side beside x is looked at.
  SidedBracket everywhere{{-HUGE_VAL, HUGE_VAL}};
  const std::optional<BracketedRoot> r = besideRoot(e, x, everywhere);
  return r && r->found ? std::optional(r->x) : std::nullopt;
}

// The root in an interval the scan marked, its ends lo and hi on sides
// `loSide` and `hiSide` of the price. Newton's method from `start` (the
// interval's mid-point), kept inside the bracket of the sides seen, which
// bisects where a step leaves it or too many steps leave it wide; the
// search ends where the bracket (or Newton's last step, with the sides
// beside it) puts the root within the settling distance, or at a rate that
// meets the price.
std::optional<double> rootIn(RateEvaluator& e, double lo, double hi, int loSide, int hiSide, double start) {
  // A mid-point that meets the price exactly (the whole interval does, where
  // the present value equals the price at every rate) is a rate as it is.
  if (e.at(start, false).exact) return start;
  if (loSide == 0) return settledAt(e, lo);
  if (hiSide == 0) return settledAt(e, hi);
  double step = 0;  // Newton's step from the rate looked at last; NaN where its side is open
  const auto look = [&](double x, SidedBracket& b) -> std::optional<BracketedRoot> {
    const RateLook at = e.at(x);
    if (at.exact) return BracketedRoot{true, x};
    step = at.sign != 0 ? at.step : std::nan("");
    if (at.sign != 0) {
      b.narrow(x, at.sign);
    } else if (const std::optional<BracketedRoot> end = besideRoot(e, x, b)) {
      return end;
    }
    if (b.hi - b.lo <= 2 * halfSettling(x)) return BracketedRoot{true, b.mid()};
    return std::nullopt;
  };
  // Newton's method has settled where its step is within the settling
  // distance: the root lies there if the sides beside its rate differ.
  const auto settled = [&](double, double to, bool own, SidedBracket& b) -> std::optional<BracketedRoot> {
    if (!own || !(std::abs(step) <= halfSettling(to))) return std::nullopt;
    return besideRoot(e, to, b);
  };
  const auto next = [&step](double x) { return x + step; };
  const BracketedRoot r =
      sidedSearch({{lo, hi}, loSide, hiSide}, start, {.maxSteps = INT_MAX, .maxOwnRun = kNewtonRun}, look, next, settled);
  if (!r.found) return std::nullopt;
  // At 0% the value is told exactly (every amount counted whole): where it
  // meets the price there, inside this interval, the root settled within
  // the settling distance of 0% is 0% itself.
  if (lo < 0 && 0 < hi && std::abs(r.x) <= kSettledStep && e.at(0, false).exact) return 0.0;
  return r.x;
}

}  // namespace

bool FlowList::add(double amount, double years) {
  if (count >= kRoom) return false;
  ++count;
  items(count) = {amount, years};
  return true;
}

ImplicitRates findImplicitRates(const FlowList& flows, double price) {
  ImplicitRates found;
  if (flows.count == 0) return found;
  RateEvaluator e(flows, price);

  // The ends of the intervals, by repeated addition.
  Array1<double, kScanPoints> rate;
  Int64 points = 0;
  for (double r = kScanLow;; r += kScanStep) {
    ++points;
    rate(points) = r;
    if (!(r < kScanEnd) || points == kScanPoints) break;
  }
  // The side of the price the present value lies on at each. The terms'
  // bounds over a stretch, from their sums at its ends, show where it keeps
  // the side of both ends: every end between has that side too; other
  // stretches are halved. At one rate the side is told by the dates'
  // periods where they have some, else by those sums where they can, else
  // by the evaluator. Stretches of fewer than kLeastBounded intervals are
  // not bounded: where terms that cancel hide the side, bounds over them are
  // as wide as the terms' change, and every end is looked at anyway.
  const std::vector<TypedDate>& terms = e.terms();
  const StretchBounds bounds(terms);
  const PeriodicSide* periodic = e.periodic();
  std::vector<std::optional<StretchBounds::Ends>> ends(static_cast<std::size_t>(points) + 1);
  Array1<int, kScanPoints> side;
  const auto sideAt = [&](Int64 k, bool bounded) {
    std::optional<StretchBounds::Ends>& at = ends[static_cast<std::size_t>(k)];
    if (bounded) at = bounds.at(rate(k), rate(k));
    int s = periodic != nullptr ? periodic->at(rate(k)) : 0;
    for (const int t : {1, -1}) {
      if (s == 0 && at && StretchBounds::keepsSide(*at, *at, t)) s = t;
    }
    side(k) = s != 0 ? s : e.at(rate(k), false).sign;
  };
  const auto scan = [&](const auto& self, Int64 first, Int64 last) -> void {
    if (last - first < 2) return;
    const int s = side(first);
    const std::optional<StretchBounds::Ends>& a = ends[static_cast<std::size_t>(first)];
    const std::optional<StretchBounds::Ends>& b = ends[static_cast<std::size_t>(last)];
    if (s != 0 && s == side(last) && a && b && StretchBounds::keepsSide(*a, *b, s)) {
      for (Int64 k = first + 1; k < last; ++k) side(k) = s;
      return;
    }
    const Int64 middle = first + (last - first) / 2;
    sideAt(middle, last - first >= 2 * kLeastBounded);
    self(self, first, middle);
    self(self, middle, last);
  };
  sideAt(1, true);
  sideAt(points, true);
  scan(scan, 1, points);

  // Where the scan's interval holds more than one crossing, the rates that
  // part them: each part with a change of side is refined from its own
  // mid-point, and a part's end that meets the price is a rate.
  const std::vector<double> parts = crossingParts(e, terms, rate(1), rate(points));
  auto part = parts.begin();
  Array1<double, kMaxStarts> accepted;
  // Rates are kept as found: two crossings within the settling distance of
  // each other (or of 0%) are two rates. What is shown rounds them (a rate
  // that rounds to 0 shows without a minus sign), and the profile's axis
  // takes a rate within the settling distance of 0% as 0%.
  const auto accept = [&](std::optional<double> root) {
    if (!root) return;
    // The same root reached from both sides of a scanned rate that meets
    // the price counts once.
    for (Int64 j = 1; j <= found.count; ++j) {
      if (accepted(j) == *root) return;
    }
    ++found.count;
    accepted(found.count) = *root;
    if (found.count <= kShownRates) found.percent(found.count) = 100 * *root;
  };
  // An interval the parts split: the ends of its parts and their sides;
  // true where it holds more than one crossing, each then refined.
  const auto refinedInParts = [&](Int64 k) {
    std::vector<double> x{rate(k)};
    std::vector<int> s{side(k)};
    for (; part != parts.end() && *part < rate(k + 1); ++part) {
      if (*part <= rate(k)) continue;
      x.push_back(*part);
      s.push_back(e.at(*part, false).sign);
    }
    x.push_back(rate(k + 1));
    s.push_back(side(k + 1));
    Int64 crossings = 0;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) crossings += s[i] * s[i + 1] < 0 || (i > 0 && s[i] == 0) ? 1 : 0;
    if (crossings <= 1) return false;
    for (std::size_t i = 0; i + 1 < x.size() && found.starts < kMaxStarts; ++i) {
      if (i > 0 && s[i] == 0) accept(settledAt(e, x[i]));
      if (s[i] * s[i + 1] >= 0) continue;
      ++found.starts;
      accept(rootIn(e, x[i], x[i + 1], s[i], s[i + 1], x[i] + (x[i + 1] - x[i]) / 2));
    }
    return true;
  };
  for (Int64 k = 1; k < points && found.starts < kMaxStarts; ++k) {
    if (part != parts.end() && *part < rate(k + 1) && refinedInParts(k)) continue;
    if (!marked(side(k), side(k + 1))) continue;
    ++found.starts;
    accept(rootIn(e, rate(k), rate(k + 1), side(k), side(k + 1), rate(k) + kScanStep / 2));
  }
  return found;
}
