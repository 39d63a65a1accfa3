// The rate search on its own: every root of the present-value equation
// within the scanned range, each once, against an independent
// scan-and-bisect computation; rates that settle exactly; the cap on
// refined intervals; and inputs that overflow ending without a rate.

#include "calc/cashflow/irr_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

FlowList flowsOf(const std::vector<std::pair<double, double>>& amountsAndYears) {
  FlowList f;
  for (const auto& [amount, years] : amountsAndYears) f.add(amount, years);
  return f;
}

// The search's settling distance at a rate, both in percent.
double settling(double percent) { return 100 * kSettledStep * std::max(1.0, std::abs(percent) / 100); }

// C(n, k) (-1)^k times 10^power, typed as such, a year apart from year 1,
// k = 0 to n: 10^power r^n / (1 + r)^(n + 1) in all.
std::vector<std::pair<double, double>> binomial(int n, int power) {
  std::vector<std::pair<double, double>> flows;
  long long c = 1;
  for (int k = 0; k <= n; ++k) {
    const std::string typed = std::to_string(k % 2 == 0 ? c : -c) + "e" + std::to_string(power);
    flows.emplace_back(std::strtod(typed.c_str(), nullptr), k + 1);
    c = c * (n - k) / (k + 1);
  }
  return flows;
}

TEST(ImplicitRateSearch, EveryRootOnceInScanOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> flows;
    double price;
    // Percent; reference values: tests/oracles/irr.py. To four decimals, or
    // to twelve digits within kFourDecimals of 0%.
    std::vector<double> rates;
  };
  // The rows to four decimals are compared within this; one within it of 0%
  // would pass for 0% and for its opposite, and is compared at the
  // settling distance.
  constexpr double kFourDecimals = 0.005;
  const Case cases[] = {
      {"one amount", {{110, 1}}, 100, {10}},
      // Roots on scan boundaries are found from both sides; each counts once.
      {"two roots at price 0", {{-100, 0}, {230, 1}, {-132, 2}}, 0, {10, 20}},
      {"three roots", {{-3600, 1}, {4310, 2}, {-1716, 3}}, -1000, {10, 20, 30}},
      {"paid, not received", {{-110, 1}}, -100, {10}},
      {"no gain", {{100, 1}}, 100, {0}},
      {"near the low end", {{5, 1}}, 100, {-95}},
      {"half a year", {{200, 0.5}}, 100, {300}},
      {"a bond", {{100, 1}, {100, 2}, {100, 3}, {100, 4}, {100, 5}, {100, 6}, {100, 7}, {100, 8}, {100, 9}, {1100, 10}},
       1000, {10}},
      {"fractional and past dates", {{30, 0.5}, {30, 1.5}, {-5, -1}, {40, 2.25}}, 90, {3.3763}},
      {"six roots", {{64, 0}, {-864, 1}, {4720, 2}, {-13320, 3}, {20416, 4}, {-16056, 5}, {5040, 6}}, 0,
       {0, 50, 100, 150, 200, 250}},
      {"never below zero", {{-10, 1}}, 100, {}},
      {"maximum below the price", {{-100, 0}, {230, 1}, {-132, 2}}, 0.5, {}},
      {"only root beyond the scan", {{700, 1}}, 100, {}},
      {"just beyond 500.5%", {{602, 1}}, 100, {}},
      {"vanishing only at an infinite rate", {{100, 1}}, 0, {}},
      // Amounts of 1e+99 that cancel at one date, 1e+9 years away: within
      // 7.5e-7 of 0% their discounted values are finite, and a plain sum
      // loses every amount added beside them. The present value is 100 -
      // 110 / (1 + r) whatever the rate: it meets 0 at 10% alone, where a
      // plain sum also jumped across 0 at 7.5e-7 (0.00% shown).
      {"amounts of 1e+99 that cancel", {{1e99, 1e9}, {-110, 1}, {-1e99, 1e9}, {100, 0}}, 0, {10}},
      // Amounts of 1e+99 due on different dates that cancel at 0%, to first
      // order too: near it they leave 2e+100 r^2 beside the other amounts,
      // which keep the present value above the price, but each discounted
      // 1e+99 is rounded by some 1e+83, and the search settled inside that
      // rounding (0.00% shown). No rate meets the price. Where such amounts
      // cross the price, each side lies far beyond their rounding.
      {"amounts of 1e+99 that cancel near 0%",
       {{197469, 0}, {-645453, 1}, {-126489, 2}, {403809, 3}, {959268, 4}, {-1, 6}, {1e99, 7}, {11.262519, 7},
        {878204, 8}, {53568, 9}, {-1e99, 11}, {-855733, 12}, {-1e99, 12}, {190463586, 14}, {39805, 15}, {1e99, 16},
        {1012.23, 16}, {352632, 17}, {352148, 18}, {843238, 19}},
       1132019.1, {}},
      {"amounts of 1e+99 crossing a price of 1e+6", {{-1e99, 0}, {1.1e99, 1}}, 1e6, {10}},
      // 1e+22 (1 - 1 / (1 + r))^4 / (1 + r) = 1e+22 r^4 / (1 + r)^5 beside
      // 100 today: it meets 5e+6 at -0.01495% and 0.01496%. Each discounted
      // 1e+22 carries rounding of some 1e+6 where it is discounted whole;
      // as the amount and its change the amounts cancel exactly.
      {"amounts a year apart that cancel to fourth order near 0%",
       {{100, 0}, {1e22, 1}, {-4e22, 2}, {6e22, 3}, {-4e22, 4}, {1e22, 5}}, 5e6, {-0.015, 0.015}},
      // 1e+22 (1 - 1.1 / (1 + r))^4 / (1 + r) = 1e+22 (r - 0.1)^4 / (1 + r)^5:
      // the same cancellation near 10%, where no amount is whole and each
      // discounted one carries rounding of some 1e+6 in any form. It meets
      // 500,000 at 9.99053% and 10.00947%; in doubles the search found no
      // rate.
      {"amounts a year apart that cancel to fourth order near 10%",
       {{1e22, 1}, {-4.4e22, 2}, {7.26e22, 3}, {-5.324e22, 4}, {1.4641e22, 5}}, 5e5, {9.9905, 10.0095}},
      // 1e+30 r^4 / (1 + r)^5 meets 1,000 at -0.0000178% and 0.0000178%; 6e+30
      // as a double is not the 6e+30 typed, and the doubles' present value
      // (off by some 5e+14 there) met the price at -0.0154% and 0.0154%.
      {"amounts of 1e+30 that cancel to fourth order near 0%",
       {{1e30, 1}, {-4e30, 2}, {6e30, 3}, {-4e30, 4}, {1e30, 5}}, 1000, {-1.77827901475e-5, 1.77827980532e-5}},
      // 1e+20 r^19 / (1 + r)^20 meets 1 at 9.77219%; in doubles the scan
      // marked forty intervals of rounding and the search took a rate in each.
      {"amounts of 1e+20 that cancel to the 19th order at 0%", binomial(19, 20), 1, {9.7722}},
      // The same at 1e+290: met some 5.5e-16 from 0%, where some 1,000 bits
      // of the terms cancel: shown as 0.00%, the present value's side of
      // the price settled at the precision those amounts need. The root lies
      // well inside the settling distance of 0%, which tells the rate found
      // no closer: of either sign.
      {"amounts of 1e+290 that cancel to the 19th order at 0%", binomial(19, 290), 1, {5.45559478117e-14}},
      // Whole numbers a year apart within the boxes' ranges that cancel to
      // the 19th order: the price of 0 is crossed at 0% itself, a root of
      // order 19; each side of it is settled exactly.
      {"amounts that cancel to the 19th order at 0%, price 0", binomial(19, 0), 0, {0}},
      {"amounts of 1e+6 a year apart that cancel to fourth order near 10%",
       {{1000000, 1}, {-4400000, 2}, {7260000, 3}, {-5324000, 4}, {1464100, 5}}, 0.05, {8.347, 11.7175}},
      // 3 / (1 + r)^0.5 meets 2 at 125% exactly, a double: no precision
      // tells the sign there, and the sides beside it settle the rate.
      {"a root at a double, half a year away", {{3, 0.5}, {-2, 0}}, 0, {125}},
      // Amounts 9,999,999,999 years away (or ago) move with the rate so
      // fast that the present value crosses the price within 1e-9 of 0%;
      // Newton's steps crawl there, and the bracket settles the rate.
      {"a payment today, an amount 9,999,999,999 years away", {{-1, 0}, {0.02099815, 9999999999}}, 0,
       {-3.86332094002e-8}},
      {"a root near 0% beside one at 1.38%", {{1000, 9999999999}, {0.00254081, 0}, {-2358.29, 1000}}, 0,
       {-8.57935788581e-9, 1.3836}},
      {"two amounts a year apart 999,999,999 years ago", {{9999999999, -999999999}, {-9999999999, -999999998}}, 5,
       {3.51733711474e-8}},
      // One amount's present value never meets a price of 0, but in doubles
      // it is 0 wherever it is discounted below their range (1,308 in 1,000
      // years from some 110% on, -46,325 in 1e+9 years from 0.0001% on),
      // and every interval there met the price: forty rates.
      {"one amount discounted below the doubles' range", {{1308, 1000}}, 0, {}},
      {"one amount 1e+9 years away", {{-46325, 1e9}}, 0, {}},
      // Also where the product alone leaves the range (0.0384 times a
      // factor of 1e-322 at 110%), and beside the price met by an amount due
      // today: -0.01204 (1 + r)^-1000 meets 0.01 (1 + r)^-9999999999 only
      // at -1.86e-9% (thirty-nine rates before, from 4%; then none, where
      // the second amount left the doubles' range at 0.0001%).
      {"one amount whose product leaves the doubles' range", {{0.0384, 1000}}, 0, {}},
      {"the price met today, one amount discounted below the range",
       {{-0.01204, 1000}, {0.01, 9999999999}, {0.01, 0}}, 0.01, {-1.85649365468e-9}},
      // The largest double and 1e+300 today: their sum alone leaves the
      // range, the present value does not. The rate is
      // exp(-ln(S) / 12556418.4) - 1 for S their sum with 8,801,576,123:
      // -0.00565258842% (40 digits).
      {"today's amounts summing beyond the largest double",
       {{1.7976931348623157e308, 0}, {-1, 12556418.4}, {1e300, 0}, {8801576123, 0}}, 0, {-0.0056525884}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImplicitRates r = findImplicitRates(flowsOf(c.flows), c.price);
    ASSERT_EQ(r.count, static_cast<Int64>(c.rates.size()));
    for (std::size_t i = 0; i < c.rates.size(); ++i) {
      const double want = c.rates[i];
      EXPECT_NEAR(r.percent(static_cast<Int64>(i) + 1), want,
                  std::abs(want) < kFourDecimals ? settling(want) : kFourDecimals)
          << i;
    }
  }
}

TEST(ImplicitRateSearch, CrossingsCloseTogetherAreEachListed) {
  // Two or three crossings inside one half percent of the scan, where the
  // present value ends on the same side of the price (or, with three,
  // crosses once from end to end). Reference: tests/oracles/irr_crossings.py.
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> flows;
    double price;
    std::vector<double> rates;  // percent
  };
  const Case cases[] = {
      {"a payment, then a receipt", {{-1814.06, 1}, {1000, 2}}, -822.70, {10.025578276770, 10.475211804669}},
      {"the pump, its price paid today", {{220500, 1}, {-121550.40, 2}}, 100000, {10.100000000000, 10.400000000000}},
      {"the pump, all of it a flow", {{-100000, 0}, {220500, 1}, {-121550.40, 2}}, 0,
       {10.100000000000, 10.400000000000}},
      {"three in one half percent", {{-3306000000, 1}, {3643211000, 2}, {-1338272106, 3}}, -1e9,
       {10.100000000000, 10.200000000000, 10.300000000000}},
      {"a thousandth of a percent apart", {{220201000, 1}, {-121221201, 2}}, 1e8, {10.100000000000, 10.101000000000}},
      {"half a year apart", {{22025000, .5}, {-12127515, 1}}, 1e7, {21.220100000000, 21.330225000000}},
      // 10^6 (x - 0.999)(x - 1.001), x = (1 + r)^-4999999999: two crossings
      // 4e-13 apart, within the settling distance of 0% and of each other,
      // each listed (0.00% twice on the screen); that distance does not
      // tell their signs.
      {"either side of 0%, 4,999,999,999 years apart", {{999999, 0}, {-2000000, 4999999999}, {1000000, 9999999998}},
       0, {-1.99900066657e-11, 2.00100066757e-11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImplicitRates r = findImplicitRates(flowsOf(c.flows), c.price);
    ASSERT_EQ(r.count, static_cast<Int64>(c.rates.size()));
    for (std::size_t i = 0; i < c.rates.size(); ++i) {
      EXPECT_NEAR(r.percent(static_cast<Int64>(i) + 1), c.rates[i], settling(c.rates[i])) << i;
    }
  }
}

TEST(ImplicitRateSearch, RatesSettleExactly) {
  // Rates that met the price test early keep stepping: exactly 10 and 20,
  // and the rate of no gain is exactly zero, not slightly below it.
  const ImplicitRates two = findImplicitRates(flowsOf({{-100, 0}, {230, 1}, {-132, 2}}), 0);
  ASSERT_EQ(two.count, 2);
  EXPECT_NEAR(two.percent(1), 10, 1e-9);
  EXPECT_NEAR(two.percent(2), 20, 1e-9);
  const ImplicitRates one = findImplicitRates(flowsOf({{110, 1}}), 100);
  ASSERT_EQ(one.count, 1);
  EXPECT_NEAR(one.percent(1), 10, 1e-9);
  const ImplicitRates none = findImplicitRates(flowsOf({{100, 1}}), 100);
  ASSERT_EQ(none.count, 1);
  EXPECT_EQ(none.percent(1), 0.0);
  EXPECT_FALSE(std::signbit(none.percent(1)));
}

TEST(ImplicitRateSearch, MoreThanTenRatesAreCountedAndTheFirstTenKept) {
  // Roots at 0%, 50%, ..., 500%: the product of (k x - 2), x = 1 / (1 + r),
  // k = 2..12, as amounts at years 0 to 11.
  const double co[12] = {-2048.0,       78848.0,       -1351680.0,    13601280.0,  -89130624.0,  398739264.0,
                         -1240317760.0, 2676963520.0, -3919172928.0, 3696473088.0, -2014882560.0, 479001600.0};
  FlowList f;
  for (int t = 0; t < 12; ++t) f.add(co[t], t);
  const ImplicitRates r = findImplicitRates(f, 0);
  ASSERT_EQ(r.count, 11);
  // Each to what doubles resolve: at 400% the terms' own rounding moves the
  // present value by 1e-10 where its slope is 4e-3, some 3e-6 percent.
  for (Int64 i = 1; i <= kShownRates; ++i) EXPECT_NEAR(r.percent(i), 50.0 * static_cast<double>(i - 1), 1e-5) << i;
}

TEST(ImplicitRateSearch, AFlatPresentValueRefinesOnlyTheFirstFortyIntervals) {
  // Every amount due today and their sum equal to the price: every
  // interval of the scan meets the price, but only the first 40 are taken,
  // each at its own mid-point.
  const ImplicitRates r = findImplicitRates(flowsOf({{60, 0}, {40, 0}}), 100);
  EXPECT_EQ(r.starts, kMaxStarts);
  EXPECT_EQ(r.count, kMaxStarts);
  EXPECT_NEAR(r.percent(1), -98.75, 1e-9);
  EXPECT_NEAR(r.percent(10), -94.25, 1e-9);
}

TEST(ImplicitRateSearch, OverflowingPresentValuesEndWithoutARate) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> flows;
    double price;
    Int64 count;
  };
  const Case cases[] = {
      // Infinite on one side of the price's rate and zero on the other.
      {"a date far in the past", {{1, -999999999}}, 1, 1},
      {"huge price", {{110, 1}}, 1e300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImplicitRates r = findImplicitRates(flowsOf(c.flows), c.price);
    EXPECT_EQ(r.count, c.count);
    for (Int64 i = 1; i <= std::min<Int64>(r.count, kShownRates); ++i) EXPECT_TRUE(std::isfinite(r.percent(i)));
  }
}

TEST(ImplicitRateSearch, PresentValueAtMinusOneHundredPercent) {
  const FlowList f = flowsOf({{5, 0}, {3, 1}});
  EXPECT_TRUE(std::isinf(presentValueAt(f, -1)));
  EXPECT_EQ(presentValueAt(flowsOf({{5, 0}, {3, -1}}), -1), 5);
  EXPECT_NEAR(presentValueAt(f, 0.25), 5 + 3 / 1.25, 1e-12);
}

}  // namespace
