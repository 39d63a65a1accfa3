#include "calc/equity/normal_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Q(x) = erfc(x / sqrt 2) / 2, the exact upper tail.
double exactTail(double x) { return 0.5 * std::erfc(x / std::sqrt(2.0)); }

TEST(NormalUpperTail, UpperTailAgainstTheComplementaryErrorFunction) {
  struct Case {
    double x;
    double relative;  // the series is exact near 0 and loses digits toward 6.8
  };
  const Case cases[] = {
      {1e-9, 1e-15}, {0.5, 1e-13}, {1, 1e-13},      {2, 1e-13},  {3, 1e-10}, {4.5, 1e-8},
      {6, 1e-5},     {6.8, 3e-5},  {6.80001, 1e-5}, {8, 1e-5},   {20, 1e-5}, {37, 1e-5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(normalUpperTail(c.x), exactTail(c.x), c.relative * exactTail(c.x));
  }
  EXPECT_EQ(normalUpperTail(0), 0.5);
  EXPECT_NEAR(normalUpperTail(1), 0.158655253931457, 1e-15);
  // 0.5 - c x to full precision for a tiny argument.
  EXPECT_DOUBLE_EQ(normalUpperTail(1e-9), 0.5 - 0.3989422804014327e-9);
  EXPECT_EQ(normalUpperTail(40), 0);
  EXPECT_EQ(normalUpperTail(std::numeric_limits<double>::infinity()), 0);
  EXPECT_TRUE(std::isnan(normalUpperTail(std::nan(""))));
}

TEST(NormalUpperTail, CumulativeTakesTheComplementAboveZero) {
  EXPECT_EQ(cumulativeNormal(0), 0.5);
  EXPECT_NEAR(cumulativeNormal(1), 1 - exactTail(1), 1e-15);
  EXPECT_NEAR(cumulativeNormal(-1), exactTail(1), 1e-15);
  EXPECT_EQ(cumulativeNormal(-40), 0);
  EXPECT_EQ(cumulativeNormal(40), 1);
}

}  // namespace
