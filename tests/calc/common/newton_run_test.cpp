// Newton's own steps in any number type: they end at the first iterate the
// stop rule takes, and give up where an iterate leaves the interval, a value
// or a step is not a finite number, or the step bound runs out.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "calc/common/bracketed_root.h"

namespace {

// x^2 - 2 from 1: the iterates are 3/2, 17/12, 577/408, 665857/470832, with
// x^2 - 2 = 1/4, 1/144, 1/166464 and 1/470832^2 (about 4.5e-12) there.
template <typename Num>
NewtonRun<Num> rootOfTwo(Num tolerance, Num hi, int maxSteps) {
  return {.value = [](Num x) { return x * x - 2; },
          .slope = [](Num x) { return 2 * x; },
          .accepted = [tolerance](Num f) { return std::fabs(f) <= tolerance; },
          .lo = 0,
          .hi = hi,
          .maxSteps = maxSteps};
}

TEST(NewtonRun, EndsAtTheFirstIterateItsStopRuleTakes) {
  struct Case {
    long double tolerance, hi;
    int maxSteps;
    std::optional<long double> root;
  };
  const Case cases[] = {
      {1e-10L, 2, 5, 665857.0L / 470832},  // fifth value taken
      {1e-10L, 2, 4, std::nullopt},        // four steps do not reach it
      {1e-5L, 2, 4, 577.0L / 408},         // a looser rule ends a step sooner
      {1e-10L, 1.45L, 5, std::nullopt},    // 3/2 leaves the interval
      {1e-10L, 1, 5, std::nullopt},        // the start itself lies outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maxSteps << " steps, hi " << static_cast<double>(c.hi));
    const std::optional<long double> x = newtonRun(rootOfTwo(c.tolerance, c.hi, c.maxSteps), 1.0L);
    ASSERT_EQ(x.has_value(), c.root.has_value());
    if (c.root) {
      EXPECT_NEAR(static_cast<double>(*x - *c.root), 0, 1e-18);
    }
  }
  // The same steps on doubles.
  const std::optional<double> x = newtonRun(rootOfTwo(1e-10, 2.0, 5), 1.0);
  ASSERT_TRUE(x.has_value());
  EXPECT_NEAR(*x, 665857.0 / 470832, 1e-15);
}

TEST(NewtonRun, GivesUpWhereAValueOrAStepIsNotANumber) {
  NewtonRun<long double> run = rootOfTwo(1e-10L, 2.0L, 5);
  // An exact root ends the run whatever the stop rule.
  run.accepted = [](long double) { return false; };
  run.value = [](long double x) { return x - 1; };
  EXPECT_EQ(newtonRun(run, 1.0L), 1.0L);
  // A flat slope sends the step to infinity.
  run.value = [](long double) { return 1.0L; };
  run.slope = [](long double) { return 0.0L; };
  EXPECT_FALSE(newtonRun(run, 1.0L).has_value());
  // A value beyond the range.
  run.value = [](long double) { return std::numeric_limits<long double>::infinity(); };
  EXPECT_FALSE(newtonRun(run, 1.0L).has_value());
}

}  // namespace
