/*
 * Checks computeForwardRate on its own. Given a ZeroPair of two maturities and two annual rates in
 * percent, it returns an Outcome that holds either a ForwardRate or a refusal with a message. An
 * accepted ForwardRate repeats the four inputs and adds the gap between the maturities, the start
 * (the shorter maturity) and the implied forward rate in percent. Refusals are read through
 * LastOutcome, which records the refused box and its warning but keeps the value from the last
 * accepted result.
 */
#include "calc/bonds/term_structure_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "support/last_outcome.h"

namespace {

TEST(TermStructure, ImpliedForwardRates) {
  struct Case {
    ZeroPair in;
    double gap, start, rate;
  };
  // Reference: 100 ((1 + r2)^T2 / (1 + r1)^T1)^(1 / (T2 - T1)) - 100 for the
  // typed decimals (1.001 - 1 is a thousandth), in wide decimal arithmetic.
  // Reference values: tests/oracles/forward_rate.py
  const Case cases[] = {
      {{1, 4, 2, 5}, 1, 1, 6.00961538461538},
      {{2, 5.25, 3, 4.65}, 1, 2, 3.46024178378592},
      {{3, 6, 1, 5}, 2, 1, 6.5035657797875},  // longer bond first
      {{0.5, 3, 1.5, 4}, 1, 0.5, 4.5036349068197},
      {{2.3, 5, 1.3, 4}, 2.3 - 1.3, 1.3, 6.31438879893273},
      {{10, -20, 30, 3}, 20, 10, 16.8720988944752},  // negative rate
      {{1, 5, 1.001, 6}, 1.001 - 1, 1, 1386247.36115525},  // close maturities, still finite
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    const Outcome<ForwardRate> out = computeForwardRate(c.in);
    ASSERT_FALSE(out.refused()) << out.refusal().message;
    const ForwardRate& f = out.result();
    EXPECT_EQ(f.bonds.years1, c.in.years1);
    EXPECT_EQ(f.bonds.rate1, c.in.rate1);
    EXPECT_EQ(f.bonds.years2, c.in.years2);
    EXPECT_EQ(f.bonds.rate2, c.in.rate2);
    // The gap is the plain difference T2 - T1 as a double, compared exactly; in the 2.3 and 1.3
    // case it is not exactly 1.0.
    EXPECT_EQ(f.gapYears, c.gap);  // the plain difference, as the screen shows it
    EXPECT_EQ(f.startYears, c.start);
    // The tolerance grows with the rate, so the 1386247% case from close maturities may be off by
    // about 0.0014.
    EXPECT_NEAR(f.ratePercent, c.rate, 1e-9 * std::max(1.0, c.rate));
  }
}

TEST(TermStructure, RefusesTheFirstBadEntry) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    ZeroPair in;
    Int64 box;
    const char* warning;
  };
  // Entries are checked in box order and the first bad one is reported. An infinite or NaN value
  // is refused on its own box, and an equal-maturity pair or an overflowing forward factor is
  // reported on box 3.
  const Case cases[] = {
      {{0, 5, -1, 4}, 1, "The number of years until maturity cannot be zero."},
      {{-1, 5, 2, 4}, 1, "The number of years until maturity cannot be negative."},
      {{1, -100, 2, 4}, 2, "Please choose an interest rate that is larger than -100%."},
      {{1, 5, 0, 4}, 3, "The number of years until maturity cannot be zero."},
      {{1, 5, -2, 4}, 3, "The number of years until maturity cannot be negative."},
      {{1, 5, 2, -150}, 4, "Please choose an interest rate that is larger than -100%."},
      {{2, 5, 2, 4}, 3, "The two bonds must have different maturities."},
      {{kInf, 5, 2, 4}, 1, "Please enter a finite number."},
      {{1, 5, 2, std::numeric_limits<double>::quiet_NaN()}, 4, "Please enter a finite number."},
      // The literal forward factor overflows here.
      {{1, 5, 1.0000001, 50}, 3, "The two maturities are too close together for these interest rates."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    LastOutcome<ForwardRate> last;
    // An accepted result is taken first, so the check at the end shows that a later refusal leaves
    // the earlier value in place.
    last.take(computeForwardRate({1, 4, 2, 5}));
    last.take(computeForwardRate(c.in));
    EXPECT_EQ(last.check, c.box);
    EXPECT_EQ(last.warning, c.warning);
    EXPECT_NEAR(last.v.ratePercent, 6.00961538461538, 1e-9);  // the earlier result stays
  }
}

TEST(TermStructure, NegativeRatesAboveMinus100AreAccepted) {
  const Outcome<ForwardRate> out = computeForwardRate({1, -99.99, 2, -50});
  ASSERT_FALSE(out.refused());
  // 1 - 0.9999 = 0.0001 and 0.5^2 = 0.25, so over one year the factor is 2500 and the forward rate
  // is 249900%.
  EXPECT_NEAR(out.result().ratePercent, 100 * (0.25 / 0.0001) - 100, 1e-6);
}

}  // namespace
