/*
 * Checks three sets of results against long double reference values, each to within a few long
 * double roundings. The first is sums of whole multiples of typed decimals, where the decimals
 * must cancel exactly. The second is differences of two typed decimals. The third is a nominal
 * percentage split into a per-period rate and the log of its growth factor. Infinity and NaN
 * inputs are checked exactly.
 */
#include "calc/common/typed_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "calc/common/nominal_rate.h"

namespace {

// Within a few units in the last place of a long double (1.1e-19).
void expectClose(long double actual, long double expected) {
  // 4e-19 is about four units of 1.1e-19 relative to the expected value. An expected 0 therefore
  // demands an exact 0.
  EXPECT_LE(std::fabs(actual - expected), 4e-19L * std::fabs(expected))
      << static_cast<double>(actual) << " against " << static_cast<double>(expected);
}

// Reference values: tests/oracles/typed_sum.py
TEST(TypedSum, AddsWholeMultiplesOfTheTypedDecimalsExactly) {
  struct Case {
    const char* what;
    // Each term pairs a typed decimal with its whole multiple, as {1904.45, 4} for 4 x 1904.45.
    std::initializer_list<TypedMultiple> terms;
    long double sum;
  };
  // In the decimals, 4 x 1904.45 is exactly 7617.8, so the first sum must be 0. In the last case
  // the multiple of 0 drops the largest double, leaving -99,999,999 x 2.5 = -249,999,997.5.
  const Case cases[] = {
      {"4 x 1904.45 - 7617.8", {{1904.45, 4}, {7617.8, -1}}, 0L},
      {"99,999,999 x 0.37 + 0.01 - 36,999,999.64", {{0.37, 99999999}, {0.01, 1}, {36999999.64, -1}}, 0L},
      {"a maturation value beside 10^217", {{6.4e216, 12}, {28673.56, 1}, {7.68e217, -1}}, 2.867356e4L},
      {"10^-300 beside 10^300", {{1e300, 1}, {1e-300, 1}, {1e300, -1}}, 1e-300L},
      {"3 x 0.1 - 0.3", {{0.1, 3}, {0.3, -1}}, 0L},
      {"43 x 2207 - 94901", {{2207, 43}, {0, 1}, {94901, -1}}, 0L},
      {"99,999,999 x 123456.7 - 1e-7", {{123456.7, 99999999}, {1e-7, -1}}, 1.23456698765432999999e13L},
      {"the smallest doubles", {{5e-324, 3}, {1.5e-323, -1}}, 0L},
      {"a zero multiple", {{2.5, -99999999}, {1.7976931348623157e308, 0}}, -2.499999975e8L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectClose(typedSum(c.terms), c.sum);
  }
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // An infinite term carries through the sum as infinity.
  EXPECT_EQ(typedSum({{kInf, 1}, {5, 3}}), kInf);
}

// Reference values: tests/oracles/typed_sum.py
TEST(TypedDifference, SubtractsTheTypedDecimalsWithoutCancellation) {
  struct Case {
    double a, b;
    long double difference;
  };
  // Each difference is of the decimals as typed: 9999.999 minus 9999.998 must give 1e-3, not the
  // gap between the nearest doubles.
  const Case cases[] = {
      {9999.999, 9999.998, 1e-3L},
      {-99.99999, -100, 1e-5L},
      {1.001, 1, 1e-3L},
      {0.3, 0.1, 2e-1L},
      {100, 99.99999, 1e-5L},
      {1.5e-300, 1.4e-300, 1e-301L},
      {2.43, -3652.63, 3.65506e3L},
      {1e300, 1, 1e300L},
      {5, 0, 5L},
      {0, 5, -5L},
      {-1.001, -1, -1e-3L},
      {0.30000000000000004, 0.3, 4e-17L},
      {12345678, 99999999, -8.7654321e7L},
      {99999998, 99999999, -1L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    expectClose(typedDifference(c.a, c.b), c.difference);
  }
  EXPECT_EQ(typedDifference(2.43, 2.43), 0.0L);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(typedDifference(kInf, 1), kInf);
  // Infinity minus infinity gives NaN.
  EXPECT_TRUE(std::isnan(typedDifference(kInf, kInf)));
}

// Reference values: tests/oracles/typed_sum.py
TEST(NominalPeriodRate, RateAndLogGrowthFromTheTypedRate) {
  struct Case {
    double percent, m;
    long double rate, logGrowth;
  };
  // rate is percent/100 divided by m, and logGrowth is ln(1 + rate). For 14.25 with m = 2:
  // 0.1425/2 = 0.07125, and ln(1.07125) is about 0.0688.
  const Case cases[] = {
      {14.25, 2, 7.125e-2L, 6.88261909298524931144e-2L},
      {-99.99999, 1, -9.999999e-1L, -1.61180956509583197881e1L},
      {2.43, 99999999, 2.430000024300000243e-10L, 2.43000002400475523714e-10L},
      {3652.63, 365, 1.00072054794520547945e-1L, 9.5375682017663086783e-2L},
      {-99.99, 1, -9.999e-1L, -9.21034037197618273607L},
      {-50, 1, -5e-1L, -6.93147180559945309417e-1L},
      {-60, 1, -6e-1L, -9.16290731874155065184e-1L},
      {1e-300, 1, 1e-302L, 1e-302L},
      {-99.99, 99999999, -9.9990000999900009999e-9L, -9.99900014998000283293e-9L},
      {0, 12, 0L, 0L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    // Both parts come from one call, and each is held to the same few roundings.
    const PeriodRate r = nominalPeriodRate(c.percent, c.m);
    expectClose(r.rate, c.rate);
    expectClose(r.logGrowth, c.logGrowth);
  }
}

}  // namespace
