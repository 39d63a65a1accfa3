#pragma once
// A root search that keeps a calculator's own iteration (usually Newton's
// method with its own stop test) while that iteration behaves, and otherwise
// searches inside a bracket where the function changes sign, falling back on
// bisection where a step leaves it. Several calculators solve for a rate this
// way: their ordinary results are those of their own iteration, and no input
// can make the search run away, leave its domain (a rate at or below -100%,
// say) or run forever. Every search of the calculators runs here: the steps
// and the stop rule are the calculator's, the bracketing, the isolation of a
// root (widening, bisection in the calculator's scale, a walk in halving
// stages, the top of a single peak) and the sign decisions are this file's.

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/common/numeric_rules.h"

// The sign of v: 1, -1, or 0 for 0 and NaN.
inline int signOf(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The open interval (lo, hi).
struct Interval {
  double lo = 0, hi = 0;
  bool contains(double x) const { return lo < x && x < hi; }
};

// The function whose root is sought and the calculator's own iteration on it.
struct BracketedSearch {
  // The function. A NaN value ends the search unfound.
  std::function<double(double)> value;
  // The calculator's own next iterate from x (e.g. x - f/f'); NaN or an
  // infinity when it has none. Unset: bisection only.
  std::function<double(double x)> next{};
  // The calculator's own stop test between an iterate and the next one
  // (e.g. |next - x| < 1e-7). Unset: only an exact zero or a bracket that
  // cannot be split any further ends the search.
  std::function<bool(double x, double next)> settled{};
  // The calculator's own stop test on an iterate and its value (e.g.
  // |f(x)| <= tolerance): the search ends at that iterate itself. Unset: none.
  std::function<bool(double x, double fx)> accepted{};
  // Where the calculator's formulas hold: its own iteration gives up as soon
  // as an iterate leaves this open interval.
  Interval domain{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  // Where the value changes sign: value(lo) and value(hi) of opposite signs
  // (or one of them 0). Only bracketedRoot reads it.
  Interval bracket{};
};

// How a bracketed search mixes the calculator's steps with bisection.
struct BracketRules {
  int maxSteps = kDefaultRootSteps;
  // The most of the calculator's own steps taken in a row while the bracket
  // has not shrunk to half its width since the last time it did; the step
  // after them bisects. 0: no limit.
  int maxOwnRun = 0;
  // Where the bracket closes on two neighbouring doubles whose values lie
  // equally far from 0, true ends at the upper one, false at the lower.
  bool upperOnTie = false;
};

struct BracketedRoot {
  bool found = false;
  double x = 0;
  int steps = 0;
};

// A function's value at the last point asked for, kept: a search asks for
// the value and then for its own step at the same point, and each point is
// valued once.
template <typename F>
class LastValue {
 public:
  explicit LastValue(F f) : f_(std::move(f)) {}
  const auto& operator()(double x) const {
    if (!(x == last_)) {
      value_ = f_(x);
      last_ = x;
    }
    return value_;
  }

 private:
  F f_;
  mutable double last_ = std::nan("");
  mutable std::invoke_result_t<const F&, double> value_{};
};

// Newton's step from x to where a value with this slope meets `target`,
// formed in long double and rounded once. Where the value or the slope lies
// beyond the range of doubles the step is the one those infinities give
// (none, or no move), so that a bracket's halving, not a walk of one step
// per unit of the value's logarithm, brings the search back into range.
inline double newtonStep(double x, long double value, long double slope, long double target) {
  const double v = static_cast<double>(value), s = static_cast<double>(slope);
  if (!std::isfinite(v) || !std::isfinite(s)) return x - (v - static_cast<double>(target)) / s;
  return static_cast<double>(x - (value - target) / slope);
}

// The search inside s.bracket. An end of it that is an exact zero or that
// the stop test accepts is the root, with no step: an end whose value is 0
// exactly but a few units of rounding in the calculator's arithmetic ends
// there either way. Else sidedSearch (below) from `start` (the midpoint
// when it lies outside the open bracket), the side at x that of value(x):
// it ends at an iterate that `accepted` or the stop test takes, at an exact
// zero, or where the bracket can no longer be split (the end with the
// smaller |value|). Not found: the bracket has no sign change, a value on
// the way is NaN, or the step bound ran out.
BracketedRoot bracketedRoot(const BracketedSearch& s, double start, const BracketRules& rules = {});

// A bracket around a root: its ends and the sides of the root they lie on
// (1 and -1, either way round).
struct SidedBracket : Interval {
  int loSide = 0, hiSide = 0;
  // Moves the end on `side` to x where x lies inside (side 0: neither).
  void narrow(double x, int side) {
    if (side != 0 && contains(x)) (side == loSide ? lo : hi) = x;
  }
  double mid() const { return lo + (hi - lo) / 2; }
};

// A search inside bracket b where the calculator may leave the side at a
// point open (it cannot tell it there). Its own parts may each end the
// search with a result (found or not) and narrow b:
// - look(x, b) narrows b by x's side (where that is open, by sides it looks
//   at beside x), and ends the search where it finds the root or where b is
//   narrow enough for the calculator;
// - next(x) is its next iterate from the x looked at last (NaN: none);
// - settled(x, to, own, b) is its settle test on a move from x to `to`, its
//   own step (`own`) or the bisection's.
// From `start`, each step looks at x, then moves to the next iterate where
// that lies inside b (and rules.maxOwnRun allows another) and the settle
// test neither ends the search nor moves b past it, else to b's midpoint.
// Not found: a part ended it so, or rules.maxSteps ran out.
template <typename Look, typename Next, typename Settled>
BracketedRoot sidedSearch(SidedBracket b, double start, const BracketRules& rules, const Look& look, const Next& next,
                          const Settled& settled) {
  double x = start;
  double halvedAt = b.hi - b.lo;  // the bracket's width when it last halved
  int run = 0;                    // the calculator's own steps since then
  for (int steps = 0; steps < rules.maxSteps;) {
    ++steps;
    std::optional<BracketedRoot> end = look(x, b);
    if (!end && b.hi - b.lo <= halvedAt / 2) {
      halvedAt = b.hi - b.lo;
      run = 0;
    }
    const double to = !end && (rules.maxOwnRun <= 0 || run < rules.maxOwnRun) ? next(x) : std::nan("");
    if (b.contains(to)) end = settled(x, to, true, b);
    if (!end && b.contains(to)) {
      ++run;
      x = to;
      continue;
    }
    if (!end) {
      run = 0;
      const double mid = b.mid();
      end = settled(x, mid, false, b);
      x = mid;
    }
    if (end) {
      end->steps = steps;
      return *end;
    }
  }
  return {false, 0, std::max(rules.maxSteps, 0)};
}

// What a calculator finds when it brackets its root, once its own iteration
// has given up.
struct Bracketing {
  // Searched in turn; none: no root (unless `root` is set). Where there are
  // several, the root found nearest `start` is the result, the earlier on a
  // tie, the later when `start` is not a number.
  std::vector<Interval> brackets{};
  // A root met on the way (an end of the range that already fits, say): the
  // search ends there.
  std::optional<double> root{};
  // Where each bracketed search starts; `fallbackStart` where `start` lies
  // outside a bracket, and the bracket's midpoint where that does too.
  double start = std::nan("");
  double fallbackStart = std::nan("");
  // The function to search in the brackets when it is not the one of the own
  // iteration (the same root in another variable). Unset: the same.
  const BracketedSearch* search = nullptr;
};

struct RootSettings {
  // Steps of the own iteration; 0: the brackets alone.
  int ownSteps = kDefaultRootSteps;
  // A root of the own iteration is kept only where this holds; elsewhere the
  // calculator brackets. Unset: every root is kept.
  std::function<bool(double x)> keepOwn{};
  // A root of a bracketed search counts only where this holds. Unset: every
  // root counts.
  std::function<bool(double x)> keepBracketed{};
  // Each bracketed search; its step bound applies to each.
  BracketRules bracketed{};
  // Steps of all the searches together.
  int totalSteps = INT_MAX;
};

// Which step of solveRoot ended it.
enum class RootStage { Own, Bracketing, Bracketed };

struct RootSolved {
  bool found = false;
  double x = 0;
  int steps = 0;  // of all the searches
  RootStage stage = RootStage::Own;
};

// The one root search of a calculator: its own iteration over `s` from
// `start` (each step evaluates the function at x, ending there when
// `accepted` says so or at an exact zero, takes the calculator's next
// iterate, and ends at it when `settled` says so; it gives up as soon as an
// iterate leaves s.domain, a value or an iterate is not a finite number, or
// ownSteps steps have not settled); only where that gives up (or finds a root `keepOwn` refuses) does
// `bracket` run, and a bracketed search then runs in each bracket it gives.
// Not found: the own iteration gave up and the bracketing gave no root and
// no bracket (stage Bracketing), or no bracketed search found one (stage
// Bracketed). Without a `bracket`, the own iteration alone.
RootSolved solveRoot(const BracketedSearch& s, double start, const std::function<Bracketing()>& bracket,
                     const RootSettings& settings = {});

// The first of from, 2 from + 1, 4 from + 3, ... at which `holds` is true,
// or the first of them at or above `limit` where none below it is. It ends
// on the last point it tested.
double widenUntil(const std::function<bool(double)>& holds, double from, double limit);

// The two ends of a bisection and the point it tried last.
template <typename T>
struct Bisected {
  T lo, hi, last;
};

// Bisection of a test taken to hold at `lo` and to fail at `hi` (neither is
// tested): each step tests split(lo, hi), the calculator's own point between
// them (a midpoint in whatever scale it bisects), and moves the end on its
// side there. It ends where `split` gives none, where the point repeats the
// last one tried (the test, a function of the point, would keep the bracket
// as it is from then on), or after `maxSteps` points. `last` is `lo` where
// it tried none.
template <typename T, typename Split, typename Holds>
Bisected<T> bisect(T lo, T hi, const Split& split, const Holds& holds, int maxSteps = INT_MAX) {
  Bisected<T> b{lo, hi, lo};
  for (int step = 0; step < maxSteps; ++step) {
    const std::optional<T> mid = split(b.lo, b.hi);
    if (!mid || (step > 0 && *mid == b.last)) break;
    b.last = *mid;
    (holds(*mid) ? b.lo : b.hi) = *mid;
  }
  return b;
}

// A walk from `start` in stages of `firstStep`, half of it, ... while the
// step exceeds `lastStep`: each stage takes the side of the point it starts
// at (below the root: -1, above it: 1, on it: 0) and moves that way, up
// from below and down from above, until the side changes. It ends on a point
// whose side is 0, or where the last stage ends; none where `side` gives
// none.
std::optional<double> halvingWalk(const std::function<std::optional<int>(double)>& side, double start,
                                  double firstStep, double lastStep);

// Widens [lo, hi] upward until value(hi) has the sign opposite to value(lo):
// hi takes the values lo + step, lo + 2 step, lo + 4 step, ... up to `limit`.
// Returns the upper end found, or NaN when none up to `limit` changes sign.
double findUpperBracket(const std::function<double(double)>& value, double lo, double step, double limit);

// The last whole number n in [least, limit] at which `holds` is true, for a
// test that holds up to some whole number and fails beyond it (so that it
// holds at `least`): from `guess`, in steps that double away from it until
// the test changes, then by halving. `limit` when the test holds there. Its
// cost grows with the log of how far `guess` is off, not with the count.
double lastWholeHolding(const std::function<bool(double)>& holds, double guess, double least, double limit);

// Golden-section search for the top of a function that rises to a single
// peak and falls after it. Two calculators use it to find where a price or a
// worth comes closest to a target from below: a rate above the peak's value
// splits the two rates that give the target.
struct PeakPoint {
  double x = 0;
  double fx = 0;  // the value at x; NaN when a value on the way was not a number
};

// Searches [a, b] with two inner points, at the golden ratio's share of the
// interval from either end; each step drops the part beyond the lower one and
// evaluates one new point. Before every step, and after the last, the search
// ends at the first inner point whose value `reached` accepts (the one nearer
// a first); after `maxSteps` steps it ends at the higher of the two. A value
// that is NaN ends it at once with fx NaN. 200 steps shrink any interval of
// doubles below the spacing of doubles.
PeakPoint goldenSectionMax(const std::function<double(double)>& value, double a, double b,
                           const std::function<bool(double fx)>& reached, int maxSteps = 200);

// Newton's method in any number type Num, a calculator's own steps where
// they behave: from `start`, each step values the function at x, ends there
// where the calculator's stop rule `accepted` takes the value (or it is
// exactly 0), and moves to x - value / slope. Nothing when an iterate leaves
// the open interval (lo, hi), a value or an iterate is not a finite number,
// or `maxSteps` steps pass: the calculator then brackets the root.
template <typename Num>
struct NewtonRun {
  std::function<Num(Num)> value;
  std::function<Num(Num)> slope;
  std::function<bool(Num fx)> accepted;
  Num lo = 0, hi = 0;
  int maxSteps = kDefaultRootSteps;
};

template <typename Num>
std::optional<Num> newtonRun(const NewtonRun<Num>& run, Num start) {
  Num x = start;
  for (int step = 0; step < run.maxSteps && run.lo < x && x < run.hi; ++step) {
    const Num fx = run.value(x);
    if (!std::isfinite(fx)) break;
    if (fx == 0 || run.accepted(fx)) return x;
    x = x - fx / run.slope(x);
    if (!std::isfinite(x)) break;
  }
  return std::nullopt;
}
