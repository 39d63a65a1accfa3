// The side of the price the present value lies on, as each of the rate
// search's ways tells it, against the exact side: amounts due a whole number
// of years from now make the present value a rational function of 1 + r, so
// that the integers of irr_whole_years settle its side at any double rate
// exactly. Every side the doubles (over the dates' runs, or by Horner's rule
// over the dates' periods) or the intervals tell must be that one.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "calc/cashflow/irr_double_value.h"
#include "calc/cashflow/irr_evaluator.h"
#include "calc/cashflow/irr_typed_dates.h"
#include "calc/cashflow/irr_whole_years.h"
#include "calc/cashflow/irr_wide_value.h"
#include "core/typed_rational.h"

namespace {

// A typed amount of at most 10 characters: whole, or with decimals.
double typedAmount(std::mt19937_64& random) {
  std::uniform_int_distribution<long long> digits(1, 9999999999LL);
  std::uniform_int_distribution<int> places(0, 9), sign(0, 1);
  std::string text = std::to_string(digits(random) % static_cast<long long>(std::pow(10, places(random) + 1)));
  const int point = places(random);
  if (point > 0 && point < static_cast<int>(text.size())) text.insert(text.end() - point, '.');
  return (sign(random) == 0 ? 1 : -1) * std::strtod(text.c_str(), nullptr);
}

// Flows that cancel to the k-th order near 10%: C(k, j) (-1.1)^j a year
// apart, times a scale, beside a few amounts of their own.
FlowList cancelling(std::mt19937_64& random, int k) {
  FlowList f;
  const double scale = std::pow(10, std::uniform_int_distribution<int>(0, 3)(random));
  double c = 1;
  for (int j = 0; j <= k; ++j) {
    f.add(std::round(c * scale * std::pow(-1.1, j) * 1e4) / 1e4, j + 1);
    c = c * (k - j) / (j + 1);
  }
  return f;
}

TEST(RateSides, EveryWayTellsTheExactSideOrNone) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> anyRate(-0.99, 5.005), nearTen(0.0999, 0.1001);
  std::uniform_int_distribution<int> years(0, 40), count(1, 20), order(2, 9);
  int told = 0, toldWide = 0, toldPeriodic = 0;
  for (int set = 0; set < 300; ++set) {
    FlowList flows = set % 3 == 0 ? cancelling(random, order(random)) : FlowList{};
    for (int i = count(random); flows.count < 20 && i > 0; --i) flows.add(typedAmount(random), years(random));
    const double price = set % 2 == 0 ? 0 : typedAmount(random);
    const std::vector<TypedDate> dates = typedDates(flows);
    const std::optional<WholeYearsExcess> exact = WholeYearsExcess::of(dates, price);
    ASSERT_TRUE(exact.has_value());
    const DoubleExcessAt doubles(dates, price);
    const WidePresentValue wide(dates, price);
    const std::optional<PeriodicSide> periodic = PeriodicSide::of(lessPrice(dates, typedRational(price)));
    ASSERT_TRUE(periodic.has_value());
    for (int k = 0; k < 40; ++k) {
      const double rate = k % 2 == 0 ? anyRate(random) : nearTen(random);
      const int side = exact->at(rate, false).sign;
      if (const DoubleExcess d = doubles.at(rate); std::abs(d.excess) > d.bound) {
        ++told;
        EXPECT_EQ(d.excess > 0 ? 1 : -1, side) << set << " at " << rate;
      }
      if (const int s = periodic->at(rate); s != 0) {
        ++toldPeriodic;
        EXPECT_EQ(s, side) << set << " at " << rate << " by periods";
      }
      const int wideSide = wide.at(rate, 128, false).sign;
      if (wideSide == 0) continue;
      ++toldWide;
      EXPECT_EQ(wideSide, side) << set << " at " << rate;
    }
  }
  // Most sides are told (and so checked) by each.
  EXPECT_GT(told, 6000);
  EXPECT_GT(toldWide, 9000);
  EXPECT_GT(toldPeriodic, 6000);
}

TEST(RateSides, PeriodsOfAQuarterTellTheWideValuesSide) {
  // Dates a whole number of quarters from today, and the price: the side
  // by Horner's rule in (1 + r)^(-1/4) against the intervals' at the bits
  // the data need.
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> anyRate(-0.99, 5.005);
  std::uniform_int_distribution<int> quarters(-8, 100), count(1, 20);
  int told = 0;
  for (int set = 0; set < 100; ++set) {
    FlowList flows;
    for (int i = count(random); i > 0; --i) flows.add(typedAmount(random), quarters(random) / 4.0);
    const double price = typedAmount(random);
    const std::vector<TypedDate> dates = typedDates(flows);
    const std::optional<PeriodicSide> periodic = PeriodicSide::of(lessPrice(dates, typedRational(price)));
    ASSERT_TRUE(periodic.has_value());
    const WidePresentValue wide(dates, price);
    for (int k = 0; k < 20; ++k) {
      const double rate = anyRate(random);
      const int side = periodic->at(rate);
      if (side == 0) continue;
      ++told;
      EXPECT_EQ(side, wide.at(rate, wide.neededBits(), false).sign) << set << " at " << rate;
    }
  }
  EXPECT_GT(told, 1500);
}

TEST(RateSides, TheDoublesTellTheWideValuesSideOnDatesOfEveryKind) {
  // Dates in runs of their own (sevenths of a year, past dates, dates far
  // beyond the doubles' range of discounts) and amounts of every size, some
  // beyond 2^300: each side the doubles tell against the intervals' at the
  // bits the data need.
  std::mt19937_64 random(20261217);
  std::uniform_real_distribution<double> anyRate(-0.99, 5.005);
  std::uniform_int_distribution<int> kind(0, 3), sevenths(-70, 700), whole(0, 64), count(1, 12);
  std::uniform_int_distribution<long long> far(1000, 2000000);
  int told = 0;
  for (int set = 0; set < 150; ++set) {
    FlowList flows;
    for (int i = count(random); i > 0; --i) {
      const int k = kind(random);
      const double years = k == 0 ? sevenths(random) / 7.0 : k == 1 ? static_cast<double>(far(random)) / 10 : whole(random);
      flows.add(typedAmount(random) * (k != 3 ? 1 : set % 2 == 0 ? 1e-80 : 1e+150), years);
    }
    const double price = set % 2 == 0 ? 0 : typedAmount(random);
    const std::vector<TypedDate> dates = typedDates(flows);
    const DoubleExcessAt doubles(dates, price);
    const WidePresentValue wide(dates, price);
    for (int k = 0; k < 20; ++k) {
      const double rate = anyRate(random);
      const DoubleExcess d = doubles.at(rate);
      if (!(std::abs(d.excess) > d.bound)) continue;
      ++told;
      EXPECT_EQ(d.excess > 0 ? 1 : -1, wide.at(rate, wide.neededBits(), false).sign) << set << " at " << rate;
    }
  }
  EXPECT_GT(told, 1500);
}

TEST(RateSides, PeriodsTellTheSideBesideAZeroOfOrder19) {
  // 1e+5 C(19, k) (-1)^k in k + 1 years, k = 0 to 19, against a price of
  // 0: 1e+5 r^19 / (1 + r)^20, on the side of r at every rate but 0%, where
  // the amounts, up to 9.2e+9, hide it from every sum of terms.
  FlowList f;
  long long c = 1;
  for (int k = 0; k <= 19; ++k) {
    f.add(static_cast<double>((k % 2 == 0 ? c : -c) * 100000), k + 1);
    c = c * (19 - k) / (k + 1);
  }
  const std::optional<PeriodicSide> periodic = PeriodicSide::of(typedDates(f));
  ASSERT_TRUE(periodic.has_value());
  for (const double rate : {-0.5, -0.01, -1e-6, -1e-12, 1e-12, 1e-6, 0.01, 0.5, 3.0}) {
    EXPECT_EQ(periodic->at(rate), rate > 0 ? 1 : -1) << rate;
  }
  EXPECT_EQ(periodic->at(0), 0);
}

TEST(RateSides, ARateThatMeetsThePriceExactly) {
  // -100 today, 150 in a year and -50 in two meet a price of 0 at -50% and
  // at 0%, both doubles: whole years tell it exactly.
  FlowList f;
  f.add(-100, 0);
  f.add(150, 1);
  f.add(-50, 2);
  RateEvaluator e(f, 0);
  EXPECT_TRUE(e.at(-0.5).exact);
  EXPECT_TRUE(e.at(0).exact);
  EXPECT_EQ(e.at(-0.25).sign, 1);
  EXPECT_EQ(e.at(0.25).sign, -1);
  // 3 half a year away meets 2 at 125% exactly; no interval tells it, and
  // the side there stays open, however many bits.
  FlowList half;
  half.add(3, 0.5);
  half.add(-2, 0);
  RateEvaluator h(half, 0);
  EXPECT_EQ(h.at(1.25).sign, 0);
  EXPECT_FALSE(h.at(1.25).exact);
  EXPECT_EQ(h.at(std::nextafter(1.25, 2.0)).sign, -1);
  EXPECT_EQ(h.at(std::nextafter(1.25, 0.0)).sign, 1);
}

}  // namespace
