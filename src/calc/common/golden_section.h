#pragma once
// Golden-section search for the top of a function that rises to a single
// peak and falls after it. Two calculators use it to find where a price or a
// worth comes closest to a target from below: a rate above the peak's value
// splits the two rates that give the target.

#include <functional>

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
