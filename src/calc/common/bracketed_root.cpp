/*
 * Carries out the searches the header declares. ownIteration runs the calculator's own steps
 * alone. searchBracket checks a bracket's two ends, then gives sidedSearch a look that narrows the
 * bracket by the sign of value(x) and a settle test that is the calculator's own. solveRoot runs
 * the own iteration first and, only when it gives up, each bracket in turn, with one step budget
 * shared by all of them. The remaining helpers keep no state between calls.
 */
#include "calc/common/bracketed_root.h"

#include <algorithm>
#include <cmath>

namespace {

BracketedRoot ownIteration(const BracketedSearch& s, double start, int maxSteps) {
  BracketedRoot r;
  if (!s.value || !s.next) return r;
  const auto inDomain = [&s](double x) { return std::isfinite(x) && s.domain.contains(x); };
  double x = start;
  while (inDomain(x) && r.steps < maxSteps) {
    ++r.steps;
    const double fx = s.value(x);
    if (!std::isfinite(fx)) break;
    // An exact zero or an accepted value ends the search at x itself, before any step; this
    // valuation still counts as a step.
    if (fx == 0 || (s.accepted && s.accepted(x, fx))) return {true, x, r.steps};
    const double nx = s.next(x);
    if (!inDomain(nx)) break;
    // The settle test ends the search at the new iterate nx, not at x.
    if (s.settled && s.settled(x, nx)) return {true, nx, r.steps};
    x = nx;
  }
  return r;
}

BracketedRoot searchBracket(const BracketedSearch& s, Interval bracket, double start, const BracketRules& rules) {
  const double lo = bracket.lo, hi = bracket.hi;
  // !(lo < hi) also turns away a NaN end.
  if (!(lo < hi) || !std::isfinite(lo) || !std::isfinite(hi) || !s.value) return {};
  const double flo = s.value(lo);
  const double fhi = s.value(hi);
  if (std::isnan(flo) || std::isnan(fhi)) return {};
  if (flo == 0 || (s.accepted && s.accepted(lo, flo))) return {true, lo, 0};
  if (fhi == 0 || (s.accepted && s.accepted(hi, fhi))) return {true, hi, 0};
  // Both NaN and zero have already returned, so equal signs here mean no sign change: not found.
  if (signOf(flo) == signOf(fhi)) return {};
  double fLo = flo, fHi = fhi;  // the values at the bracket's ends
  const auto look = [&](double x, SidedBracket& b) -> std::optional<BracketedRoot> {
    const double fx = s.value(x);
    if (fx == 0) return BracketedRoot{true, x};
    if (std::isnan(fx)) return BracketedRoot{};
    if (s.accepted && s.accepted(x, fx)) return BracketedRoot{true, x};
    (signOf(fx) == b.loSide ? fLo : fHi) = fx;
    b.narrow(x, signOf(fx));
    const double mid = b.mid();
    // When the midpoint cannot fall strictly inside the bracket, lo and hi are neighbouring
    // doubles.
    if (b.lo < mid && mid < b.hi) return std::nullopt;
    // Two neighbouring doubles: the root lies between them.
    const bool lower = rules.upperOnTie ? std::abs(fLo) < std::abs(fHi) : std::abs(fLo) <= std::abs(fHi);
    return BracketedRoot{true, lower ? b.lo : b.hi};
  };
  const auto settled = [&s](double x, double to, bool, SidedBracket&) -> std::optional<BracketedRoot> {
    if (s.settled && s.settled(x, to)) return BracketedRoot{true, to};
    return std::nullopt;
  };
  const auto next = [&s](double x) { return s.next ? s.next(x) : std::nan(""); };
  const SidedBracket b{{lo, hi}, signOf(flo), signOf(fhi)};
  return sidedSearch(b, b.contains(start) ? start : b.mid(), rules, look, next, settled);
}

}  // namespace

BracketedRoot bracketedRoot(const BracketedSearch& s, double start, const BracketRules& rules) {
  return searchBracket(s, s.bracket, start, rules);
}

RootSolved solveRoot(const BracketedSearch& s, double start, const std::function<Bracketing()>& bracket,
                     const RootSettings& settings) {
  RootSolved r;
  // The own iteration may use no more steps than the total budget.
  const BracketedRoot own = ownIteration(s, start, std::min(settings.ownSteps, settings.totalSteps));
  r.steps = own.steps;
  // When keepOwn refuses a root, the search goes on to bracketing; the steps already taken stay
  // counted.
  if (own.found && (!settings.keepOwn || settings.keepOwn(own.x))) {
    r.found = true;
    r.x = own.x;
    return r;
  }
  if (!bracket) return r;

  const Bracketing b = bracket();
  r.stage = RootStage::Bracketing;
  if (b.root) {
    r.found = true;
    r.x = *b.root;
    return r;
  }
  const BracketedSearch& inside = b.search ? *b.search : s;
  for (const Interval& i : b.brackets) {
    BracketRules rules = settings.bracketed;
    // Each bracket gets whatever is left of the total budget, but never more than its own bound.
    rules.maxSteps = std::min(rules.maxSteps, settings.totalSteps - r.steps);
    const BracketedRoot one = searchBracket(inside, i, i.contains(b.start) ? b.start : b.fallbackStart, rules);
    r.steps += one.steps;
    r.stage = RootStage::Bracketed;
    if (!one.found || (settings.keepBracketed && !settings.keepBracketed(one.x))) continue;
    // The nearer to the start; the later when the start is not a number.
    if (!r.found || !(std::abs(r.x - b.start) <= std::abs(one.x - b.start))) {
      r.found = true;
      r.x = one.x;
    }
  }
  return r;
}

double widenUntil(const std::function<bool(double)>& holds, double from, double limit) {
  double x = from;
  while (!holds(x) && x < limit) x = 2 * x + 1;
  return x;
}

std::optional<double> halvingWalk(const std::function<std::optional<int>(double)>& side, double start,
                                  double firstStep, double lastStep) {
  double x = start;
  for (double step = firstStep; step > lastStep; step /= 2) {
    std::optional<int> at = side(x);
    if (!at) return std::nullopt;
    if (*at == 0) break;
    // A side of -1 lies below the root, so the walk moves up until the side changes.
    const bool up = *at < 0;
    while (up ? *at < 0 : *at > 0) {
      x = up ? x + step : x - step;
      if (!(at = side(x))) return std::nullopt;
    }
  }
  return x;
}

double findUpperBracket(const std::function<double(double)>& value, double lo, double step, double limit) {
  const double flo = value(lo);
  // A step that is zero, negative or NaN gives NaN at once.
  if (std::isnan(flo) || !(step > 0)) return std::nan("");
  for (double d = step; lo + d <= limit; d *= 2) {
    const double f = value(lo + d);
    if (std::isnan(f)) continue;
    if (f == 0 || signOf(f) != signOf(flo)) return lo + d;
    // The doubling stops before d overflows; the limit itself is then tested last.
    if (!std::isfinite(d * 2)) break;
  }
  const double f = value(limit);
  if (!std::isnan(f) && (f == 0 || signOf(f) != signOf(flo))) return limit;
  return std::nan("");
}

double lastWholeHolding(const std::function<bool(double)>& holds, double guess, double least, double limit) {
  // `lo` holds, `hi` does not.
  double lo = std::isnan(guess) ? least : std::clamp(std::floor(guess), least, limit), hi = lo;
  if (holds(lo)) {
    for (double step = 1;; step *= 2) {
      if (lo == limit) return limit;
      hi = std::min(lo + step, limit);
      if (!holds(hi)) break;
      lo = hi;
    }
  } else {
    for (double step = 1;; step *= 2) {
      lo = std::max(hi - step, least);
      // Reaching least stops the search, since the test is taken to hold there.
      if (lo == least || holds(lo)) break;
      hi = lo;
    }
  }
  const auto halve = [](double a, double b) -> std::optional<double> {
    // The search stops once lo and hi are neighbouring whole numbers. For example, lo 3 and hi 8
    // split at floor(5.5) = 5.
    if (!(b - a > 1)) return std::nullopt;
    return std::floor(a + (b - a) / 2);
  };
  return bisect(lo, hi, halve, holds).lo;
}

PeakPoint goldenSectionMax(const std::function<double(double)>& value, double a, double b,
                           const std::function<bool(double fx)>& reached, int maxSteps) {
  // g is about 0.618, so c and d start at about 38.2% and 61.8% of the way across [a, b].
  const double g = (std::sqrt(5.0) - 1) / 2;
  const auto at = [&value](double x) { return PeakPoint{x, value(x)}; };
  PeakPoint c = at(b - g * (b - a));
  PeakPoint d = at(a + g * (b - a));
  for (int i = 0;; ++i) {
    if (std::isnan(c.fx) || std::isnan(d.fx)) return {c.x, std::nan("")};
    if (reached(c.fx)) return c;
    if (reached(d.fx)) return d;
    if (i >= maxSteps) return c.fx > d.fx ? c : d;
    // Where c is lower, the peak lies beyond c. The step drops [a, c], the old d becomes c, and
    // only one new point is valued.
    if (c.fx < d.fx) {
      a = c.x;
      c = d;
      d = at(a + g * (b - a));
    } else {
      b = d.x;
      d = c;
      c = at(b - g * (b - a));
    }
  }
}
