#include "calc/common/rate_fixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RateFixer, EffectiveAnnualRateBecomesAPerPeriodRate) {
  // (1 + rate / 100)^(1 / m) - 1, worked out to 40 digits from the typed
  // rate. A tiny rate per period keeps its digits: it is never the
  // difference of a power and 1.
  // Reference values: tests/oracles/rate_fixer.py
  struct Case {
    double rate;
    double m;
    double perPeriod;
    double tolerance = 1e-15;
  };
  const Case cases[] = {
      {7.25, 12, 0.005849740952645654091},  // the monthly rate of 7.25% a year
      {8, 1, 0.08},
      {-50, 2, -0.2928932188134524756},
      {5, 4, 0.01227223442903927074},
      {12, 365, 0.0003105377556553767443},
      {-99.999, 12, -0.6168813150442712301, 1e-12},
      {1000, 12, 0.2211885503119937638},
      {0.01, 12, 0.000008332951413289115888},
      {2.43, 99999999, 0.0000000002400945270332866181, 5e-26},
      {3652.63, 99999999, 0.00000003625042122445474632, 8e-24},
      {1, 8760, 0.000001135883162599731987, 3e-22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << "% with " << c.m << " periods");
    EXPECT_NEAR(rateFixer(c.rate, c.m), c.perPeriod, c.tolerance);
  }
  // No rate at all is exactly no rate per period.
  EXPECT_EQ(rateFixer(0, 12), 0.0);
}

}  // namespace
