// Exact decimal arithmetic on typed numbers: sums that cancel to nothing or
// to their last digit, products, whole numbers, and the nearest long double
// of the result. Each expected value is the exact decimal result of the
// operation on the typed texts, read by the compiler as a long double.

#include "calc/common/exact_decimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

ExactDecimal typed(double x) { return ExactDecimal::typed(x); }

TEST(ExactDecimal, SumsOfTypedNumbersAreExact) {
  struct Case {
    const char* what;
    ExactDecimal sum;
    long double value;
  };
  const Case cases[] = {
      {"0.1 + 0.2 - 0.3", typed(0.1) + typed(0.2) - typed(0.3), 0},
      {"100 - 99.9999, a factor near -100%", typed(100) + typed(-99.9999), 0.0001L},
      {"2.4300001 - 2.43", typed(2.4300001) - typed(2.43), 1e-7L},
      {"1e+99 + 1e-99 - 1e+99", typed(1e99) + typed(1e-99) - typed(1e99), 1e-99L},
      {"3 - 5", typed(3) - typed(5), -2},
      {"9999.9 - 9999.8", typed(9999.9) - typed(9999.8), 0.1L},
      {"the decimal of 5e-324, not its binary value", typed(5e-324), 5e-324L},
      {"-1e+300 + 1e+300", typed(-1e300) + typed(1e300), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.sum.value(), c.value);
    EXPECT_EQ(c.sum.isZero(), c.value == 0);
  }
  EXPECT_EQ(decimalSum(100, -99.9999), 0.0001L);
  EXPECT_EQ(decimalDifference(2.4300001, 2.43), 1e-7L);
}

TEST(ExactDecimal, ProductsAreExact) {
  // 1.0243^2 = 1.04919049; 11 - 12.1 / 1.1 is 0: 12.1 = 11 x 1.1.
  EXPECT_EQ((typed(1.0243) * typed(1.0243)).value(), 1.04919049L);
  EXPECT_TRUE((typed(12.1) - typed(11) * typed(1.1)).isZero());
  EXPECT_EQ((typed(-2.5) * typed(4e-100)).value(), -1e-99L);
  EXPECT_EQ(typed(1.1).scaled(-2).value(), 0.011L);
  // 1000.99^40 has 201 digits: 1.04037415297237962146e120 (Python's decimal,
  // 50 digits).
  ExactDecimal power(1);
  for (int i = 0; i < 40; ++i) power = power * typed(1000.99);
  EXPECT_EQ(power.digitCount(), 201u);
  EXPECT_NEAR(static_cast<double>(power.value() / 1e120L), 1.0403741529723796, 1e-15);
}

TEST(ExactDecimal, WholeNumbers) {
  EXPECT_EQ((typed(9998.5) - typed(0.5)).whole(1000000), 9998);
  EXPECT_EQ((typed(-30) - typed(-29)).whole(1000000), -1);
  EXPECT_EQ(typed(0).whole(10), 0);
  EXPECT_FALSE((typed(1) + typed(1e-99)).whole(1000000));
  EXPECT_FALSE(typed(0.5).whole(10));
  EXPECT_FALSE(typed(1e99).whole(1000000));  // beyond the limit
  EXPECT_FALSE(typed(2000000).whole(1000000));
}

TEST(ExactDecimal, BeyondTheRangeOfALongDouble) {
  ExactDecimal huge = typed(1e300);
  for (int i = 0; i < 20; ++i) huge = huge * typed(1e300);
  EXPECT_EQ(huge.value(), std::numeric_limits<long double>::infinity());
  ExactDecimal tiny = typed(-1e-300);
  for (int i = 0; i < 20; ++i) tiny = tiny * typed(1e-300);
  EXPECT_EQ(tiny.value(), 0.0L);
  EXPECT_EQ(typed(std::numeric_limits<double>::quiet_NaN()).value(), 0.0L);
}

}  // namespace
