#include "calc/common/rate_fixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The rate per period of an effective annual rate with m periods a year,
// (1 + 0.01 rate)^(1/m) - 1, as the calculators form it from the annual log
// factor: expm1 of its m-th part keeps every digit however small the rate
// per period is.
double rateFixer(double rate, double m) { return static_cast<double>(std::expm1(annualLogFactor(rate) / m)); }

TEST(RateFixer, EffectiveAnnualRateBecomesAPerPeriodRate) {
  // (1 + rate / 100)^(1 / m) - 1, worked out to 40 digits from the typed
  // rate. A tiny rate per period keeps its digits: it is never the
  // difference of a power and 1.
  // Reference values: tests/oracles/rate_fixer.py
  struct Case {
    double rate;
    double m;
    double perPeriod;
    double tolerance = 1e-15;
  };
  const Case cases[] = {
      {7.25, 12, 0.005849740952645654091},  // the monthly rate of 7.25% a year
      {8, 1, 0.08},
      {-50, 2, -0.2928932188134524756},
      {5, 4, 0.01227223442903927074},
      {12, 365, 0.0003105377556553767443},
      {-99.999, 12, -0.6168813150442712301, 1e-12},
      {1000, 12, 0.2211885503119937638},
      {0.01, 12, 0.000008332951413289115888},
      {2.43, 99999999, 0.0000000002400945270332866181, 5e-26},
      {3652.63, 99999999, 0.00000003625042122445474632, 8e-24},
      {1, 8760, 0.000001135883162599731987, 3e-22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << "% with " << c.m << " periods");
    EXPECT_NEAR(rateFixer(c.rate, c.m), c.perPeriod, c.tolerance);
  }
  // No rate at all is exactly no rate per period.
  EXPECT_EQ(rateFixer(0, 12), 0.0);
}

// The log of an effective annual factor, from the typed rate: near -100%
// the factor itself is formed from the decimal (-99.9999% is 1e-6 to every
// digit), so the log keeps the relative precision of a long double there too.
TEST(RateFixer, LogOfTheAnnualFactorToTheLastDigitsOfALongDouble) {
  // Reference values: tests/oracles/rate_fixer.py
  struct Case {
    double rate;
    long double log;
  };
  const Case cases[] = {
      {-99.9999, -1.381551055796427410410795e+1L},
      {-99.999999, -1.842068074395236547214393e+1L},
      {-99.99, -9.210340371976182736071966e+0L},
      {-75, -1.386294361119890618834464e+0L},
      {-50, -6.931471805599453094172321e-1L},
      {-1e-9, -1.000000000005000000000033e-11L},
      {2.43, 2.400945246035186571341442e-2L},
      {3652.63, 3.625042020490403704465751e+0L},
      {99999999, 1.381551154796378405443138e+1L},
      {1e-300, 1.000000000000000000000000e-302L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_LE(std::abs(annualLogFactor(c.rate) - c.log), 4e-19L * std::abs(c.log));
  }
}

// The log of the ratio of two annual factors: exactly 0 for equal rates,
// and to its last digits for rates a digit apart, where a difference of two
// logs keeps none.
TEST(RateFixer, LogOfTheRatioOfTwoFactorsToItsLastDigits) {
  // Reference values: tests/oracles/rate_fixer.py
  struct Case {
    double a, b;
    long double log;
  };
  const Case cases[] = {
      {5.000001, 5, 9.523809478458050174567179e-9L},
      {2.43, 2.4300001, -9.762764810230027917289123e-10L},
      {99999999, 99999998, 9.999990150009702323776380e-9L},
      {-99.9998, -99.9999, 6.931471805599453094172321e-1L},
      {3652.63, 2.43, 3.601032568030051838752337e+0L},
      {-99.9999, 99999999, -2.763102210592805815853933e+1L},
      {7.25, 7.25, 0.0L},
      {1e-300, 0, 1.000000000000000000000000e-302L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " over " << c.b);
    EXPECT_LE(std::abs(logRatioOfRates(c.a, c.b) - c.log), 5e-19L * std::abs(c.log));
  }
  EXPECT_EQ(logRatioOfRates(7.25, 7.25), 0.0L);
}

}  // namespace
