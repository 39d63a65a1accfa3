#include "render/axis_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The counting loop the direct computation replaces: one interval at a time,
// doubling the step after every pass until at most 8 intervals reach the
// maximum. The step is at least 1, as in majorMarksFor.
MajorMarks steppingLoop(double minValue, double maxValue, double startStep) {
  Int64 step = std::max<Int64>(1, static_cast<Int64>(startStep));
  Int64 count = 10;
  Int64 top = 0;
  while (count > 8) {
    count = 0;
    top = static_cast<Int64>(minValue);
    while (maxValue > static_cast<double>(top)) {
      top += step;
      ++count;
    }
    step *= 2;
  }
  return {count, static_cast<double>(top)};
}

struct ScaleCase {
  double minValue, maxValue, startStep;
  Int64 count;
  double top;
};

}  // namespace

TEST(MajorMarksFor, WorkedRangesGiveAtMostEightIntervals) {
  const std::vector<ScaleCase> cases = {
      {0, 30, 5, 6, 30},       {0, 40, 5, 8, 40},      {0, 47, 5, 5, 50},  {0, 1000, 1, 8, 1024},
      {-150, 80, 5, 6, 90},    {-3.7, 12.2, 1, 8, 13}, {65, 95.3, 5, 7, 100},
      // A maximum at or below the truncated minimum: no intervals.
      {5, 5, 1, 0, 5},         {9, 3, 1, 0, 9},        {-0.5, -0.2, 1, 0, 0},
      // Steps below 1 (or NaN) count as 1: 30 needs 30, 15, then 8 intervals of 4.
      {0, 30, 0.5, 8, 32},     {0, 30, 0, 8, 32},      {0, 30, -7, 8, 32}, {0, 30, kNaN, 8, 32},
      // A wide range within the limit ends quickly with the step 2^47.
      {0, 1e15, 1, 8, 1125899906842624.0},
  };
  for (const ScaleCase& c : cases) {
    const MajorMarks m = majorMarksFor(c.minValue, c.maxValue, c.startStep);
    EXPECT_EQ(m.count, c.count) << c.minValue << " to " << c.maxValue << " step " << c.startStep;
    EXPECT_EQ(m.top, c.top) << c.minValue << " to " << c.maxValue << " step " << c.startStep;
  }
}

TEST(MajorMarksWithScale, AnEmptyRangeGetsOneUnitUpward) {
  struct Case {
    double min, max, step;
    Int64 count;
    double top;
  };
  const Case cases[] = {
      {0, 0, 1, 1, 1},     // every value 0
      {-2, -2, 1, 1, -1},  // every value -2
      {0, 5, 1, 5, 5},     // a range of its own: as majorMarksFor
      {-8.3, -3.3, 1, 5, -3},
  };
  for (const Case& c : cases) {
    const MajorMarks m = majorMarksWithScale(c.min, c.max, c.step);
    EXPECT_EQ(m.count, c.count) << c.min << " " << c.max;
    EXPECT_EQ(m.top, c.top) << c.min << " " << c.max;
  }
}

TEST(MajorMarksFor, NonFiniteRangesGiveNoIntervals) {
  const std::vector<ScaleCase> cases = {
      {0, kInf, 1, 0, kInf},  {-kInf, 10, 1, 0, 10}, {kNaN, 10, 1, 0, 10}, {0, 30, kInf, 0, 30},
  };
  for (const ScaleCase& c : cases) {
    const MajorMarks m = majorMarksFor(c.minValue, c.maxValue, c.startStep);
    EXPECT_EQ(m.count, 0) << c.minValue << " to " << c.maxValue << " step " << c.startStep;
    EXPECT_EQ(m.top, c.top) << c.minValue << " to " << c.maxValue << " step " << c.startStep;
  }
  const MajorMarks nan = majorMarksFor(0, kNaN, 1);
  EXPECT_EQ(nan.count, 0);
  EXPECT_TRUE(std::isnan(nan.top));
}

TEST(MajorMarksFor, RangesBeyondTheWholeNumbersAreCountedTheSameWay) {
  // Worked in exact rational arithmetic: the first step start x 2^k that
  // reaches the maximum in at most 8 intervals.
  const std::vector<ScaleCase> cases = {
      {0, 2e15, 1, 8, 2251799813685248.0},          // step 2^48
      {-1e16, 0, 5, 8, 1258999068426240.0},         // step 5 x 2^48
      {0, 1.2345e20, 1e18, 8, 1.28e20},             // step 1.6e19
      {-3e17, 5e17, 1e16, 5, 5e17},                 // step 1.6e17
      {0, 1e300, 1, 6, 1.0045393192371256e300},     // step 2^993
      {0, 30, 1e300, 1, 1e300},                     // one step of the caller's size
      {-9e307, 9e307, 5, 7, 1.066226866255658e308},  // step 5 x 2^1019, the span no double
      {-1.5e308, 1.5e308, 1, 7, 1.6459629860090528e308},  // step 2^1022
  };
  for (const ScaleCase& c : cases) {
    const MajorMarks m = majorMarksFor(c.minValue, c.maxValue, c.startStep);
    EXPECT_EQ(m.count, c.count) << c.minValue << " to " << c.maxValue << " step " << c.startStep;
    EXPECT_EQ(m.top, c.top) << c.minValue << " to " << c.maxValue << " step " << c.startStep;
  }
}

TEST(MajorMarksFor, DirectCountMatchesTheSteppingLoopOnRandomRanges) {
  std::mt19937_64 rng(20240611);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const auto pick = [&](double lo, double hi) { return lo + (hi - lo) * unit(rng); };
  const double steps[] = {1, 2, 5, 10, 100};
  for (int n = 0; n < 30000; ++n) {
    // Minimum: small, or far from zero so whole numbers are large.
    double minValue = (n % 4 == 3) ? pick(-1e12, 1e12) : pick(-1000, 1000);
    if (n % 2 == 0) minValue = std::trunc(minValue);
    const double startStep = (n % 3 == 0) ? pick(0.2, 60) : steps[n % 5];
    // Maximum: anything from a little below the minimum to a few thousand
    // steps above it, sometimes a whole number or just beside one.
    double maxValue = minValue + pick(-50, 3000) * std::max(1.0, std::trunc(startStep) / 4);
    switch (n % 5) {
      case 1: maxValue = std::round(maxValue); break;
      case 2: maxValue = std::nextafter(std::round(maxValue), kInf); break;
      case 3: maxValue = std::nextafter(std::round(maxValue), -kInf); break;
      default: break;
    }
    const MajorMarks expected = steppingLoop(minValue, maxValue, startStep);
    const MajorMarks actual = majorMarksFor(minValue, maxValue, startStep);
    ASSERT_EQ(actual.count, expected.count) << minValue << " to " << maxValue << " step " << startStep;
    ASSERT_EQ(actual.top, expected.top) << minValue << " to " << maxValue << " step " << startStep;
  }
}
