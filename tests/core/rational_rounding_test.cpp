#include "core/rational_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/typed_rational.h"

namespace {

constexpr long double kUnit = std::numeric_limits<long double>::epsilon();  // 2^-63

TEST(RationalRounding, RoundsOnceToTheNearestLongDouble) {
  // Division of long doubles is itself correctly rounded.
  EXPECT_EQ(nearestLongDouble(mpq_class(1, 3)), 1.0L / 3);
  EXPECT_EQ(nearestLongDouble(mpq_class(-2, 7)), -2.0L / 7);
  EXPECT_EQ(nearestLongDouble(mpq_class(1, 10)), 0.1L);
  // Halfway between two long doubles: to the even one. 1 + 2^-64 lies
  // halfway between 1 and 1 + 2^-63.
  const mpq_class half = exactRational(kUnit) / 2;
  EXPECT_EQ(nearestLongDouble(1 + half), 1.0L);
  EXPECT_EQ(nearestLongDouble(1 + 3 * half), 1 + 2 * kUnit);
  // A hair above the halfway point goes up.
  EXPECT_EQ(nearestLongDouble(1 + half + mpq_class(1, mpz_class(1) << 200)), 1 + kUnit);
  // Beyond the long double range: infinity with its sign.
  const mpq_class huge = powerOfTen(5000);
  EXPECT_EQ(nearestLongDouble(huge), std::numeric_limits<long double>::infinity());
  EXPECT_EQ(nearestLongDouble(-huge), -std::numeric_limits<long double>::infinity());
  EXPECT_EQ(nearestLongDouble(0), 0.0L);
}

TEST(RationalRounding, ALongDoubleIsItsExactValue) {
  for (const long double x : {0.1L, -1e-4000L, 1e4000L, 3.0L, 1 + kUnit, std::nextafter(1.0L, 2.0L)}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_EQ(nearestLongDouble(exactRational(x)), x);
  }
  EXPECT_EQ(exactRational(0.5L), mpq_class(1, 2));
  EXPECT_NE(exactRational(0.1L), mpq_class(1, 10));
}

TEST(RationalRounding, WholeNumbersBelowAndNearest) {
  struct Case {
    const char* q;
    long floored, rounded;
  };
  const Case cases[] = {{"5/2", 2, 3},   {"-5/2", -3, -3}, {"12/5", 2, 2},   {"-12/5", -3, -2},
                        {"13/5", 2, 3},  {"-13/5", -3, -3}, {"0", 0, 0},     {"7", 7, 7},
                        {"-7", -7, -7},  {"1/3", 0, 0},     {"-1/3", -1, 0}, {"2083912320", 2083912320, 2083912320}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q);
    const mpq_class q(c.q);
    EXPECT_EQ(flooredWhole(q), c.floored);
    EXPECT_EQ(roundedWhole(q), c.rounded);
  }
  // 93,031,800 payments a year for the typed 22.4 years, where the doubles'
  // product falls short of the whole number.
  EXPECT_EQ(flooredWhole(93031800 * typedRational(22.4)), 2083912320);
}

TEST(RationalRounding, SumsOfTypedDecimalsAreExactBeforeTheyAreRounded) {
  EXPECT_EQ(typedSum(100, -99.9999), 0.0001L);
  EXPECT_EQ(typedDifference(2.4300001, 2.43), 1e-7L);
  EXPECT_EQ(typedSum(0.1, 0.2), 0.3L);
  EXPECT_EQ(typedDifference(0.3, 0.1), 0.2L);
  EXPECT_EQ(typedDifference(7.25, 7.25), 0.0L);
  // Where the digits do not overlap the sum is the nearest long double of
  // the exact one: 1e20 + 1e-20.
  EXPECT_EQ(typedSum(1e20, 1e-20), 1e20L);
}

TEST(RationalRounding, TheRestCarriesADifferenceBeyondTheNearestLongDouble) {
  // 0.1 less long doubles around it: the exact differences, to their last
  // digit, where the nearest long double alone would leave its own error.
  const NearestWithRest tenth = nearestWithRest(mpq_class(1, 10));
  EXPECT_EQ(tenth.nearest, 0.1L);
  const long double below = std::nextafter(0.1L, 0.0L), above = std::nextafter(0.1L, 1.0L);
  for (const long double r : {0.1L, below, above, 0.0999L, 0.06L, 0.19L}) {
    SCOPED_TRACE(static_cast<double>(r));
    EXPECT_EQ(differenceFrom(tenth, r), nearestLongDouble(mpq_class(1, 10) - exactRational(r)));
  }
  EXPECT_NE(differenceFrom(tenth, 0.1L), 0.0L);
  // Further apart nothing cancels: within a unit in the last place.
  EXPECT_LE(std::fabs(differenceFrom(tenth, -3.0L) - 3.1L), 4 * kUnit);
  EXPECT_EQ(nearestWithRest(mpq_class(3, 4)).rest, 0.0L);
}

}  // namespace
