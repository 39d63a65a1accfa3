#include "calc/planning/buy_lease_rate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The worth and its slope summed term by term, as a reference.
LeaseWorth summed(const LeaseTerms& t, double r) {
  const int n = static_cast<int>(t.count);
  LeaseWorth s{t.residual / std::pow(1 + r, n), -(n * t.residual) / std::pow(1 + r, n + 1)};
  for (int k = 1; k <= n; ++k) {
    s.value += t.payment / std::pow(1 + r, k);
    s.slope -= k * t.payment / std::pow(1 + r, k + 1);
  }
  return s;
}

TEST(LeaseWorth, ClosedFormMatchesTheTermByTermSums) {
  const LeaseTerms terms[] = {{500, 12500, 36}, {5000, 20000, 3}, {100, 100, 1}, {400, -20000, 120}, {-50, 900, 12}};
  const double rates[] = {0.0096, 0.05, 0.5, 3, -0.3, -0.9, 1e-3, -1e-3, 1e-7, -1e-9, 1e-13, 0};
  for (const LeaseTerms& t : terms) {
    for (const double r : rates) {
      SCOPED_TRACE(testing::Message() << "n " << t.count << " r " << r);
      const LeaseWorth c = leaseWorth(t, r);
      const LeaseWorth s = summed(t, r);
      EXPECT_LE(std::abs(c.value - s.value), 1e-10L * std::max(1.0L, std::abs(s.value)));
      EXPECT_LE(std::abs(c.slope - s.slope), 1e-9L * std::max(1.0L, std::abs(s.slope)));
    }
  }
}

TEST(LeaseWorth, EightDigitCountsAndRatesNearMinusOneStayNumbers) {
  // 99,999,999 payments at 2%: a perpetuity, X / r, with slope -X / r^2.
  const LeaseWorth p = leaseWorth({500, 12500, 99999999}, 0.02);
  EXPECT_NEAR(static_cast<double>(p.value), 25000, 1e-9);
  EXPECT_NEAR(static_cast<double>(p.slope), -1.25e6, 1e-3);
  // At 1e-12 a period the same payments are worth n X + Res less a little.
  const LeaseWorth z = leaseWorth({500, 12500, 99999999}, 1e-12);
  EXPECT_NEAR(static_cast<double>(z.value), 500 * 99999999.0 + 12500 - 500 * 1e-12 * 99999999.0 * 1e8 / 2, 1e3);
  for (const LeaseTerms& t : {LeaseTerms{500, -600, 36}, LeaseTerms{-500, 600, 99999999}, LeaseTerms{500, -500, 36},
                              LeaseTerms{0, 0, 12}}) {
    for (const double r : {-1 + 1e-15, -0.999999, -0.5, 1e300}) {
      const LeaseWorth v = leaseWorth(t, r);
      EXPECT_FALSE(std::isnan(v.value)) << r;
      EXPECT_FALSE(std::isnan(v.slope)) << r;
    }
  }
}

TEST(LeaseRate, FindsTheRateOrSaysThatNoneFits) {
  struct Case {
    LeaseTerms t;
    double financed;
    LeaseRateOutcome outcome;
    double rate;  // the periodic rate (tests/oracles/buy_lease.py)
    double tolerance;
  };
  const Case cases[] = {
      // Newton's own iterates, stopped at the first within 0.0001 x financed.
      {{500, 12500, 36}, 24000, LeaseRateOutcome::Found, 0.009634871539659695, 1e-12},
      {{5000, 20000, 3}, 28000, LeaseRateOutcome::Found, 0.0915432608934939, 1e-12},
      // One payment worth far less than the amount: 200 / (1 + r) = 10,000.
      {{100, 100, 1}, 10000, LeaseRateOutcome::Found, -0.98, 2e-6},
      // A residual more negative than the payment: two rates fit; the one
      // above the start value, where Newton's method goes.
      {{500, -600, 36}, 10000, LeaseRateOutcome::Found, 0.03479546762306481, 1e-12},
      {{0, 0, 12}, 10000, LeaseRateOutcome::NoRate, 0, 0},
      {{-100, -50, 36}, 10000, LeaseRateOutcome::NoRate, 0, 0},
      {{500, -500, 1}, 10000, LeaseRateOutcome::NoRate, 0, 0},
      {{500, -20000, 36}, 10000, LeaseRateOutcome::NoRate, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t.payment << " " << c.t.residual << " " << c.t.count);
    const LeaseRate r = leaseRate(c.t, c.financed);
    EXPECT_EQ(r.outcome, c.outcome);
    if (c.outcome != LeaseRateOutcome::Found) continue;
    EXPECT_NEAR(r.rate, c.rate, c.tolerance);
    EXPECT_GT(r.rate, -1);
    EXPECT_LE(std::abs(summed(c.t, r.rate).value - c.financed), 1e-4 * c.financed);
  }
}

}  // namespace
