/*
 * Checks nominalPeriodRate, which turns a typed percent and m periods a year into a per-period
 * rate and that rate's log growth. Each case is compared with long-double reference values to
 * within a few units in the last place.
 */
#include "calc/common/nominal_rate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Within a few units in the last place of a long double (1.1e-19).
void expectClose(long double actual, long double expected) {
  // The bound scales with the expected value, so an expected 0, as in the zero-percent case, must
  // come out exactly 0.
  EXPECT_LE(std::fabs(actual - expected), 4e-19L * std::fabs(expected))
      << static_cast<double>(actual) << " against " << static_cast<double>(expected);
}

// Reference values: tests/oracles/nominal_rate.py
TEST(NominalPeriodRate, RateAndLogGrowthFromTheTypedRate) {
  struct Case {
    double percent, m;
    long double rate, logGrowth;
  };
  // Worked case: 14.25% over 2 periods gives a rate of 14.25 / 100 / 2 = 0.07125, and a log growth
  // of ln(1.07125) ≈ 0.0688.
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
    const PeriodRate r = nominalPeriodRate(c.percent, c.m);
    expectClose(r.rate, c.rate);
    expectClose(r.logGrowth, c.logGrowth);
  }
}

}  // namespace
