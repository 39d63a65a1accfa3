// The extremes of a chart's amounts: computed ones as their cents, typed ones
// as they stand.

#include "calc/common/cents_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CentsRange, ComputedAmountsCountAsTheirCents) {
  struct Case {
    double amount, figure;
  };
  const double kMax = std::numeric_limits<double>::max();
  const Case cases[] = {
      {30000000.000000004, 30000000},  // the double just above 3e7
      {-9999999.000000002, -9999999},  // the double just below -9,999,999
      {2.985, 2.99},                   // 2.98499999999999988... in binary
      {-0.004, 0},
      {7.5e-3, 0.01},
      {1e13 + 0.5, 1e13 + 0.5},  // 15 digits still hold the half
      {1e15 + 0.5, 1e15},
      {1e307, 1e307},  // no count of cents in the doubles: as it is
      {-kMax, -kMax},
  };
  for (const Case& c : cases) EXPECT_EQ(centsFigure(c.amount), c.figure) << c.amount;
}

TEST(CentsRange, TypedStartStandsAndComputedAmountsWidenIt) {
  CentsRange r(-0.004);  // typed: exact as it stands
  EXPECT_EQ(r.lo, -0.004);
  EXPECT_EQ(r.hi, -0.004);
  r.addComputed(30000000.000000004);
  r.addComputed(-0.0049);  // a cent's half and less: 0, above the typed start
  EXPECT_EQ(r.lo, -0.004);
  EXPECT_EQ(r.hi, 30000000);
  r.addComputed(-9999999.000000002);
  EXPECT_EQ(r.lo, -9999999);
}

TEST(CentsRange, AnAmountIsPlottedWithinTheAxis) {
  EXPECT_EQ(withinAxis(100.00000000000001, 0, 100), 100);
  EXPECT_EQ(withinAxis(-4e-13, 0, 100), 0);
  EXPECT_EQ(withinAxis(42.5, 0, 100), 42.5);
  EXPECT_TRUE(std::isnan(withinAxis(std::numeric_limits<double>::quiet_NaN(), 0, 100)));  // left out as before
}

}  // namespace
