#include "calc/bonds/bond_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/fake_host.h"
#include "window/main_window.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Boxes 1..6: coupons a year, coupons, coupon, maturation value, yield %, price.
struct Boxes {
  double m, n, c, f, yield, price;
};

void fill(MainWindow& w, Int64 choice, const Boxes& b) {
  w.gChoice = choice;
  const double v[] = {b.m, b.n, b.c, b.f, b.yield, b.price};
  for (Int64 i = 1; i <= 6; ++i) w.gBoxVal(i) = v[i - 1];
}

// Expected values worked out independently (40-digit arithmetic, explicit sums).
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
    FakeHost host;
    MainWindow w(host);
    fill(w, 2, c.in);
    bondResults(w);
    SCOPED_TRACE(c.in.n);
    ASSERT_EQ(w.gCheck, -1) << w.gWarning;
    EXPECT_NEAR(w.gPV, c.price, 1e-9 * std::max(1.0, c.price));
    EXPECT_NEAR(w.gDuration, c.duration, 1e-8);
    EXPECT_NEAR(w.gR, c.in.yield, 1e-11);
    EXPECT_EQ(w.gBoxVal(6), w.gPV);
    EXPECT_EQ(w.gBoxEntry(6), 1);
    EXPECT_EQ(w.gBoxEntry(5), 0);
  }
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
  };
  for (const YieldCase& c : cases) {
    FakeHost host;
    MainWindow w(host);
    fill(w, 1, c.in);
    bondResults(w);
    SCOPED_TRACE(c.what);
    ASSERT_EQ(w.gCheck, -1) << w.gWarning;
    // Newton's steps stop within 1e-6 of the price, which leaves the yield
    // within a few millionths of itself.
    EXPECT_NEAR(w.gR, c.yield, 1e-4 + 1e-5 * std::abs(c.yield));
    EXPECT_NEAR(w.gDuration, c.duration, 1e-4);
    EXPECT_EQ(w.gPV, c.in.price);  // the typed price is never changed
    EXPECT_EQ(w.gBoxVal(5), w.gR);
    EXPECT_EQ(w.gBoxEntry(5), 1);
    EXPECT_EQ(w.gBoxEntry(6), 0);
  }
}

// Where Newton's steps from the start value settle, the yield is their last
// iterate, which lies within 1e-6 of the price: 301.24% and 660.52% shown,
// as the exact roots (301.2351347%, 660.5150411%) round too. A search that
// bisects on the way stops elsewhere within the tolerance (301.23%, 660.51%).
TEST(BondResults, TheYieldIsNewtonsOwnIterateWhereItSettles) {
  const std::pair<Boxes, double> cases[] = {
      {{4, 31, 140.24, 1000, 0, 186.22}, 301.2351346993148},
      {{12, 33, 188.12, 1000, 0, 341.77}, 660.5150410581009},
  };
  for (const auto& [in, yield] : cases) {
    FakeHost host;
    MainWindow w(host);
    fill(w, 1, in);
    bondResults(w);
    ASSERT_EQ(w.gCheck, -1) << w.gWarning;
    EXPECT_NEAR(w.gR, yield, 1e-8);
  }
}

TEST(BondResults, StoresTheBondAndThePeriodWord) {
  const std::pair<double, const char*> words[] = {
      {1, "annual "}, {2, "semi-annual "}, {4, "quarterly "}, {12, "monthly "}, {3, ""}, {52, ""}};
  for (const auto& [m, word] : words) {
    FakeHost host;
    MainWindow w(host);
    fill(w, 2, {m, 20, 50, 1000, 8, 0});
    bondResults(w);
    ASSERT_EQ(w.gCheck, -1) << w.gWarning;
    EXPECT_EQ(w.gK, static_cast<Int64>(m));
    EXPECT_EQ(w.graphModule.gN, 20);
    EXPECT_EQ(w.gX, 50);
    EXPECT_EQ(w.gWealth, 1000);
    EXPECT_EQ(w.gName1, word);
  }
}

struct Refusal {
  const char* what;
  Int64 choice;
  Boxes in;
  Int64 box;
  const char* warning;
};

TEST(BondResults, RefusesTheFirstBadEntryWithItsMessage) {
  const Refusal cases[] = {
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
  for (const Refusal& c : cases) {
    FakeHost host;
    MainWindow w(host);
    fill(w, c.choice, c.in);
    bondResults(w);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(w.gCheck, c.box);
    EXPECT_EQ(w.gWarning, c.warning);
    EXPECT_EQ(w.gBoxEntry(5) + w.gBoxEntry(6), 0);
  }
}

TEST(BondResults, BoundaryOfTheCompoundingTests) {
  // n 170 and n 99 are the last accepted at 50% and -50%.
  for (const Boxes& b : {Boxes{1, 170, 10, 100, 50, 0}, Boxes{1, 99, 10, 100, -50, 0}, Boxes{2, 20, 50, 1000, -99.99, 0}}) {
    FakeHost host;
    MainWindow w(host);
    fill(w, 2, b);
    bondResults(w);
    EXPECT_EQ(w.gCheck, -1) << w.gWarning;
  }
}

TEST(BondResults, RefusalKeepsEarlierResultsButTakesTheNewInput) {
  FakeHost host;
  MainWindow w(host);
  fill(w, 1, {2, 20, 50, 1000, 0, 986.75});
  bondResults(w);
  ASSERT_EQ(w.gCheck, -1);
  const double yield = w.gR, duration = w.gDuration;

  // A feasibility refusal: the new bond is read, the results stay.
  w.gBoxVal(1) = 1;
  w.gBoxVal(2) = 10;
  w.gBoxVal(3) = 100;
  w.gBoxVal(6) = 0.5;
  bondResults(w);
  EXPECT_EQ(w.gCheck, 3);
  EXPECT_EQ(w.gK, 1);
  EXPECT_EQ(w.graphModule.gN, 10);
  EXPECT_EQ(w.gName1, "annual ");
  EXPECT_EQ(w.gX, 100);
  EXPECT_EQ(w.gPV, 0.5);
  EXPECT_EQ(w.gR, yield);
  EXPECT_EQ(w.gDuration, duration);
  EXPECT_EQ(w.gBoxVal(5), yield);

  // The warning is left alone by a later success; gCheck goes back to -1.
  w.gBoxVal(6) = 1.5;
  bondResults(w);
  EXPECT_EQ(w.gCheck, -1);
  EXPECT_NEAR(w.gR, 100.0 * 100 / 1.5, 0.2);
}

TEST(BondResults, PriceSolvedBackToYieldNearlyRoundTrips) {
  FakeHost host;
  MainWindow w(host);
  fill(w, 2, {2, 20, 50, 1000, 14.25, 0});
  bondResults(w);
  ASSERT_EQ(w.gCheck, -1);
  w.gChoice = 1;  // the computed price in box 6 now serves as an input
  bondResults(w);
  ASSERT_EQ(w.gCheck, -1);
  EXPECT_NEAR(w.gR, 14.25, 0.001);
  EXPECT_NEAR(w.gR, 14.2499513, 1e-5);  // 777.05 is the price to cents
}

}  // namespace
