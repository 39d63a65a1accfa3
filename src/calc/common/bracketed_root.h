#pragma once
// A root search that keeps a calculator's own iteration (usually Newton's
// method with its own stop test) while that iteration behaves, and otherwise
// searches inside a bracket where the function changes sign, falling back on
// bisection where a step leaves it. Several calculators solve for a rate this
// way: their ordinary results are those of their own iteration, and no input
// can make the search run away, leave its domain (a rate at or below -100%,
// say) or run forever.

#include <functional>

struct BracketedSearch {
  // The function whose root is sought. A NaN value ends the search unfound.
  std::function<double(double)> value;
  // The calculator's own next iterate from x (e.g. x - f/f'); NaN or an
  // infinity when it has none. Unset: bisection only.
  std::function<double(double x)> next{};
  // The calculator's own stop test between an iterate and the next one
  // (e.g. |next - x| < 1e-7). Unset: only an exact zero or a bracket that
  // cannot be split any further ends the search.
  std::function<bool(double x, double next)> settled{};
  double lo = 0, hi = 0;  // the bracket: value(lo) and value(hi) of opposite signs (or one of them 0)
  int maxSteps = 400;
  // The calculator's own stop test on an iterate and its value (e.g.
  // |f(x)| <= tolerance): the search ends at that iterate itself. Unset: none.
  std::function<bool(double x, double fx)> accepted{};
  // In bracketedRoot: the most of the calculator's own steps taken in a row
  // while the bracket has not shrunk to half its width since the last time
  // it did; the step after them bisects. 0: no limit.
  int maxOwnRun = 0;
  // In bracketedRoot: where the bracket closes on two neighbouring doubles
  // whose values lie equally far from 0, true ends at the upper one, false
  // at the lower.
  bool upperOnTie = false;
};

struct BracketedRoot {
  bool found = false;
  double x = 0;
  int steps = 0;
};

// The calculator's own iteration alone, before any bracket is sought: from
// `start`, each step evaluates the function at x (ending there when
// `accepted` says so, or at an exact zero), takes the calculator's next
// iterate, and ends at it when `settled` says so. Here s.lo and s.hi bound
// the domain where the calculator's formulas hold, not a sign change: the
// iteration gives up (not found) as soon as an iterate leaves the open
// interval (lo, hi), a value or an iterate is not a finite number, or
// maxSteps steps have not settled. The caller then brackets the root and
// runs bracketedRoot, so the results are the calculator's own wherever its
// iteration settles and stays in its domain.
BracketedRoot ownIteration(const BracketedSearch& s, double start);

// Starts at `start` (the midpoint when it lies outside the open bracket).
// Each step evaluates the function at x (ending there when `accepted` says
// so), narrows the bracket with its sign, and moves to the calculator's next
// iterate when that lies strictly inside the bracket (and `maxOwnRun` allows
// another), else to the bracket's midpoint. The search ends with the
// iterate that the stop test accepts, at an exact zero, or where the bracket
// can no longer be split (the end with the smaller |value|). Not found: the
// bracket has no sign change, a value on the way is NaN, or the step bound
// ran out.
BracketedRoot bracketedRoot(const BracketedSearch& s, double start);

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
