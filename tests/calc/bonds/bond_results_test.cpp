#include "calc/bonds/bond_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>


namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Boxes 1..6: coupons a year, coupons, coupon, maturation value, yield %, price.
struct Boxes {
  double m, n, c, f, yield, price;
};

BondEntries entries(Int64 choice, const Boxes& b) {
  return {.solve = choice,
          .perYear = b.m,
          .coupons = b.n,
          .coupon = b.c,
          .face = b.f,
          .yieldPercent = b.yield,
          .price = b.price};
}

// The valuation of an accepted entry; fails the test on a refusal.
BondValuation accepted(Int64 choice, const Boxes& b) {
  const Outcome<BondValuation> o = valueBond(entries(choice, b));
  EXPECT_FALSE(o.refused()) << o.refusal().message;
  return o.refused() ? BondValuation{} : o.result();
}

// Expected values worked out independently (exact sums, roots in 60-digit
// arithmetic). Reference values: tests/oracles/bonds.py
struct PriceCase {
  Boxes in;
  double price, duration;
};

TEST(BondResults, SolvesThePriceWithDurationAndWritesItIntoItsBox) {
  const PriceCase cases[] = {
      {{2, 20, 50, 1000, 14.25, 0}, 777.05, 6.04412537023},
      {{2, 20, 50, 1000, 0, 0}, 2000.00, 7.625},
      {{1, 170, 10, 100, 50, 0}, 20.00, 3.0},
      {{2, 20, 0, 1000, 7, 0}, 502.57, 9.99991810955},       // zero-coupon bond
      {{4, 8, 25, 1000, -2, 0}, 1245.49, 1.85736082019},      // negative yield
      {{2, 20, -10, 1000, 5, 0}, 454.38, 11.769917099},       // negative coupon
      {{1, 99, 10, 100, -50, 0}, 7.6059036013693764e31, 98.8333333333},
      // Exactly 3,041.425, a little less in binary; the duration of the one
      // payment over the price in cents is 3,041.425 / 3,041.43 years.
      {{1, 1, 0, 4866.28, 60, 0}, 3041.43, 0.99999835603646972},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.in.n);
    const BondValuation v = accepted(2, c.in);
    EXPECT_NEAR(v.price, c.price, 1e-9 * std::max(1.0, c.price));
    EXPECT_NEAR(v.duration, c.duration, 1e-8);
    EXPECT_NEAR(v.yieldPercent, c.in.yield, 1e-11);
    EXPECT_EQ(v.solved, kSolvePrice);
    EXPECT_EQ(solvedBondBox(v), 6);
  }
}

TEST(BondResults, ThePriceInCentsIsTakenFromItsOwnDigits) {
  // A price of 3.907179865320224914e+33 is 3.90717986532022e+33 in cents
  // (15 digits); its nearest double would read ...23e+33. The coupon is
  // lost beside it, so the duration is 45.625 years times the discounted
  // maturation value over the price in cents: 45.625000000000057 with the
  // price in cents, shown 45.63 years (tests/oracles/bonds.py's
  // exact_duration); with ...23e+33 it was 45.624999999999941, 45.62.
  const BondValuation v = accepted(2, {8, 365, 0.02, 3.77e35, 10.07814, 0});
  EXPECT_EQ(v.price, 3.90717986532022e33);
  EXPECT_GT(v.duration, 45.625);
  EXPECT_NEAR(v.duration, 45.625000000000057, 1e-13);
}

struct YieldCase {
  const char* what;
  Boxes in;
  double yield, duration;
};

TEST(BondResults, SolvesTheYieldAboveMinus100WithDuration) {
  const YieldCase cases[] = {
      {"worked example", {2, 20, 50, 1000, 0, 986.75}, 10.2145815926213, 6.51776540561},
      {"zero-coupon", {2, 20, 0, 1000, 0, 500}, 7.0529847682755, 10.0},
      {"zero yield, no search", {2, 20, 50, 1000, 0, 2000}, 0.0, 7.625},
      {"just below zero", {2, 20, 50, 1000, 0, 2000.5}, -0.0032781828541224, 7.6253211462},
      // Within 0.0001 of the undiscounted payments, yet 11.1% off a tiny price.
      {"sub-cent price", {2, 1, 0.001, 0, 0, 0.0009}, 22.2222222222222, 0.5},
      {"negative coupon", {2, 20, -10, 1000, 0, 300}, 8.55715471504018, 12.4040166209},
      {"about 100 C / P", {1, 10, 100, 1000, 0, 1.5}, 6666.66666666667, 1.015},
      // Once reported as -358.87%: the search left the range y > -1.
      {"deep negative", {2, 20, 0, 1000, 0, 100000}, -41.1343530551437, 10.0},
      // Once reported as the start value 160.07% because (1 + y0)^n > 1e30.
      {"huge compounding", {12, 1000, 10, 100, 0, 50}, 240.0, 0.5},
      {"huger compounding", {12, 1000, 10, 100, 0, 5}, 2400.0, 0.125},
      // Start value exactly 0 (C m n = P - F).
      {"start value 0", {2, 10, 10, 1000, 0, 1200}, -1.804231889651, 4.80612608251},
      // Start value divides by 0.5 P + 0.5 F = 0.
      {"start divisor 0", {1, 5, 100, -50, 0, 50}, 198.314000701146, 1.46810975781},
      // Two yields (-30.90% and 80.90%): the one nearer the start value.
      {"two yields", {1, 2, 100, -150, 0, 40}, -30.9016994374947, -1.61803398875},
      // 1 + y = 7e-15, some 64 steps of a double there: the duration from
      // the search's ln(1 + y), not from the double y (0.99 years).
      {"a yield within 1e-14 of -100%", {1, 1, 0, 3.6e+258, 0, 5.1e+272}, -99.9999999999993, 1.0},
  };
  for (const YieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    const BondValuation v = accepted(1, c.in);
    // Newton's steps stop within 1e-6 of the price, which leaves the yield
    // within a few millionths of itself.
    EXPECT_NEAR(v.yieldPercent, c.yield, 1e-4 + 1e-5 * std::abs(c.yield));
    EXPECT_NEAR(v.duration, c.duration, 1e-4);
    EXPECT_EQ(v.price, c.in.price);  // the typed price is never changed
    EXPECT_EQ(v.solved, kSolveYield);
    EXPECT_EQ(solvedBondBox(v), 5);
  }
}

// Where Newton's steps from the start value settle, the yield is their last
// iterate, which lies within 1e-6 of the price: 301.24% and 660.52% shown,
// as the exact roots (301.2351347%, 660.5150411%) round too. A search that
// bisects on the way stops elsewhere within the tolerance (301.23%, 660.51%).
// Reference values: tests/oracles/bonds.py (the iterates in doubles).
TEST(BondResults, TheYieldIsNewtonsOwnIterateWhereItSettles) {
  const std::pair<Boxes, double> cases[] = {
      {{4, 31, 140.24, 1000, 0, 186.22}, 301.2351346993148},
      {{12, 33, 188.12, 1000, 0, 341.77}, 660.5150410581009},
  };
  for (const auto& [in, yield] : cases) {
    EXPECT_NEAR(accepted(1, in).yieldPercent, yield, 1e-8);
  }
}

TEST(BondResults, StoresTheBondAndThePeriodWord) {
  const std::pair<double, const char*> words[] = {
      {1, "annual "}, {2, "semi-annual "}, {4, "quarterly "}, {12, "monthly "}, {3, ""}, {52, ""}};
  for (const auto& [m, word] : words) {
    const BondValuation v = accepted(2, {m, 20, 50, 1000, 8, 0});
    EXPECT_EQ(v.terms.perYear, static_cast<Int64>(m));
    EXPECT_EQ(v.terms.coupons, 20);
    EXPECT_EQ(v.terms.coupon, 50);
    EXPECT_EQ(v.terms.face, 1000);
    EXPECT_EQ(v.periodWord, word);
  }
}

struct RefusalCase {
  const char* what;
  Int64 choice;
  Boxes in;
  Int64 box;
  const char* warning;
};

TEST(BondResults, RefusesTheFirstBadEntryWithItsMessage) {
  const RefusalCase cases[] = {
      {"empty box 1", 2, {0, 20, 50, 1000, 8, 0}, 1,
       "Please choose a positive value for the number of coupons per year."},
      {"m 2.5", 2, {2.5, 20, 50, 1000, 8, 0}, 1, "The number of coupons per year must be an integer (whole) number."},
      {"n negative", 1, {2, -3, 50, 1000, 0, 900}, 2, "Please choose a positive value for the total number of coupons."},
      {"n 20.5", 1, {2, 20.5, 50, 1000, 0, 900}, 2, "The total number of coupons must be an integer (whole) number."},
      {"C and F zero", 2, {2, 20, 0, 0, 8, 0}, 3,
       "Please choose a postive value for either the coupons or maturation value."},
      {"price 0", 1, {2, 20, 50, 1000, 0, 0}, 6, "The bond's price must be a positive number."},
      {"yield -100", 2, {2, 20, 50, 1000, -100, 0}, 5, "Please choose a yield to maturity that is larger than -100%."},
      {"above 10,000%", 1, {1, 10, 100, 1000, 0, 0.5}, 3, "The yield to maturity is larger than 10,000%!"},
      {"n 171 at 50%", 2, {1, 171, 10, 100, 50, 0}, 5, "Please choose a smaller interest rate."},
      {"n 100 at -50%", 2, {1, 100, 10, 100, -50, 0}, 5, "Please choose a larger yield to maturity."},
      // Guards of this program.
      {"m too many", 2, {1e9, 20, 50, 1000, 8, 0}, 1, "Please choose at most 99,999,999 coupons per year."},
      {"n too many", 2, {2, 1e9, 50, 1000, 8, 0}, 2, "Please choose at most 99,999,999 coupons."},
      {"m infinite", 2, {kInf, 20, 50, 1000, 8, 0}, 1, "Please enter a finite number."},
      {"C NaN", 2, {2, 20, kNaN, 1000, 8, 0}, 3, "Please enter a finite number."},
      {"F infinite", 2, {2, 20, 50, -kInf, 8, 0}, 4, "Please enter a finite number."},
      {"yield NaN", 2, {2, 20, 50, 1000, kNaN, 0}, 5, "Please enter a finite number."},
      {"price infinite", 1, {2, 20, 50, 1000, 0, kInf}, 6, "Please enter a finite number."},
      {"coupons worth less than 0", 1, {1, 10, -100, 50, 0, 10}, 6,
       "No yield to maturity above -100% gives this price."},
      {"price above the peak", 1, {1, 2, 100, -150, 0, 60}, 6, "No yield to maturity above -100% gives this price."},
      {"yield beyond range", 1, {1, 1, 0, 1000, 0, 1e-305}, 6, "The yield to maturity is too large to compute."},
      // 1 + y = 1e-17 would round the yield to exactly -100%.
      {"yield next to -100%", 1, {1, 1, 0, 0.001, 0, 1e14}, 6,
       "The yield to maturity is too close to -100% to compute."},
      {"price rounds to 0", 2, {1, 1, 0, 0.001, 5, 0}, 5,
       "The bond's price rounds to $0.00, so its duration cannot be computed."},
      {"price overflows (coupons)", 2, {1, 1000, 1e307, 0, 0, 0}, 3, "The bond's price is too large to compute."},
      {"price overflows (face)", 2, {1, 1, 0, 1e308, 0, 0}, 4, "The bond's price is too large to compute."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome<BondValuation> o = valueBond(entries(c.choice, c.in));
    ASSERT_TRUE(o.refused());
    EXPECT_EQ(o.refusal().box, c.box);
    EXPECT_EQ(o.refusal().message, c.warning);
  }
}

TEST(BondResults, BoundaryOfTheCompoundingTests) {
  // n 170 and n 99 are the last accepted at 50% and -50%.
  for (const Boxes& b : {Boxes{1, 170, 10, 100, 50, 0}, Boxes{1, 99, 10, 100, -50, 0}, Boxes{2, 20, 50, 1000, -99.99, 0}}) {
    accepted(2, b);
  }
}

TEST(BondResults, AFeasibilityRefusalThenAFeasiblePrice) {
  // Coupons of 100 a year for 10 years are worth more than 0.5 even at
  // 10,000% a year; at 1.5 the yield is near 100 C / P.
  const Outcome<BondValuation> refused = valueBond(entries(1, {1, 10, 100, 1000, 0, 0.5}));
  ASSERT_TRUE(refused.refused());
  EXPECT_EQ(refused.refusal().box, 3);
  EXPECT_NEAR(accepted(1, {1, 10, 100, 1000, 0, 1.5}).yieldPercent, 100.0 * 100 / 1.5, 0.2);
}

TEST(BondResults, PriceSolvedBackToYieldNearlyRoundTrips) {
  const BondValuation priced = accepted(2, {2, 20, 50, 1000, 14.25, 0});
  // The computed price now serves as an input.
  const BondValuation v = accepted(1, {2, 20, 50, 1000, 0, priced.price});
  EXPECT_NEAR(v.yieldPercent, 14.25, 0.001);
  EXPECT_NEAR(v.yieldPercent, 14.2499513, 1e-5);  // 777.05 is the price to cents
}

}  // namespace
