#include "calc/equity/option_price.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Reference values: tests/oracles/options.py (the calculator's normal
// distribution, the figures from the typed decimals at 60 digits and more).

// Within a few units in the last place of a long double, of the figure or,
// for the put, of the strike it is left from.
bool near(long double computed, long double exact, long double scale) {
  return std::fabs(computed - exact) <= 1e-17L * (10 * std::fabs(exact) + scale);
}

TEST(OptionPrice, CallHedgeRatioAndPutAreTheFormulasExactValues) {
  struct Case {
    OptionTerms terms;
    double sd;
    long double call, hedge, put;
  };
  const Case cases[] = {
      {{20.75, 20, 47, 7.25}, 20.5, 1.17634311012497611426L, 0.746697572927756533783L, 0.241357733877206999892L},
      {{100, 100, 365, 5}, 20, 10.4505835721855672247L, 0.636830651175619078789L, 5.68867881028080531993L},
      {{100, 100, 30, 5}, 24.4375, 2.99854538239441888467L, 0.537321534640482885299L, 2.58926843832893457362L},
      {{120, 100, 365, 5}, 20, 26.1690439468473117008L, 0.896455023077080501481L, 1.40713918494254979602L},
      {{100, 50, 10, 3}, 40, 50.0410790063149687489L, 1.0L, 0.0000168656086999287175811L},
      {{100, 100, 1, -50}, 300, 6.19403482632627805878L, 0.527819539522046605393L, 6.33120903757456338114L},
      // Far out of the money the call is some 1/144 of its two terms (1/d^2).
      {{50, 100, 30, 5}, 20, 4.79860983929841797553e-34L, 2.04350544946595302376e-33L, 49.5907230559345156889L},
      // S N(d1) - K N(d2) of two halves that differ by 1e-302.
      {{1e+20, 1e+20, 365, 0}, 1e-300, 3.989422804014327e-283L, 0.5L, 3.989422804014327e-283L},
      // A stock of 1e-155 beside a discounted strike of 1e-43.
      {{8.0e-155, .0000007, 44, 70702.4}, 6208, 1.05394792414142010948e-155L, 0.141638922265368954174L, 8.11779708341371699917e-9L},
      // A rate that leaves nothing of the strike: the call is S.
      {{206.85, 8e+56, 3650, 72514308}, 19, 206.85L, 1.0L, 1.10323039927094122295e50L},
      // A put of 1e-14 of the stock: the gap of simple and continuous
      // discounting with the Black-Scholes put, nothing left by parity.
      {{2e+20, 1e+20, 365, 0}, 10, 1.0000000000000408318e20L, 0.99999999999853947072L, 4083179.82050863208848L},
      {{99999999, .0000001, 99999999, 99999999}, 99999999, 99999999.0L, 1.0L, 3.65000007298667859447e-19L},
      // d1 of 1e-31 beside a spread of 1.5e-43: the probability between d2
      // and d1 from the spread, not from their difference (eight digits).
      {{8e+79, 8e+79, 90, 6e-72}, 3e-41, 4.754404518806631596e36L, 0.5L, 4.754404518806631596e36L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terms.stock);
    const CallValue v = CallPricer(c.terms)(c.sd);
    // 15 digits at the least: far out of the money the call is some 1/d^2 of
    // its two terms, and keeps no more digits than a double holds.
    EXPECT_LE(std::fabs(v.call - c.call), 1e-15L * c.call) << static_cast<double>(v.call);
    EXPECT_TRUE(near(v.hedge, c.hedge, 0)) << static_cast<double>(v.hedge);
    EXPECT_TRUE(near(v.put, c.put, 1e-3L * c.terms.strike)) << static_cast<double>(v.put) << " " << static_cast<double>(c.put);
  }
}

TEST(OptionPrice, ATinyDeviationBesideALargerDriftKeepsItsSpread) {
  // S = K = 2e+268, 669 days, -6e-139 %, a deviation of 1e-107 %: d1 is
  // -8e-32 and d2 lies 1.4e-109 below it, the same long double. The call is
  // S phi(0) s sqrt(t) = 1.0802062559440121e+159 (worked by hand; the rate
  // moves it by 1e-31 of itself), and so is the put; both were $0.00.
  const OptionTerms t{.stock = 2e268, .strike = 2e268, .days = 669, .ratePercent = -6e-139};
  const CallValue v = CallPricer(t)(1e-107);
  EXPECT_LE(std::fabs(v.call / 1.0802062559440121e159L - 1), 1e-14L);
  EXPECT_LE(std::fabs(v.put / 1.0802062559440121e159L - 1), 1e-14L);
}

TEST(OptionPrice, HedgeRatioLimitAtZeroDeviation) {
  EXPECT_EQ(CallPricer({100, 90, 30, 5}).hedgeWithoutDeviation(), 1);
  EXPECT_EQ(CallPricer({100, 110, 365, 5}).hedgeWithoutDeviation(), 0);  // ln(100/110) + 0.05 < 0
  EXPECT_EQ(CallPricer({100, 100, 30, 0}).hedgeWithoutDeviation(), 0.5);
  // ln(1.0000001) = 9.9999995e-8 against r t = -1e-7: 5e-15 below 0.
  EXPECT_EQ(CallPricer({1.0000001, 1, 365, -0.00001}).hedgeWithoutDeviation(), 0);
}

TEST(OptionPrice, PutForATypedCallPriceByParity) {
  // K / (1 + r t) + C - S, 0 when negative. A price equal to the stock's
  // leaves exactly K / D, however large the two.
  struct Case {
    OptionTerms terms;
    double price;
    long double put;
  };
  const Case cases[] = {
      {{4e+77, 41.92136, 231, 7.30}, 4.00e+77, 40.0701204358631236857L},
      {{9.29e+42, 7e+9, 101, 0.83}, 9.29e+42, 6983959853.30130825559L},
      {{100, 100, 365, 5}, 10, 5.23809523809523809524L},
      {{120, 100, 365, 5}, 22, 0.0L},
      {{100, 100, 730, -10}, 1, 26.0L},
      {{1e+300, 99999999, 99999999, -.00001}, 1e+300, 102816900.351319183L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terms.stock);
    EXPECT_TRUE(near(putValue(c.terms, c.price), c.put, 0)) << static_cast<double>(putValue(c.terms, c.price));
  }
}

TEST(OptionPrice, DiscountFactorAndIntrinsicValueDecidedOnTheTypedDecimals) {
  // 1 - 0.1 x 3650 / 365 is exactly 0; a day less leaves a positive factor.
  EXPECT_FALSE(putDiscountFactorPositive({100, 100, 3650, -10}));
  EXPECT_TRUE(putDiscountFactorPositive({100, 100, 3649, -10}));
  EXPECT_FALSE(putDiscountFactorPositive({100, 100, 4000, -10}));
  EXPECT_TRUE(putDiscountFactorPositive({100, 100, 99999999, -0.000365}));
  EXPECT_FALSE(putDiscountFactorPositive({100, 100, 99999999, -0.0003650001}));
  // C against max(S - K, 0), digit by digit.
  struct Case {
    OptionTerms terms;
    double price;
    int sign;
  };
  const Case cases[] = {
      {{796.6247, 796.624, 146, 0}, 0.0007, 0},
      {{1.10, 1, 30, 5}, 0.10, 0},
      {{99999999, 99999998.9, 30, 5}, 0.1, 0},
      {{509.89, .0009, 30, 5}, 509.8891, 0},
      {{1.10, 1, 30, 5}, 0.0999999, -1},
      {{100, 99.99999, 30, 5}, 0.0000099, -1},
      {{100, 99.99999, 30, 5}, 0.0000101, 1},
      {{90, 100, 30, 5}, 0.0000001, 1},
      // Digits hundreds of places apart, and a difference of seventeen digits.
      {{1e300, 1e-300, 30, 5}, 1e300, 1},
      {{1e-300, 1e-301, 30, 5}, 9e-301, 0},
      {{1.7976931348623157e308, 1, 30, 5}, 4.9e-324, -1},
      {{7.000000000000001, 7, 30, 5}, 1e-15, 0},
      {{7.000000000000001, 7, 30, 5}, 9.9e-16, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    EXPECT_EQ(compareWithIntrinsicValue(c.terms, c.price), c.sign);
  }
}

}  // namespace
