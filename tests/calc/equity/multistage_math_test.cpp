// The stage sums of the multi-stage model in closed form, against the sums of
// their terms and against high-precision values for stages of up to
// 99,999,999 periods; values beyond the range of doubles.

#include "calc/equity/multistage_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/common/geometric_series.h"
#include "calc/common/numeric_rules.h"

namespace {

// A stage's sums as StageSums takes them, from x = ln q with q = (1 + a)/(1 + r)
// for per-period rates a and r above -1: the sum over t = 1..n of q^t is
// q G, and the sum of (t + k) q^t is q G (k + W / G), k >= 0 the periods
// before the stage begins; both 0 when n <= 0.
long double logStageRatio(double a, double r) {
  const long double growth = a, rate = r;
  return logFromExcess((growth - rate) / (1 + rate), AtHalf::ByLog1p,
                       [&] { return std::log((1 + growth) / (1 + rate)); });
}

double stockSum(double a, double r, Int64 n) {
  if (n <= 0) return 0;
  const long double x = logStageRatio(a, r);
  return static_cast<double>(std::exp(x + logGeometricSum(x, static_cast<long double>(n))));
}

double derivativeSum(double a, double r, Int64 k, Int64 n) {
  if (n <= 0) return 0;
  const long double x = logStageRatio(a, r);
  const auto count = static_cast<long double>(n);
  return static_cast<double>(
      std::exp(x + logGeometricSum(x, count) + std::log(static_cast<long double>(k) + meanTermNumber(x, count))));
}

// The sums by their definitions, one power per period.
double termSum(double a, double r, Int64 n) {
  const double q = (1 + a) / (1 + r);
  double s = 0;
  for (Int64 t = 1; t <= n; ++t) s += std::pow(q, static_cast<double>(t));
  return s;
}

double weightedTermSum(double a, double r, Int64 k, Int64 n) {
  const double q = (1 + a) / (1 + r);
  double s = 0;
  for (Int64 t = 1; t <= n; ++t) s += static_cast<double>(t + k) * std::pow(q, static_cast<double>(t));
  return s;
}

TEST(MultiStageSums, EqualTheirTermSums) {
  struct Case {
    double a, r;
    Int64 k, n;
  };
  const Case cases[] = {
      {0.05, 0.1, 0, 1},          {0.2, 0.12, 0, 5},        {0.2, 0.12, 5, 40},     {0.0125, 0.03, 20, 20},
      {0.12, 0.12, 3, 10},        {0.1, 0.1 + 1e-12, 0, 60}, {0.1 + 1e-9, 0.1, 4, 300}, {-0.5, 0.2, 10, 30},
      {-0.9999999, 0.05, 0, 12},  {3.0, 0.01, 2, 45},        {0.08, -0.5, 1, 200},   {0.0, 0.0, 7, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.r << " " << c.k << " " << c.n);
    const double s = termSum(c.a, c.r, c.n);
    const double d = weightedTermSum(c.a, c.r, c.k, c.n);
    EXPECT_NEAR(stockSum(c.a, c.r, c.n), s, 1e-13 * s);
    EXPECT_NEAR(derivativeSum(c.a, c.r, c.k, c.n), d, 1e-13 * d);
  }
  EXPECT_DOUBLE_EQ(stockSum(0.12, 0.12, 10), 10);  // q = 1: one per period
  EXPECT_DOUBLE_EQ(derivativeSum(0.12, 0.12, 3, 10), 85);
  for (Int64 n : {0, -1, -99999999}) {
    EXPECT_EQ(stockSum(0.2, 0.1, n), 0);
    EXPECT_EQ(derivativeSum(0.2, 0.1, 5, n), 0);
  }
}

TEST(MultiStageSums, LongStagesMatchHighPrecisionValues) {
  // Exact sums, with q = (1 + a)/(1 + r) of the double entries, from
  // tests/oracles/multistage_sums.py: geometric series q (1 - q^n)/(1 - q) and
  // k G + q (1 - (n + 1) q^n + n q^(n + 1))/(1 - q)^2.
  struct Case {
    double a, r;
    Int64 k, n;
    double sum, weighted;
  };
  const Case cases[] = {
      {0.05, 0.1, 0, 99999999, 21, 461.99999999999994},
      {0.1000001, 0.1, 0, 1000000, 1046863.8840050019, 531362159893.26501},
      {0.1, 0.1000001, 7, 99999999, 10998760.459198389, 120862498854631.2},
      {0.1000001, 0.1, 3, 99999999, 97605708323.03508, 8.6880082359325338e+18},
      {-0.5, 0.2, 10, 99999999, 0.7142857142857143, 8.3673469387755102},
      {0.0125, 0.03, 20, 99999999, 57.857142857142861, 4562.448979591838},
      {0.03, 0.0300000001, 0, 99999999, 99516129.292694673, 4967755010566172},
      {0.0300000001, 0.03, 0, 99999999, 100487010.70851372, 5032480539646681},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.r << " " << c.n);
    EXPECT_NEAR(stockSum(c.a, c.r, c.n), c.sum, 1e-12 * c.sum);
    EXPECT_NEAR(derivativeSum(c.a, c.r, c.k, c.n), c.weighted, 1e-12 * c.weighted);
  }
}

TEST(MultiStageSums, ValuesBeyondDoublesAreInfiniteNeverNaN) {
  // One dividend a year: the percentages are the rates a period.
  DividendStages s;
  s.dividend = 99999999;
  for (Int64 j = 1; j <= 4; ++j) {
    s.length(j) = 99999999;
    s.growthPercent(j) = 0;
  }
  s.growthPercent(1) = 20;  // 20% a period for 99,999,999 periods, discounted at 10%
  s.finalPercent = 5;
  const StageValue grown = StageSums(s).atTyped(10);
  EXPECT_EQ(grown.value, INFINITY);
  EXPECT_EQ(grown.weighted, INFINITY);

  // A stage whose factor q^n underflows (0.1^99999999) before one whose
  // factor overflows (1,000,000^99999999): their product, 10^(5 x 99999999),
  // is taken in one piece, neither 0 nor NaN.
  s.growthPercent(1) = -90;
  s.growthPercent(2) = 99999999;
  const StageValue mixed = StageSums(s).atTyped(10);
  EXPECT_EQ(mixed.value, INFINITY);
  EXPECT_EQ(mixed.weighted, INFINITY);

  // The other way round the first stage's decay wins, and with every later
  // stage shrinking as fast only stage 1 counts: with q = 1e-7/1.1 the value
  // is X/1.1 times 1/(1 - q) and the weighted sum X/1.1 times 1/(1 - q)^2.
  s.growthPercent(1) = -99.99999;
  s.growthPercent(2) = -99.99999;
  const StageValue shrunk = StageSums(s).atTyped(10);
  const long double q = 1e-7L / 1.1L;
  EXPECT_NEAR(static_cast<double>(shrunk.value), static_cast<double>(99999999 / 1.1L / (1 - q)), 1e-6);
  EXPECT_NEAR(static_cast<double>(shrunk.weighted), static_cast<double>(99999999 / 1.1L / ((1 - q) * (1 - q))), 1e-6);

  // At or below the final rate the perpetuity is worth infinity.
  EXPECT_EQ(StageSums(s).atTyped(5).value, INFINITY);
  EXPECT_EQ(StageSums(s).atTyped(4.99).value, INFINITY);
}

TEST(MultiStageSums, ASearchRateGivesTheSumsOfTheSameTypedRate) {
  // 12.5% is a binary number: the search's long double and the typed decimal
  // are the same rate. A growth rate typed 1e-7 below it over 99,999,999
  // years reads its difference from the return through n ln q: the rates'
  // split must keep it whole (the long double nearest 12.4999999 alone
  // moves the sums by 1e-13 of themselves), and the final rate beside it.
  DividendStages s;
  s.dividend = 2;
  s.length(1) = 99999999;
  s.growthPercent(1) = 12.4999999;
  s.length(2) = 7;
  s.growthPercent(2) = -99.9999;
  s.length(3) = 0;
  s.growthPercent(3) = 3;
  s.length(4) = 2;
  s.growthPercent(4) = 0.1;
  s.finalPercent = 12.49999999;
  const StageSums sums(s);
  const StageValue search = sums.at(annualPercent(s, 0.125));
  const StageValue typed = sums.atTyped(12.5);
  ASSERT_TRUE(std::isfinite(typed.value) && std::isfinite(typed.weighted));
  EXPECT_LE(std::fabs(search.value - typed.value), 1e-17L * typed.value);
  EXPECT_LE(std::fabs(search.weighted - typed.weighted), 1e-17L * typed.weighted);
}

}  // namespace
