// The golden-section search for the top of a single peak: where it ends with
// and without an early stop, and that a value that is not a number ends it.

#include "calc/common/bracketed_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

TEST(GoldenSectionMax, FindsThePeakOrTheFirstPointThatReachesTheTarget) {
  const auto never = [](double) { return false; };
  const auto nonNegative = [](double f) { return f >= 0; };
  struct Case {
    const char* what;
    std::function<double(double)> value;
    double a, b;
    std::function<bool(double)> reached;
    double x;          // where the search ends (tests/oracles/golden_section.py)
    double tolerance;  // near a smooth peak the values differ only in x^2: about 1e-8 in x
  };
  // The first two inner points on [0, 5] lie at 5 (1 - g) = 1.90983005625053
  // and 5 g = 3.09016994374947, with g = (sqrt 5 - 1) / 2.
  const Case cases[] = {
      {"parabola", [](double x) { return -(x - 2) * (x - 2); }, 0, 5, never, 2, 1e-7},
      {"x e^-x, top at 1", [](double x) { return x * std::exp(-x); }, 0, 10, never, 1, 1e-7},
      {"sine, top at pi / 2", [](double x) { return std::sin(x); }, 0, 3, never, std::acos(0.0), 1e-7},
      {"rising to the right end", [](double x) { return x; }, 0, 1, never, 1, 1e-12},
      {"first inner point reaches", [](double x) { return 1 - (x - 2) * (x - 2); }, 0, 5, nonNegative,
       1.9098300562505255, 1e-15},
      {"second inner point reaches", [](double x) { return 1 - (x - 4) * (x - 4); }, 0, 5, nonNegative,
       3.0901699437494745, 1e-15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PeakPoint p = goldenSectionMax(c.value, c.a, c.b, c.reached);
    EXPECT_NEAR(p.x, c.x, c.tolerance);
    EXPECT_EQ(p.fx, c.value(p.x));
  }
}

TEST(GoldenSectionMax, EndsAtAValueThatIsNotANumber) {
  int calls = 0;
  const auto undefinedAbove3 = [&calls](double x) {
    ++calls;
    return x > 3 ? std::numeric_limits<double>::quiet_NaN() : -x;
  };
  const PeakPoint p = goldenSectionMax(undefinedAbove3, 0, 5, [](double) { return false; });
  EXPECT_TRUE(std::isnan(p.fx));
  EXPECT_EQ(calls, 2);  // the second inner point, 3.09, already gives none
  // With no steps at all: the higher of the first two inner points.
  const PeakPoint none = goldenSectionMax([](double x) { return -x; }, 0, 5, [](double) { return false; }, 0);
  EXPECT_NEAR(none.x, 1.9098300562505255, 1e-15);
}

}  // namespace
