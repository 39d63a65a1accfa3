#include "calc/bonds/bond_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/bonds/bond_yield.h"
#include "core/typed_value.h"

namespace {

// The price and the duration in years of a bond's typed payments at the
// periodic rate y as the double holds it (a solved yield), and the price.
double bondPrice(const BondTerms& b, double y) { return ::bondPrice(typedPayments(b), y); }
double bondDuration(const BondTerms& b, double y, double price) {
  const long double x = std::log1p(static_cast<long double>(y));
  return static_cast<double>(
      ::bondDuration(typedPayments(b), static_cast<long double>(b.perYear), x, typedValue(price)));
}

TEST(BondMath, PriceMatchesTheStandardSumAndStaysFiniteInRange) {
  struct Case {
    BondTerms b;
    double y, price;
  };
  // Reference prices: explicit sums of discounted coupons in exact arithmetic.
  // Reference values: tests/oracles/bonds.py
  const Case cases[] = {
      {{2, 20, 50, 1000}, 0.07125, 777.0478654029},  // 14.25% a year, semi-annual
      {{2, 20, 50, 1000}, 0.0, 2000.0},
      {{2, 20, 50, 1000}, 1e-12, 1999.9999999695},
      {{4, 8, 25, 1000}, -0.005, 1245.4912525125},
      {{2, 20, 0, 1000}, -0.2056717652757185, 100000.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(bondPrice(c.b, c.y), c.price, 1e-11 * c.price) << c.y;
  }
  EXPECT_EQ(bondPrice({2, 20, 50, 1000}, 0.0), 2000.0);  // exact at 0
  EXPECT_TRUE(std::isnan(bondPrice({2, 20, 50, 1000}, -1.0)));

  // A million coupons at +-50% a period: no NaN, and the sign of the true value.
  const BondTerms longBond{1, 1000000, 10, 100};
  EXPECT_NEAR(bondPrice(longBond, 0.5), 20.0, 1e-12);
  EXPECT_EQ(bondPrice(longBond, -0.5), INFINITY);
  EXPECT_EQ(bondPrice(BondTerms{1, 1000000, -10, 1}, -0.5), -INFINITY);
}

// The start value, durations and yield below: tests/oracles/bonds.py
TEST(BondMath, StartValueAndItsGuards) {
  EXPECT_NEAR(yieldStartValue({2, 20, 50, 1000}, 986.75), 0.0506669183339625, 1e-15);
  EXPECT_TRUE(std::isnan(yieldStartValue({2, 10, 10, 1000}, 1200)));  // start value exactly 0
  EXPECT_TRUE(std::isnan(yieldStartValue({1, 5, 100, -50}, 50)));     // divisor 0.5 P + 0.5 F = 0
  EXPECT_TRUE(std::isnan(yieldStartValue({1, 1, -500, 100}, 10)));    // start at or below -1
}

TEST(BondMath, DurationIsTheWeightedMeanTimeInYears) {
  EXPECT_NEAR(bondDuration({2, 20, 50, 1000}, 0.07125, 777.05), 6.04412537023, 1e-9);
  EXPECT_NEAR(bondDuration({2, 20, 50, 1000}, 0.0, 2000), 7.625, 1e-12);
  EXPECT_NEAR(bondDuration({2, 20, 0, 1000}, 0.0352649238, 500), 10.0, 1e-6);
  EXPECT_FALSE(std::isfinite(bondDuration({1, 10, 1e300, 0}, -0.5, 1e-10)));
}

TEST(BondYield, SearchIsBoundedAndReportsWhatItFound) {
  const BondTerms b{2, 20, 50, 1000};
  const YieldSearch found = solveBondYield(b, 986.75);
  ASSERT_EQ(found.outcome, YieldOutcome::Found);
  EXPECT_NEAR(200 * found.y, 10.2145815926213, 1e-6);
  EXPECT_LT(found.steps, 10);  // Newton from the start value settles quickly
  EXPECT_EQ(solveBondYield(b, 986.75, 1).outcome, YieldOutcome::NotSettled);
  EXPECT_EQ(solveBondYield({1, 10, -100, 50}, 10).outcome, YieldOutcome::NoYield);
  EXPECT_EQ(solveBondYield({1, 1, 0, 1000}, 1e-305).outcome, YieldOutcome::TooLarge);
  EXPECT_EQ(solveBondYield({1, 1, 0, 0.001}, 1e14).outcome, YieldOutcome::NearMinus100);
  // Just inside the range: 1 + y = 1e-15, y stays above -1.
  const YieldSearch nearMinus100 = solveBondYield({1, 1, 0, 0.001}, 1e12);
  ASSERT_EQ(nearMinus100.outcome, YieldOutcome::Found);
  EXPECT_GT(nearMinus100.y, -1.0);
  EXPECT_NEAR(1 + nearMinus100.y, 1e-15, 2e-16);  // doubles next to -1 are 1.1e-16 apart
}

// The sum n C + F - P cancels to 0 or to its last digits here; the binary
// values of the terms would leave up to 1e-16 of the largest behind.
// Reference values: tests/oracles/bonds.py
TEST(BondMath, UndiscountedPaymentsLessThePriceAreExact) {
  struct Case {
    const char* what;
    BondTerms b;
    double price;
    long double excess;
  };
  const Case cases[] = {
      {"4 x 1904.45 against 7617.8", {1, 4, 1904.45, 0}, 7617.8, 0L},
      {"99,999,999 x 0.37 + 0.01 against 36,999,999.64", {1, 99999999, 0.37, 0.01}, 36999999.64, 0L},
      {"a maturation value beside 10^217", {1, 12, 6.4e216, 28673.56}, 7.68e217, 2.867356e4L},
      {"10^-300 beside 10^300", {1, 1, 1e300, 1e-300}, 1e300, 1e-300L},
      {"3 x 0.1 against 0.3", {1, 3, 0.1, 0}, 0.3, 0L},
      {"43 x 2207 against 94901", {1, 43, 2207, 0}, 94901, 0L},
      {"99,999,999 x 123456.7 less 1e-7", {1, 99999999, 123456.7, 0}, 1e-7, 1.23456698765432999999e13L},
      {"the smallest doubles", {1, 3, 5e-324, 0}, 1.5e-323, 0L},
      {"a cent above the payments", {1, 20, 50, 1000}, 2000.01, -1e-2L},
      {"a negative coupon", {1, 99999999, -2.5, 0}, 0, -2.499999975e8L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const long double excess = undiscountedExcess(c.b, c.price);
    if (c.excess == 0) {
      EXPECT_EQ(excess, 0.0L);
    } else {
      EXPECT_LE(std::fabs(excess - c.excess), 4e-19L * std::fabs(c.excess)) << static_cast<double>(excess);
    }
  }
}

}  // namespace
