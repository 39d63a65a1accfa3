#include "calc/equity/normal_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Reference values: tests/oracles/options.py (the calculator's own tail, the
// series up to 6.8 and the asymptotic formula above, with c =
// 0.3989422804014327 as written, at 60 digits).

// Relative error allowed: a few units in the last place of a long double,
// and x^2 of them far out, where e^(-x^2/2) carries the rounding of x^2.
long double tolerance(long double x) { return 2e-18L * (10 + x * x); }

TEST(NormalDistribution, UpperTailIsTheDefinitionsExactValue) {
  struct Case {
    long double x, tail;
  };
  const Case cases[] = {
      {1e-9L, 0.499999999601057719599L},
      {0.5L, 0.308537538725986885775L},
      {1L, 0.15865525393145703254L},
      {2L, 0.0227501319481791808101L},
      {3L, 0.00134989803163006695312L},
      {4.5L, 3.39767312470241241209e-6L},
      {6L, 9.86587617389520722229e-10L},
      {6.8L, 5.23092989596711477124e-12L},
      {6.80001L, 5.23064203120517314182e-12L},
      {8L, 6.22098480923617725906e-16L},
      {20L, 2.75362417759540715211e-89L},
      {37L, 5.72557122571451958074e-300L},
      {100L, 1.34417907674614888835e-2174L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    // The tail N(-x) and, by the same definition, 1/2 + the central
    // probability N(x), within the last place of 1/2 (5.4e-20) besides.
    EXPECT_LE(std::fabs(cumulativeNormal(-c.x) - c.tail), tolerance(c.x) * c.tail);
    EXPECT_LE(std::fabs(cumulativeNormal(c.x) - (1 - c.tail)), tolerance(c.x) * c.tail + 1e-19L);
  }
  EXPECT_EQ(cumulativeNormal(0), 0.5L);
  EXPECT_EQ(cumulativeNormal(-std::numeric_limits<long double>::infinity()), 0);
  EXPECT_TRUE(std::isnan(cumulativeNormal(std::nanl(""))));
  // Beyond the long double range the tail is 0 and the distribution 1.
  EXPECT_EQ(cumulativeNormal(-200), 0);
  EXPECT_EQ(cumulativeNormal(200), 1);
}

TEST(NormalDistribution, ProbabilitiesBetweenClosePointsKeepTheirDigits) {
  // Q(a) - Q(b) for points that are binary fractions: as a difference of
  // two tails these would keep none of their digits for the closest pairs.
  struct Case {
    long double a, b, between;
  };
  const Case cases[] = {
      {1.0L, 1.0000000000009094947017729282379150390625L, 2.20071091934217590853e-13L},
      {0.0L, 1.49322178960515020638414327155810747138734631419473283939474e-300L, 5.95709305890186977777e-301L},
      {6.0L, 6.000000000931322574615478515625L, 5.65860684294948845863e-18L},
      {7.0L, 7.000000000116415321826934814453125L, 1.0634306115129270352e-21L},
      {6.75L, 6.875L, 4.29271052416172260078e-12L},
      {0.5L, 2.0L, 0.285787406777807704965L},
      {30.0L, 30.5L, 4.90671263374521629314e-198L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.a));
    // N(b) - N(a) on either side of 0 is the same probability; the width
    // b - a and the point b - (b - a) = a are exact.
    EXPECT_LE(std::fabs(cumulativeBelow(c.b, c.b - c.a) - c.between), tolerance(c.b) * c.between);
    EXPECT_LE(std::fabs(cumulativeBelow(-c.a, c.b - c.a) - c.between), tolerance(c.b) * c.between);
  }
  // Across 0: the two central probabilities.
  EXPECT_LE(std::fabs(cumulativeBelow(2, 3) - (0.5L - 0.15865525393145703254L + 0.5L - 0.0227501319481791808101L)),
            1e-18L);
  EXPECT_EQ(cumulativeBelow(2, 0), 0);
}

}  // namespace
