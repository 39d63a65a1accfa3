// The log of a ratio from its excess over 1: log1p of the excess near 1, the
// caller's own log of the ratio below 1/2, and the caller's choice at 1/2.

#include "calc/common/numeric_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LogFromExcess, KeepsTheDigitsOfAnExcessNearZeroAndAsksForTheQuotientBelowAHalf) {
  int asked = 0;
  const auto quotient = [&asked](long double q) {
    return [&asked, q] {
      ++asked;
      return std::log(q);
    };
  };
  // ln(1 + 1e-20) = 1e-20 - 5e-41: 1 + 1e-20 itself would round to 1.
  EXPECT_EQ(logFromExcess(1e-20L, AtHalf::ByQuotient, quotient(1)), 1e-20L);
  // Below a half the caller's quotient, here a third: ln(1/3).
  EXPECT_NEAR(static_cast<double>(logFromExcess(-2.0L / 3, AtHalf::ByLog1p, quotient(1.0L / 3))), -1.0986122886681098,
              1e-15);
  EXPECT_EQ(asked, 1);
  // At a half exactly, the caller's choice: a quotient of 0.25 shows which
  // way it went (ln 0.5 = -0.693..., ln 0.25 = -1.386...).
  EXPECT_NEAR(static_cast<double>(logFromExcess(-0.5L, AtHalf::ByLog1p, quotient(0.25L))), -0.6931471805599453, 1e-15);
  EXPECT_EQ(asked, 1);
  EXPECT_NEAR(static_cast<double>(logFromExcess(-0.5L, AtHalf::ByQuotient, quotient(0.25L))), -1.3862943611198906, 1e-15);
  EXPECT_EQ(asked, 2);
  // An excess that is not a number asks for the quotient.
  EXPECT_TRUE(std::isnan(logFromExcess(std::nanl(""), AtHalf::ByLog1p, quotient(std::nanl("")))));
}

}  // namespace
