#include "calc/bonds/reinvestment.h"
#include "input/number_parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Reinvestment, ChecksTheRateRoundedToHundredths) {
  struct Case {
    double typed;
    BondTerms bond;
    double price;
    bool accepted;
    double rate;
    const char* warning;
  };
  const char* const below = "Please choose a future interest rate that is larger than -100%.";
  const char* const smaller = "Please choose a smaller future interest rate.";
  const char* const larger = "Please choose a larger future interest rate.";
  const BondTerms worked{2, 20, 5, 100};
  const BondTerms fifty{1, 50, 100, 1000};
  const BondTerms hundred{1, 100, 100, 1000};
  const Case cases[] = {
      {8.25, worked, 77.70, true, 8.25, ""},
      {8.256, worked, 77.70, true, 8.26, ""},
      {-99.994, worked, 77.70, true, -99.99, ""},
      {-100, worked, 77.70, false, -100, below},
      {-99.999, worked, 77.70, false, -100, below},
      {1e307, worked, 77.70, false, 0, smaller},  // 100 x rate is beyond the double range
      // Large but finite values are shown in exponent form: 4^50 compounds
      // past 10^30, and 10^6 a period over 50 coupons reaches about 10^296.
      {300, fifty, 1000, true, 300, ""},
      {99999999, fifty, 1000, true, 99999999, ""},
      {-99.99, fifty, 1000, true, -99.99, ""},  // today's price about 10^199
      // Beyond the range of numbers: the coupons grown over 100 years, or the
      // bond discounted back over 99.
      {99999999, hundred, 1000, false, 99999999, smaller},
      {-99.99, hundred, 1000, false, -99.99, larger},
      // Finite values whose realized rate over the first coupon is not: a
      // price of 0.0000001 against a total of 10^304.
      {-99.99, BondTerms{1, 77, 0, 1}, 0.0000001, false, -99.99, larger},
      {-99.99, BondTerms{1, 77, 0, 1}, 1, true, -99.99, ""},
  };
  for (const Case& c : cases) {
    const ReinvestRate r = checkReinvestRate(c.typed, c.bond, c.price);
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(r.accepted, c.accepted);
    EXPECT_DOUBLE_EQ(r.rate, c.rate);
    EXPECT_EQ(r.warning, c.warning);
  }
}

TEST(Reinvestment, HorizonRowsMatchTheStandardFormulas) {
  struct Case {
    BondTerms b;
    double price, rate;
    Int64 t;
    double fv, p, total, realized;
  };
  // Reference: coupons grown one by one and the remaining bond discounted term
  // by term, in 40-digit arithmetic.
  const Case cases[] = {
      {{2, 20, 5, 100}, 77.70, 8.25, 1, 5.0, 111.371130401833, 116.371130401833, 99.5395891939068},
      {{2, 20, 5, 100}, 77.70, 8.25, 2, 10.20625, 110.965189530908, 121.171439530908, 49.7581218892213},
      {{2, 20, 5, 100}, 77.70, 8.25, 10, 60.3796629280169, 107.05307640894, 167.432739336957, 15.9593104198398},
      {{2, 20, 5, 100}, 77.70, 8.25, 20, 150.836381342267, 100.0, 250.836381342267, 12.0696262903569},
      {{2, 20, 5, 100}, 77.70, 0, 7, 35.0, 165.0, 200.0, 28.922468824742},  // t C and F + (n - t) C
      {{1, 5, 10, 100}, 90, -20, 3, 24.4, 184.375, 208.775, 32.3768352998141},
      {{12, 360, 10, 1000}, 1500, 12, 180, 4995.80197535617, 1000.0, 5995.80197535617, 9.27294088996271},
      // 300% a year: 100 (4^50 - 1) / 3 at maturity.
      {{1, 50, 100, 1000}, 1000, 300, 1, 100, 33.3333333333333, 133.333333333333, -86.6666666666667},
      {{1, 50, 100, 1000}, 1000, 300, 50, 4.225502000760765e31, 1000, 4.225502000760765e31, 273.695240207172},
  };
  for (const Case& c : cases) {
    const HorizonRow r = horizonRow(c.b, c.price, c.rate, c.t);
    SCOPED_TRACE(c.t);
    EXPECT_EQ(r.coupon, c.t);
    ASSERT_TRUE(r.futureValue && r.bondPrice && r.total && r.realizedRate);
    EXPECT_NEAR(*r.futureValue, c.fv, 1e-9 * c.total);
    EXPECT_NEAR(*r.bondPrice, c.p, 1e-9 * c.total);
    EXPECT_NEAR(*r.total, c.total, 1e-9 * c.total);
    EXPECT_NEAR(*r.realizedRate, c.realized, 1e-9);
  }
  // The last row's bond price is exactly the maturation value.
  EXPECT_EQ(*horizonRow(BondTerms{2, 20, 5, 100}, 77.70, 8.25, 20).bondPrice, 100.0);
}

TEST(Reinvestment, RealizedRateHasNoValueWhenTotalOverPriceIsNotPositive) {
  const HorizonRow negative = horizonRow(BondTerms{1, 3, -50, 100}, 10, 5, 1);
  ASSERT_TRUE(negative.total.has_value());
  EXPECT_NEAR(*negative.total, -52.2675736961451, 1e-9);
  EXPECT_FALSE(negative.realizedRate.has_value());
  EXPECT_FALSE(horizonRow(BondTerms{1, 3, 5, 100}, 0, 5, 1).realizedRate.has_value());  // price 0
  // An amount beyond the double range is no value either, never infinity.
  const HorizonRow huge = horizonRow(BondTerms{1, 3, 1e308, 0}, 1, 50, 3);
  EXPECT_FALSE(huge.futureValue.has_value());
  EXPECT_FALSE(huge.total.has_value());
  EXPECT_FALSE(huge.realizedRate.has_value());
}

}  // namespace
