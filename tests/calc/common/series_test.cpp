// The series sums against term-by-term sums, and at counts no loop could take.

#include "calc/common/series.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SeriesSums, AgreeWithTermByTermSumsToRounding) {
  for (Int64 n : {0, 1, 2, 3, 7, 20, 64, 99, 360, 1001}) {
    for (double logRatio : {-0.5, -0.07, -1e-9, 0.0, 1e-9, 0.004, 0.3}) {
      long double g = 0, s = 0;
      for (Int64 t = 1; t <= n; ++t) {
        const long double term = std::exp(static_cast<long double>(t) * logRatio);
        g += term;
        s += t * term;
      }
      const SeriesSums sums = seriesSums(n, logRatio);
      EXPECT_NEAR(sums.geometric, static_cast<double>(g), static_cast<double>(1e-13L * std::max(1.0L, g))) << n << " " << logRatio;
      EXPECT_NEAR(sums.weighted, static_cast<double>(s), static_cast<double>(1e-13L * std::max(1.0L, s))) << n << " " << logRatio;
    }
  }
}

TEST(SeriesSums, HugeCountsMatchTheClosedForms) {
  // r = 1: n and n(n + 1)/2 exactly.
  const SeriesSums flat = seriesSums(99999999, 0.0);
  EXPECT_EQ(flat.geometric, 99999999.0);
  EXPECT_EQ(flat.weighted, 99999999.0 * 100000000.0 / 2);
  // r < 1 far out: r/(1-r) and r/(1-r)^2.
  const double x = -0.01, r = std::exp(x);
  const SeriesSums far = seriesSums(99999999, x);
  EXPECT_NEAR(far.geometric, r / (1 - r), 1e-12 * r / (1 - r));
  EXPECT_NEAR(far.weighted, r / ((1 - r) * (1 - r)), 1e-12 * r / ((1 - r) * (1 - r)));
  // Growth past the double range is infinity, never NaN.
  const SeriesSums grow = seriesSums(99999999, 0.01);
  EXPECT_TRUE(std::isinf(grow.geometric));
  EXPECT_TRUE(std::isinf(grow.weighted));
}

}  // namespace
