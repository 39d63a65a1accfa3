// toCents: amounts rounded to the cent by their decimal value, halves away
// from zero, in agreement with the two-decimal text of the same amount. The
// expected cents are the shortest decimal texts rounded by hand (Python's
// repr and decimal module agree).

#include "render/decimal_round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/number_format.h"

namespace {

TEST(ToCents, RoundsTheDecimalValueHalfAwayFromZero) {
  struct Case {
    double amount, cents;
  };
  const Case cases[] = {
      {2.985, 2.99},       // 2.98499999999999988... in binary
      {1.005, 1.01},       // 1.00499999999999989...
      {2.675, 2.68},       // 2.67499999999999982...
      {0.015, 0.02},       // 0.01499999999999999944...
      {0.125, 0.13},       // exact in binary
      {8.675, 8.68},       // 8.67500000000000071...
      {-2.985, -2.99},     // negative halves go away from zero too
      {-1.005, -1.01},
      {-0.125, -0.13},
      {-0.005, -0.01},
      {2.984, 2.98},
      {-2.986, -2.99},
      {1234567.125, 1234567.13},
      {123456789012.345, 123456789012.35},
      {999999999999.995, 1000000000000.00},  // the carry runs through every digit
      {1e15 + 0.5, 1e15 + 0.5},
      {1e300, 1e300},
      {1.7e306, 1.7e306},
      {-7, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(toCents(c.amount), c.cents);
    if (std::fabs(c.amount) <= 1e12) {
      EXPECT_EQ(formatNumber(toCents(c.amount), 2), formatNumber(c.amount, 2));
    }
  }
}

TEST(ToCents, AmountsBelowHalfACentBecomeAPlainZero) {
  for (const double tiny : {0.004, -0.004, -0.0049999, 1e-300, -0.0}) {
    SCOPED_TRACE(tiny);
    EXPECT_EQ(toCents(tiny), 0.0);
    EXPECT_FALSE(std::signbit(toCents(tiny)));
  }
}

TEST(ToCents, NotANumberAndInfinitiesPassThroughAndTooManyCentsBecomeInfinite) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(toCents(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(toCents(inf), inf);
  EXPECT_EQ(toCents(-inf), -inf);
  // Amounts whose count of cents is beyond the double range.
  EXPECT_EQ(toCents(std::numeric_limits<double>::max()), inf);
  EXPECT_EQ(toCents(-1e307), -inf);
}

}  // namespace
