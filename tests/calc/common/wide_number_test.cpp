#include "calc/common/wide_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

long double power10(int k) {
  long double p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

TEST(WideNumber, HoldsTheTypedDecimalToAbout38Digits) {
  // typed x 10^k is the whole number m: the pair must hold x's decimal, not
  // the double nearest it (which misses 2.43 by 1.6e-16 of itself).
  struct Case {
    double typed;
    long double whole;
    int scale;
  };
  const Case cases[] = {
      {0.1, 1, 1},
      {2.43, 243, 2},
      {3652.63, 365263, 2},
      {-99.9999, -999999, 4},
      {0.0000001, 1, 7},
      {7.000000000000001, 7000000000000001, 15},
      {99999999, 99999999, 0},
      {1.25e-20, 125, 22},
      {0.3333333333333333, 3333333333333333, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const WideNumber scaled = typedWide(c.typed) * wide(power10(c.scale));
    EXPECT_LE(std::fabs(value(scaled - wide(c.whole))), 1e-33L * std::fabs(c.whole));
  }
}

TEST(WideNumber, KeepsTheDigitsOfTypedNumbersBeyondTheExactPowersOfTen) {
  // 10^k from k = 28 on is not exact in a long double; the pair carries it.
  EXPECT_LE(std::fabs(value(typedWide(1e300) / typedWide(1e290) - wide(1e10L))), 1e-25L);
  EXPECT_LE(std::fabs(value(typedWide(4.5e-300) * typedWide(2e300) - wide(9))), 1e-33L);
  EXPECT_LE(std::fabs(value(typedWide(1.5e308) / typedWide(1.5e307) - wide(10))),
            1e-33L);
}

TEST(WideNumber, DifferencesOfTypedNumbersKeepTheDigitsTheyDifferIn) {
  // As long doubles the two would differ by their own rounding as well.
  struct Case {
    double a, b;
    long double difference;
  };
  const Case cases[] = {
      {10.000001, 10, 1e-6L},
      {3652.64, 3652.63, 0.01L},
      {8.013428, 8.013425, 3e-6L},
      {7.000000000000001, 7, 1e-15L},
      {-99.9999, -100, 1e-4L},
      {99999999, 99999998.99999999, 1e-8L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_LE(std::fabs(value(typedWide(c.a) - typedWide(c.b)) - c.difference), 2e-19L * c.difference);
  }
}

TEST(WideNumber, ProductsAndQuotientsCarryThePairsDigits) {
  const WideNumber third = wide(1) / wide(3);
  EXPECT_LE(std::fabs(value(third * wide(3) - wide(1))), 1e-36L);
  // The low part holds what the long double drops.
  EXPECT_NE(third.lo, 0);
  const WideNumber square = typedWide(1.1) * typedWide(1.1);
  EXPECT_LE(std::fabs(value(square - typedWide(1.21))), 1e-36L);
  // Exact integer sums beyond 2^64 keep their last unit.
  const WideNumber big = wide(18446744073709551616.0L) + wide(1);
  EXPECT_EQ(big.lo, 1);
  EXPECT_EQ(value(big - wide(18446744073709551616.0L)), 1);
}

TEST(WideNumber, ProductsOfFullLongDoublesAreExact) {
  // (2^64 - 1) 2^e squared is 2^(128 + 2e) - 2^(65 + 2e) + 2^(2e): the low part
  // holds the rounding error of the product to the last bit, at ordinary
  // magnitudes, near the top of the long double range and far below 1.
  const long double m = 18446744073709551615.0L;  // 2^64 - 1
  for (const int e : {0, -64, -2000, 2000, 8000, -8000}) {
    SCOPED_TRACE(e);
    const long double a = std::ldexp(m, e);
    const WideNumber p = wide(a) * wide(a);
    const long double top = std::ldexp(1.0L, 128 + 2 * e);
    const long double middle = std::ldexp(1.0L, 65 + 2 * e);
    const long double unit = std::ldexp(1.0L, 2 * e);
    EXPECT_EQ(p.hi, top - middle);
    EXPECT_EQ(p.lo, unit);
  }
}

TEST(WideNumber, SignReadsTheLowPartWhenTheHighPartIsZero) {
  EXPECT_EQ(sign(WideNumber{0, 1e-30L}), 1);
  EXPECT_EQ(sign(WideNumber{0, -1e-30L}), -1);
  EXPECT_EQ(sign(WideNumber{2, -1e-30L}), 1);
  EXPECT_EQ(sign(wide(0)), 0);
  EXPECT_EQ(sign(typedWide(-5)), -1);
}

}  // namespace
