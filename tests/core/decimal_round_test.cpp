// toCents: amounts taken to 15 significant digits and rounded to the cent,
// halves away from zero, in agreement with the two-decimal text of the same
// amount. The expected cents are the exact binary values rounded to 15
// digits and then to the cent.
// Reference values: tests/oracles/decimal_round.py

#include "core/decimal_round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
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
      {1e15 + 0.5, 1e15},  // 16 digits: the half is beyond the 15th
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

// A double one or a few units in the last place below a half cent: what a
// formula whose exact value is a half cent gives when its binary rounding
// falls low. Taken to 15 digits it is the half cent again and goes up; a
// value below the half cent by more than 15 digits can hide stays below.
TEST(ToCents, HalfCentsHiddenByBinaryNoiseGoUp) {
  const auto below = [](double v, int ulps) {
    for (int i = 0; i < ulps; ++i) v = std::nextafter(v, 0.0);
    return v;
  };
  struct Case {
    double amount, cents;
  };
  const Case cases[] = {
      {below(10.605, 1), 10.61},  // 10.6049999999999986...
      {below(10.605, 3), 10.61},  // 10.6049999999999950...
      {10.60499999999999, 10.61},  // 16 digits: 10.6050000000000 at 15
      {10.6049999999999, 10.60},   // 15 digits of its own
      {10.6049999999, 10.60},
      {below(12.005, 1), 12.01},
      {below(276.115, 1), 276.12},
      {below(3041.425, 1), 3041.43},
      {below(32244766.875, 1), 32244766.88},  // 32244766.8749999962...
      {-below(10.605, 1), -10.61},
      {below(99999999999.995, 1), 100000000000.00},  // 99999999999.9949798...: the carry runs through
      {1234567890123.455, 1234567890123.46},          // 1234567890123.455078125 exactly
      {9999999999999.99, 9999999999999.99},           // the largest with a cent in 15 digits
      {12345678901234.56, 12345678901234.6},          // 15 digits leave one decimal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.amount);
    EXPECT_EQ(toCents(c.amount), c.cents);
    if (std::fabs(c.amount) <= 1e12) {
      EXPECT_EQ(formatNumber(toCents(c.amount), 2), formatNumber(c.amount, 2));
    }
  }
}

// The 15 significant digits themselves, where two more digits of the double
// read "50" and only its exact expansion tells the side, and at true ties.
TEST(SignificantDigits, RoundTheExactBinaryValueAtTheFifteenthDigit) {
  struct Case {
    double value;
    const char* digits;
    int pointPos;
    bool negative;
  };
  const Case cases[] = {
      {1000.000000000145, "100000000000014", 4, false},  // 1000.00000000014495..., 17 digits ...1450
      {1000.000000000005, "100000000000001", 4, false},  // 1000.00000000000500222...
      {1000000000000005.0, "100000000000001", 16, false},  // exactly half: away from zero
      {-1000000000000005.0, "100000000000001", 16, true},
      {1000000000000004.0, "1", 16, false},
      {9999999999999996.0, "1", 17, false},  // the carry adds a digit in front
      {0.1 + 0.2, "3", 0, false},             // 0.30000000000000004
      {2.985, "2985", 1, false},
      {0.000123456789012345678, "123456789012346", -3, false},
      {0.0, "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value);
    const DecimalDigits d = significantDigits(c.value);
    EXPECT_EQ(d.digits, c.digits);
    if (!d.digits.empty()) {
      EXPECT_EQ(d.pointPos, c.pointPos);
    }
    EXPECT_EQ(d.negative, c.negative);
  }
}

TEST(ToCents, AmountsBelowHalfACentBecomeAPlainZero) {
  for (const double tiny : {0.004, -0.004, -0.0049999, 1e-300, -0.0}) {
    SCOPED_TRACE(tiny);
    EXPECT_EQ(toCents(tiny), 0.0);
    EXPECT_FALSE(std::signbit(toCents(tiny)));
  }
}

TEST(ToCents, AnAmountWorkedOutWiderKeepsItsOwnFifteenDigits) {
  // 3,907,179,865,320,224.914... million: its 16th digit is 4. The nearest
  // double, 3,907,179,865,320,225.166... million, rounds the other way.
  const long double wide = 3907179865320224914.547489550323582e15L;
  EXPECT_EQ(toCentsFromWide(wide), 3.90717986532022e33);
  EXPECT_EQ(toCents(static_cast<double>(wide)), 3.90717986532023e33);
  // Ordinary amounts as toCents has them; halves away from zero.
  EXPECT_EQ(toCentsFromWide(2.985L), 2.99);
  EXPECT_EQ(toCentsFromWide(-0.125L), -0.13);
  EXPECT_EQ(toCentsFromWide(1234.5649999999999L), 1234.57);  // 1234.56500000000 at 15 digits
  EXPECT_EQ(toCentsFromWide(1234.564999999L), 1234.56);
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(toCentsFromWide(1e400L), inf);
  EXPECT_TRUE(std::isnan(toCentsFromWide(std::numeric_limits<long double>::quiet_NaN())));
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
