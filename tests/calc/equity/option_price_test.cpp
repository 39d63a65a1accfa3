#include "calc/equity/option_price.h"

#include <gtest/gtest.h>

#include <cmath>


namespace {

TEST(OptionPrice, CallAndHedgeRatioAgainstTheTextbookFormula) {
  // S N(d1) - K e^(-rt) N(d2) with the exact normal distribution (40 digits).
  struct Case {
    double S, K;
    Int64 days;
    double rate, sd;
    double call, hedge;
  };
  const Case cases[] = {
      {20.75, 20, 47, 7.25, 20.5, 1.17634311012498, 0.746697572927757},
      {100, 100, 365, 5, 20, 10.4505835721856, 0.636830651175619},
      {100, 100, 30, 5, 24.4375, 2.99854538239442, 0.537321534640483},
      {120, 100, 365, 5, 20, 26.1690439468473, 0.89645502307708},
      {100, 50, 10, 3, 40, 50.041079006315, 1.0},
      {100, 100, 1, -50, 300, 6.19403482632628, 0.527819539522047},
      {50, 100, 30, 5, 20, 4.7985964993051e-34, 2.04350459795881e-33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    const CallValue v = blackScholesCall(c.S, c.K, c.days, c.rate, c.sd);
    EXPECT_NEAR(v.call, c.call, 1e-9 * std::max(1.0, c.call) + 1e-5 * c.call);
    EXPECT_NEAR(v.hedge, c.hedge, 1e-9 + 1e-5 * c.hedge);
  }
}

TEST(OptionPrice, UnderflowingDiscountGivesAZeroCallNotANumber) {
  // e^(rt) underflows: the strike term is 0 with N(d2) = 0, not 0 / 0.
  const CallValue v = blackScholesCall(100, 100, 99999999, -99.99, 20);
  EXPECT_EQ(v.call, 0);
  EXPECT_EQ(v.hedge, 0);
  // A huge discount factor meets a tiny, non-zero N(d2): the product is taken
  // through logarithms and the call stays a number between 0 and S.
  // Here e^(-rt) = e^723 overflows while N(d2) is about 1e-301.
  const CallValue w = blackScholesCall(99999999, 0.0000001, 80000, -330, 250.6);
  EXPECT_NEAR(w.call, 48360650.354448, 1e-4 * 48360650.354448);
  EXPECT_NEAR(w.hedge, 0.494346557334278, 1e-9);
}

TEST(OptionPrice, HedgeRatioLimitAtZeroDeviation) {
  EXPECT_EQ(hedgeRatioWithoutDeviation(100, 90, 30, 5), 1);
  EXPECT_EQ(hedgeRatioWithoutDeviation(100, 110, 365, 5), 0);  // ln(100/110) + 0.05 < 0
  EXPECT_EQ(hedgeRatioWithoutDeviation(100, 100, 30, 0), 0.5);
}

TEST(OptionPrice, PutBySimpleInterestParityFlooredAtZero) {
  // K / (1 + r t) + C - S.
  const struct {
    double S, K;
    Int64 days;
    double rate, call, put;
  } cases[] = {
      {100, 100, 365, 5, 10.4505835721856, 5.68867881028},  // 5.57 with e^(-rt)
      {100, 100, 365, 5, 10, 5.23809523810},
      {120, 100, 365, 5, 22, 0},  // parity gives -2.76
      {100, 100, 730, -10, 1, 100.0 / 0.8 + 1 - 100},
  };
  for (const auto& c : cases) {
    const OptionTerms t{.stock = c.S, .strike = c.K, .days = c.days, .ratePercent = c.rate};
    EXPECT_NEAR(putValue(t, c.call), c.put, 1e-10);
  }
  EXPECT_LE(putDiscountFactor({.stock = 100, .strike = 100, .days = 3650, .ratePercent = -10}), 1e-15);
}

}  // namespace
