// Sums of amounts carried by powers, against values worked out to 60 digits
// from the same double base, where the powers or the terms lie beyond the
// range of doubles and the sum does not; and the sums that are beyond it.
// Reference values: tests/oracles/powered_sum.py

#include "calc/common/powered_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  const char* what;
  double base;
  std::vector<PoweredAmount> terms;
  double expected;
};

TEST(PoweredSum, FindsEverySumWithinTheRange) {
  const Case cases[] = {
      {"a power of 0 whatever the base", 1.1, {{100, 0}}, 100},
      {"the power beyond the range, the term not", 1 + 0.01 * 10, {{0.0001, 7450}}, 2.37412963312008226e+304},
      {"two terms beyond the range, their difference not", 1 + 0.01 * 10, {{1, 7460}, {-1, 7459}},
       5.59807348655018470e+307},
      {"amounts that cancel at one exponent leave the rest", 1.1, {{1, 9999}, {-1, 9999}, {0.5, 0}}, 0.5},
      {"the power too small to hold its digits", 10, {{1e300, -310}}, 1e-10},
      {"base 1 over an exponent beyond the range", 1, {{5, kInf}, {-2, -kInf}}, 3},
      {"no amount", 1.1, {{0, 99999}}, 0},
      {"nothing", 1.1, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double sum = poweredSum(c.base, c.terms);
    EXPECT_NEAR(sum, c.expected, 1e-12 * std::abs(c.expected));
  }
}

TEST(PoweredSum, SumsBeyondTheRangeAreInfiniteWithTheirSign) {
  const Case cases[] = {
      // 1.1^9999 is about 10^414.
      {"one term", 1.1, {{1, 9999}}, kInf},
      // 2500 * 22.45^1122 is about 10^1519.
      {"a payment", 1 + 0.01 * 2145, {{-2500, 1122}}, -kInf},
      {"finite terms whose sum is not", 1, {{1e308, 0}, {1e308, 1}}, kInf},
      {"a term beyond the range beside a small one", 1.1, {{-1, 9999}, {5, 0}}, -kInf},
      {"an exponent beyond the range", 2, {{3, kInf}}, kInf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(poweredSum(c.base, c.terms), c.expected);
  }
  // Far below the range: nothing, never a number that is not one.
  EXPECT_LT(std::abs(poweredSum(1.1, std::vector<PoweredAmount>{{100, -9999}})), 1e-300);
  EXPECT_EQ(poweredSum(2, std::vector<PoweredAmount>{{3, -kInf}}), 0);
}

}  // namespace
