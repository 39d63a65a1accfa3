// Exact decimal arithmetic on typed numbers: sums that cancel to nothing or
// to their last digit, products, whole numbers, and the nearest long double
// of the result. Each expected value is the exact decimal result of the
// operation on the typed texts, read by the compiler as a long double.
// Comparisons, and the nearest and the lower whole numbers, are exact: a
// count of payments is decided on them.

#include "calc/common/exact_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

ExactDecimal typed(double x) { return ExactDecimal::typed(x); }
constexpr long long kLimit = 1000000000000000000;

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

// decimalSum of two boxes: exact where the digits overlap, and where they
// lie far apart (nothing cancels) within a rounding or two.
TEST(ExactDecimal, SumsOfTwoBoxes) {
  struct Case {
    double a, b;
    long double sum;
  };
  const Case cases[] = {
      {99999999, -99999998.9999999, 0.0000001L},
      {100, -99.9999999999, 0.0000000001L},
      {123456789012, -123456789011.99, 0.01L},
      {0.1, 0.2, 0.3L},
      {-5, 5, 0},
      {0, -7.25, -7.25L},
      {1e-300, 100, 100},
      {1e300, -1e-300, 1e300L},
      {1234567890123456, 1.234567890123456e-6, 1234567890123456.000001234567890123456L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
    EXPECT_LE(std::abs(decimalSum(c.a, c.b) - c.sum), 2 * std::numeric_limits<long double>::epsilon() * std::abs(c.sum));
    EXPECT_EQ(decimalDifference(c.a, -c.b), decimalSum(c.a, c.b));
  }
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

TEST(ExactDecimal, ALongNumberRoundsByItsLeadingDigitsAndTheRest) {
  // 1 + 2^-64 is the halfway point between 1 and the next long double,
  // 1 + 2^-63; its decimal has 65 digits. A millionth of a millionth of a
  // billionth above it at the 60th decimal, the number rounds up, though
  // its first 45 digits alone would round down.
  ExactDecimal half(1);
  for (int i = 0; i < 64; ++i) half = half * typed(0.5);
  const ExactDecimal above = typed(1) + half + typed(1e-60);
  EXPECT_EQ(above.value(), 1.0L + std::ldexp(1.0L, -63));
  EXPECT_EQ((typed(1) + half + half).value(), 1.0L + std::ldexp(1.0L, -63));
  // 1e+300 + 1e-300 has 601 digits.
  EXPECT_EQ((typed(1e300) + typed(1e-300)).value(), 1e300L);
  EXPECT_EQ((typed(-7e-300) - typed(2e300)).value(), -2e300L);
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

TEST(ExactDecimal, ComparesProductsOfTypedEntriesExactly) {
  // Sums a person checks by hand, where the doubles of the same entries fall
  // on the wrong side: 3 x 0.1 is 0.30000000000000004 in doubles.
  struct Case {
    const char* what;
    ExactDecimal a, b;
    int order;
  };
  const Case cases[] = {
      {"3 payments of 0.1 against 0.3", ExactDecimal(3) * typed(0.1), typed(0.3), 0},
      {"12 payments of 50.004 against 600.048", ExactDecimal(12) * typed(50.004), typed(600.048), 0},
      {"100,000 payments of 1.1 against 110,000", ExactDecimal(100000) * typed(1.1), typed(110000), 0},
      {"14.25% of 500 against 12 payments of 5.9375", typed(14.25) * typed(500),
       (ExactDecimal(12) * typed(5.9375)).scaled(2), 0},
      {"a last digit apart", typed(1234567.891), typed(1234567.892), -1},
      {"ten digits times ten digits", ExactDecimal(9999999999) * typed(9999999999), typed(9.999999998e19), 1},
      {"negative, the larger magnitude below", typed(-2.5), typed(-2.4), -1},
      {"either side of zero", typed(-1e-300), typed(1e-300), -1},
      {"far apart in size", typed(1e300), ExactDecimal(9000000000000000000), 1},
      {"zero", ExactDecimal(0), typed(0.0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(compare(c.a, c.b), c.order);
    EXPECT_EQ(compare(c.b, c.a), -c.order);
    EXPECT_EQ((c.a - c.b).sign(), c.order);
  }
}

TEST(ExactDecimal, PaymentsLessTheAmountCancelExactly) {
  struct Case {
    const char* what;
    ExactDecimal a, b;
    long double difference;
  };
  const Case cases[] = {
      {"1,000.005 - 10 x 100", typed(1000.005), ExactDecimal(10) * typed(100), 0.005L},
      {"360 x 599.55 - 215,838", ExactDecimal(360) * typed(599.55), typed(215838), 0.0L},
      {"60 x 11.70 - 500", ExactDecimal(60) * typed(11.70), typed(500), 202},
      {"9,999,999,999 x 1.0000000001 - 9,999,999,999", ExactDecimal(9999999999) * typed(1.0000000001),
       typed(9999999999), 0.9999999999L},
      {"4.5e20 less 1 x 4.5e20", typed(4.5e20), ExactDecimal(1) * typed(4.5e20), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ((c.a - c.b).value(), c.difference);
  }
}

TEST(ExactDecimal, RoundsAndFloorsToWholeNumbers) {
  struct Case {
    ExactDecimal value;
    long long rounded, floor;
  };
  const Case cases[] = {
      {typed(2.5), 3, 2},
      {typed(-2.5), -3, -3},
      {ExactDecimal(25) * typed(0.1), 3, 2},  // 2.5 exactly
      {typed(0.49999999999999994), 0, 0},
      {typed(0.5), 1, 0},
      {typed(-0.04), 0, -1},
      {typed(-7), -7, -7},
      {typed(-1e-30), 0, -1},
      {ExactDecimal(93031800) * typed(22.4), 2083912320, 2083912320},  // 2,083,912,319.9999998 in doubles
      {ExactDecimal(365) * typed(1.4), 511, 511},
      {ExactDecimal(99999999) * typed(100), 9999999900, 9999999900},
      {ExactDecimal(1000000000) * typed(1.0000000015), 1000000002, 1000000001},
      {typed(1e-30), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value.value()));
    EXPECT_EQ(c.value.roundedWhole().whole(kLimit), c.rounded);
    EXPECT_EQ(c.value.flooredWhole().whole(kLimit), c.floor);
  }
  // Beyond 10^18 the number is its own whole number.
  EXPECT_EQ(compare(typed(4.5e20).roundedWhole(), typed(4.5e20)), 0);
  EXPECT_EQ(compare(typed(-4.5e20).flooredWhole(), typed(-4.5e20)), 0);
}

}  // namespace

TEST(ExactDecimal, InBinaryToTheLimbsAsked) {
  // 0.1 x 10 is 1 to the last of 256 bits, 1e-300 x 1e+300 likewise; a
  // product of 22 digits is whole and exact.
  const BigFloat one(1.0L, 4);
  const BigFloat tenth = ExactDecimal::typed(0.1).binary(4) * BigFloat(10.0L, 4);
  EXPECT_LE((tenth - one).magnitude(), -250);
  const BigFloat unit = ExactDecimal::typed(1e-300).binary(4) * ExactDecimal::typed(1e300).binary(4);
  EXPECT_LE((unit - one).magnitude(), -245);
  const ExactDecimal product = ExactDecimal::typed(12345678901.0) * ExactDecimal::typed(98765432109.0);
  const BigFloat exact = BigFloat::whole(1219326311336229232LL, 3) * BigFloat::whole(1000, 3) + BigFloat::whole(209, 3);
  EXPECT_TRUE((product.binary(3) - exact).isZero());
  EXPECT_EQ(ExactDecimal::typed(-2.5).binary(1).value(), -2.5L);
}
