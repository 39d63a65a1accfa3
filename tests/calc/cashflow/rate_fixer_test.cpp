#include "calc/cashflow/rate_fixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RateFixer, EffectiveAnnualRateBecomesAPerPeriodRate) {
  // (1.0725)^(1/12) - 1, worked out by hand to ten digits.
  EXPECT_NEAR(rateFixer(7.25, 12), 0.005849741, 1e-9);
  EXPECT_EQ(rateFixer(0, 12), 0.0);
  EXPECT_NEAR(rateFixer(8, 1), 0.08, 1e-15);
  EXPECT_NEAR(rateFixer(-50, 2), std::sqrt(0.5) - 1, 1e-15);
}

}  // namespace
