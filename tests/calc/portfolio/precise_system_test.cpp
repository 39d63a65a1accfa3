// The wide solver against exact rational solutions worked out by hand.

#include "calc/portfolio/precise_system.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// |x - expected| within 2^-(64 limbs - 16) of 1.
void expectNear(const BigFloat& x, const BigFloat& expected, int limbs) {
  const BigFloat d = x - expected;
  EXPECT_TRUE(d.isZero() || d.magnitude() < -64 * limbs + 16) << static_cast<double>(x.value());
}

// Two pairs of assets of variance 1e+600 that hedge each other (correlation
// -1), heights 0, 1.5, 2 and 3.75 above the lowest mean: rows 2 C w - l 1 -
// g h = 0, 1'w = 1, h'w = t. Half the pivots are interchanges and the
// covariance block leaves exact zeros; the weights are
// (23, 23, -6, -6) / 34 + t (-4, -4, 4, 4) / 17, the multipliers 0.
TEST(PreciseSystem, SolvesAHedgedSystemWithInterchanges) {
  const int limbs = 18, m = 6;
  const BigFloat v = BigFloat(1e300L, limbs) * BigFloat(1e300L, limbs);
  const long double h[4] = {0, 1.5L, 2, 3.75L};
  std::vector<BigFloat> a(m * m, BigFloat(0.0L, limbs));
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (r / 2 == c / 2) a[r * m + c] = (r == c ? v : -v).timesPowerOfTwo(1);
    }
    a[r * m + 4] = BigFloat(-1.0L, limbs);
    a[4 * m + r] = BigFloat(1.0L, limbs);
    a[r * m + 5] = BigFloat(-h[r], limbs);
    a[5 * m + r] = BigFloat(h[r], limbs);
  }
  PreciseSystem s;
  ASSERT_EQ(s.factor(a, m, limbs), PreciseSystem::Outcome::kFactored);
  const BigFloat one(1.0L, limbs), zero(0.0L, limbs);
  const std::vector<BigFloat> budget = s.solve({zero, zero, zero, zero, one, zero});
  const std::vector<BigFloat> height = s.solve({zero, zero, zero, zero, zero, one});
  const BigFloat w1 = BigFloat(23.0L, limbs) / BigFloat(34.0L, limbs);
  const BigFloat w3 = BigFloat(-6.0L, limbs) / BigFloat(34.0L, limbs);
  const BigFloat s1 = BigFloat(-4.0L, limbs) / BigFloat(17.0L, limbs);
  for (int i = 0; i < 4; ++i) {
    expectNear(budget[i], i < 2 ? w1 : w3, limbs);
    expectNear(height[i], i < 2 ? s1 : -s1, limbs);
  }
  // The multipliers are 0 up to the rounding of rows of size 1e+600.
  for (int i = 4; i < 6; ++i) EXPECT_LT(budget[i].magnitude(), 1994 - 64 * limbs + 64);
}

TEST(PreciseSystem, FindsASingularSystemSingular) {
  // Rows (1, 2) and (2, 4), and a row of zeros.
  const int limbs = 4;
  PreciseSystem s;
  EXPECT_EQ(s.factor({BigFloat(1.0L, limbs), BigFloat(2.0L, limbs), BigFloat(2.0L, limbs), BigFloat(4.0L, limbs)}, 2, limbs),
            PreciseSystem::Outcome::kSingular);
  EXPECT_EQ(s.factor({BigFloat(1.0L, limbs), BigFloat(2.0L, limbs), BigFloat(0.0L, limbs), BigFloat(0.0L, limbs)}, 2, limbs),
            PreciseSystem::Outcome::kSingular);
}

// Rows (1, 1) and (1, 1 + 2^-k) at 256 bits: the second pivot is 2^-k.
// Within 32 bits of the last it may be rounding (singular); above that but
// within 96 bits it is a pivot the precision solves with few bits to
// spare, and the system is solved exactly all the same: (1, 0) gives
// (1 + 2^k, -2^k).
TEST(PreciseSystem, TellsANarrowPivotFromRounding) {
  const int limbs = 4;
  const BigFloat one(1.0L, limbs);
  const auto rows = [&](int k) {
    return std::vector<BigFloat>{one, one, one, one + one.timesPowerOfTwo(-k)};
  };
  PreciseSystem s;
  EXPECT_EQ(s.factor(rows(150), 2, limbs), PreciseSystem::Outcome::kFactored);
  EXPECT_EQ(s.factor(rows(250), 2, limbs), PreciseSystem::Outcome::kSingular);
  ASSERT_EQ(s.factor(rows(200), 2, limbs), PreciseSystem::Outcome::kTooNarrow);
  const std::vector<BigFloat> x = s.solve({one, BigFloat(0.0L, limbs)});
  expectNear(x[0], one + one.timesPowerOfTwo(200), limbs);
  expectNear(x[1], -one.timesPowerOfTwo(200), limbs);
}

}  // namespace
