/*
 * Narrows [a, b] toward a single peak and reuses one inner point at each step, so each step
 * evaluates the function only once.
 */
#include "calc/common/golden_section.h"

#include <cmath>

PeakPoint goldenSectionMax(const std::function<double(double)>& value, double a, double b,
                           const std::function<bool(double fx)>& reached, int maxSteps) {
  // g is about 0.618, and g squared equals 1 - g, so the inner point that is kept falls exactly
  // where the narrowed interval needs one.
  const double g = (std::sqrt(5.0) - 1) / 2;
  const auto at = [&value](double x) { return PeakPoint{x, value(x)}; };
  PeakPoint c = at(b - g * (b - a));
  PeakPoint d = at(a + g * (b - a));
  for (int i = 0;; ++i) {
    if (std::isnan(c.fx) || std::isnan(d.fx)) return {c.x, std::nan("")};
    if (reached(c.fx)) return c;
    if (reached(d.fx)) return d;
    if (i >= maxSteps) return c.fx > d.fx ? c : d;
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
