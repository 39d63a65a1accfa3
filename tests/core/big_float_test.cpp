#include "core/big_float.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// |a - b| relative to |b|, as a power of two (very negative when equal).
double bitsApart(const BigFloat& a, const BigFloat& b) {
  const BigFloat d = a - b;
  if (d.isZero()) return -1e9;
  return static_cast<double>(d.magnitude() - b.magnitude());
}

TEST(BigFloat, ArithmeticKeepsEveryLimbItIsGiven) {
  for (const int limbs : {1, 2, 5, 17, 48}) {
    SCOPED_TRACE(limbs);
    const double precision = -64.0 * limbs + 4;
    const BigFloat one(1.0L, limbs), three(3.0L, limbs), two(2.0L, limbs);
    EXPECT_LE(bitsApart((one / three) * three, one), precision);
    const BigFloat root = two.squareRoot();
    EXPECT_LE(bitsApart(root * root, two), precision);
    EXPECT_LE(bitsApart(BigFloat(1e-300L, limbs).squareRoot(), BigFloat(1e-150L, limbs)), -60);
    // A quotient by a negative number, and a square root of a power of four.
    EXPECT_EQ((BigFloat(-6.0L, limbs) / BigFloat(-4.0L, limbs)).value(), 1.5L);
    EXPECT_EQ(BigFloat(0x1p-600L, limbs).squareRoot().value(), 0x1p-300L);
  }
}

TEST(BigFloat, SumsOfFarScalesCancelToTheSmallTerm) {
  // 2^700 + 3 - 2^700 is 3 where the mantissa spans 703 bits, and 0 (the
  // small term truncated away) where it does not.
  const BigFloat big = BigFloat(1.0L, 12).timesPowerOfTwo(700);
  EXPECT_EQ(((big + BigFloat(3.0L, 12)) - big).value(), 3.0L);
  const BigFloat narrow = BigFloat(1.0L, 2).timesPowerOfTwo(700);
  EXPECT_TRUE(((narrow + BigFloat(3.0L, 2)) - narrow).isZero());
  // 1e200 x (1/3) - 1e200 / 3 leaves only the last limb's rounding.
  const BigFloat x(1e200L, 8);
  EXPECT_LE(bitsApart(x * (BigFloat(1.0L, 8) / BigFloat(3.0L, 8)), x / BigFloat(3.0L, 8)), -64.0 * 8 + 4);
}

TEST(BigFloat, SignsWholeNumbersAndComparisons) {
  EXPECT_EQ(BigFloat::whole(-12345678901234LL, 3).value(), -12345678901234.0L);
  EXPECT_EQ((BigFloat::whole(7, 2) * BigFloat::whole(1000000000000000000LL, 2)).value(), 7e18L);
  EXPECT_EQ(BigFloat::powerOfTen(20, 2).value(), 1e20L);
  EXPECT_EQ((BigFloat(2.5L, 3) - BigFloat(4.0L, 3)).value(), -1.5L);
  EXPECT_EQ((BigFloat(2.5L, 3) * BigFloat(-4.0L, 3)).sign(), -1);
  EXPECT_EQ(compareMagnitudes(BigFloat(-3.0L, 2), BigFloat(2.0L, 4)), 1);
  EXPECT_EQ(compareMagnitudes(BigFloat(), BigFloat(2.0L, 4)), -1);
  EXPECT_TRUE((BigFloat(5.0L, 4) - BigFloat(5.0L, 4)).isZero());
  // Mixed precisions work at the wider one.
  EXPECT_EQ((BigFloat(1.0L, 1) + BigFloat(1e-30L, 3)).limbs(), 3);
  EXPECT_EQ((BigFloat(0.0L, 1) + BigFloat(0.0L, 3)).value(), 0.0L);
  EXPECT_EQ(BigFloat(0.1L, 3).value(), 0.1L);
}

TEST(BigFloat, WorkGrowsWithTheLimbsAndRepeatsExactly) {
  // A product of 24 limbs by 24 is some 24 x 24 / 2 word products, one of 2
  // by 2 a few, each with its call; the same computation counts the same.
  const auto workOf = [](int limbs) {
    const BigFloat a = BigFloat(1.0L, limbs) / BigFloat(3.0L, limbs);
    const std::uint64_t before = BigFloat::work();
    const BigFloat p = a * a + a;
    EXPECT_FALSE(p.isZero());
    return BigFloat::work() - before;
  };
  const std::uint64_t narrow = workOf(2), wide = workOf(24);
  EXPECT_EQ(workOf(24), wide);
  EXPECT_GE(wide, 24u * 24u / 2u);
  EXPECT_LT(narrow, 100u);
  EXPECT_GT(wide, 4 * narrow);
}

}  // namespace
