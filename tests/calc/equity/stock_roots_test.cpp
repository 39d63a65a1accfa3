// The two stock searches where no double rate has a value within their
// tolerance: the root lies between two neighbouring doubles, or between the
// least double of the domain and its end. Each answers with a double next to
// the exact root, never with a refusal.
// Reference values: tests/oracles/stock_roots.py

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "calc/equity/multistage_results.h"
#include "calc/equity/shown_text.h"
#include "calc/equity/stock_pe_cash_flows.h"
#include "calc/equity/stock_pe_results.h"
#include "render/number_format.h"
#include "support/last_outcome.h"

namespace {

// Boxes 1..6 of Stocks (Price/Earnings).
struct PeBoxes {
  double H, yield, dividendGrowth, benchmarkGrowth, currentRatio, endRatio;
};

PriceEarningsEntries peEntries(const PeBoxes& b) {
  return {.horizonYears = b.H, .yieldPercent = b.yield, .dividendGrowthPercent = b.dividendGrowth,
          .benchmarkGrowthPercent = b.benchmarkGrowth, .currentRatio = b.currentRatio, .endRatio = b.endRatio};
}

// The least double rate: above it the doubles lie 2^-53 apart.
const double kLeastRate = std::nextafter(-1.0, 0.0);

TEST(StockRoots, PriceEarningsAnswersRootsNextToMinusOneHundredPercent) {
  // ln(1 + r) at the exact root. The rate shown is a double next to it: 1 + r
  // within one step of 2^-53 of the root's, or the least double rate where
  // the root lies below it.
  struct Case {
    PeBoxes in;
    double logOnePlusRate;
    ShownTexts text;
  };
  const Case cases[] = {
      // Refused before as "no rate": 1 + r below 10^-15.
      {{0.01, 3, 5, 5, 20, 14.03}, -35.36392702182393618, {"-100.00"}},  // 1 + r = 4.381690e-16
      {{0.01, 3, 5, 5, 20, 14.2}, -34.160007376515430565, {"-100.00"}},  // 1 + r = 1.460486e-15
      {{0.0001, 3, 5, 5, 20, 14.03}, -3545.2542752649924287, {"-100.00"}},  // 1 + r = 2.068385e-1540
      {{0.5, 3, 5, 5, 20, 0.00001}, -8.4481303211542573926, {"-99.98"}},  // 1 + r = 2.143007e-04
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.endRatio);
    LastOutcome<PriceEarningsReturn> x;
    x.take(priceEarningsReturn(peEntries(c.in)));
    ASSERT_EQ(x.check, -1) << x.warning;
    EXPECT_TRUE(shownAsOneOf(formatNumber(x.v.returnPercent, 2), c.text));
    // 100 r rounds r by less than a step of 2^-53 more.
    const double onePlus = 1 + x.v.returnPercent / 100;
    const double root = std::exp(c.logOnePlusRate);
    if (root < std::ldexp(1.0, -53)) {
      EXPECT_EQ(x.v.returnPercent, 100 * kLeastRate);
    } else {
      EXPECT_LE(std::abs(onePlus - root), std::max(std::ldexp(1.0, -52), kIndexTolerance * root));
    }
  }
}

TEST(StockRoots, PriceEarningsAnswersTheRootNearerTenPercentOfTwo) {
  // The value falls below every number as r falls to -1 (a negative end
  // price, or dividends changing sign, last) and peaks above 100: refused
  // before as "no rate". The rate shown lies within the tolerance of the
  // root nearer the search's start, 10%.
  struct Case {
    PeBoxes in;
    double root, halfWidth;  // the rates within the tolerance: root +- halfWidth
    ShownTexts text;
  };
  const Case cases[] = {
      {{41, 8053, -99.99, -279, 865.58, 32116.79}, 0.78239281421025195255, 0.00000000100909, {"78.24"}},
      {{38, 99999999, -214, 7.14, .1, 0}, 0.14000006840008276413, 0.0000000000000684002, {"14.00"}},
      // The peak lies above r = 1, where the value is already below 100.
      {{27, 357387, -99.9, -332, 15, 511.26}, 1.0036935902117512776, 0.0000000000432111, {"100.37"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.H);
    LastOutcome<PriceEarningsReturn> x;
    x.take(priceEarningsReturn(peEntries(c.in)));
    ASSERT_EQ(x.check, -1) << x.warning;
    EXPECT_TRUE(shownAsOneOf(formatNumber(x.v.returnPercent, 2), c.text));
    EXPECT_NEAR(x.v.returnPercent / 100, c.root, 1.01 * c.halfWidth + 1e-15);
  }
}

TEST(StockRoots, SignOfTheValueAsTheRateFallsToMinusOne) {
  // That of the net flow at the latest time that has one; the end price and
  // the last dividend compared exactly where their signs differ.
  struct Case {
    PeBoxes in;
    int sign;
  };
  const Case cases[] = {
      {{2.5, 3, -100, -300, 20, 20}, 1},  // fractional: every flow 0 or more
      {{1, 3, 5, -200, 20, 0.59}, 1},     // the end -2.95 against 3
      {{1, 3, 5, -200, 20, 0.61}, -1},    // the end -3.05 against 3
      {{3, 3, 100, -300, 20, 20}, -1},
      {{3, 200, 100, -300, 20, 20}, 1},   // -800 against 800: the year before
      {{2, 200, -300, -300, 20, 20}, 1},  // 400 against -400: the first year's 200
      {{1, 3, -100, -300, 20, 0}, 1},
      {{1, 3, -100, -300, 20, 20}, -1},  // 3 against -200 at year 1: -100% to the power 0
      {{1, 300, -100, -300, 20, 20}, 1},
      {{3, 3, -100, -300, 20, 20}, -1},
      {{99999999, 3, 0, -200.0001, 20, 1}, -1},
      {{99999999, 3, 5, -205, 20, 20}, -1},
  };
  for (const Case& c : cases) {
    const PeBoxes& b = c.in;
    SCOPED_TRACE(testing::Message() << b.H << " " << b.yield << " " << b.endRatio);
    EXPECT_EQ(signNearMinusOne({b.H, b.yield, b.dividendGrowth, b.benchmarkGrowth, b.currentRatio, b.endRatio}),
              c.sign);
  }
}

// A grid of Stocks (Multi-Stage) with the required return solved.
struct Grid {
  Int64 stages;
  Int64 perYear;
  std::map<Int64, double> boxes;
};

LastOutcome<MultiStageValuation> solveReturn(const Grid& g) {
  MultiStageEntries e;
  e.stages = g.stages;
  e.perYear = g.perYear;
  e.solve = kSolveRequiredReturn;
  for (Int64 i = 1; i <= 12; ++i) e.boxes(i) = g.boxes.contains(i) ? g.boxes.at(i) : 0;
  LastOutcome<MultiStageValuation> x;
  x.take(valueMultiStage(e));
  return x;
}

TEST(StockRoots, MultiStageAnswersRootsJustAboveTheFinalRate) {
  // Refused before as "too close to the growth rate": the rate lies within
  // 10^-12 of itself above the final rate, where neighbouring doubles price
  // the share further apart than the tolerance (1e-15 above 1.25% a quarter:
  // doubles 1.7e-18 apart, values 0.17% apart). The rate found is a double
  // next to the root; the duration is the one at the root itself, refused
  // only where it lies beyond every double.
  struct Case {
    const char* name;
    Grid grid;
    double annual;  // percent, at the exact root
    ShownTexts text, duration;
  };
  const Case cases[] = {
      {"one stage 1e-15 above the growth rate", {1, 4, {{1, 0.0000001}, {3, 5}, {12, 99999999}}},
       5.000000000000400000004, {"5.00"}, {"2.53124997e+14"}},
      {"one stage annual", {1, 1, {{1, 0.0000001}, {3, 7.3}, {12, 99999999}}}, 7.300000000000100000001, {"7.30"},
       {"1.07299999e+15"}},
      {"two stages, long first", {2, 12, {{1, 0.0000001}, {2, 600}, {3, 3}, {5, 6.5}, {12, 99999999}}},
       6.500000000000210583144445, {"6.50"}, {"4.77444037e+14"}},
      // f = 714393.15 a period, the root 1.2e-156 above it: below the double
      // nearest f.
      {"a root next to a large final rate", {2, 1, {{1, 271.52}, {2, 28}, {3, 21.00}, {5, 71439315}, {12, 339.78}}},
       71439315.0, {"71,439,315.00"}, {"5.92176167e+161"}},
      // r - f = 3.4e-588492: the root lies below the next double above f.
      {"a root below the next double",
       {3, 1, {{1, 5}, {2, 241062}, {3, 1}, {4, 130.642}, {5, 8}, {7, 27714.5}, {12, 99.9999}}}, 27714.5,
       {"27,714.50"}, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LastOutcome<MultiStageValuation> x = solveReturn(c.grid);
    if (*c.duration.text == 0) {
      EXPECT_EQ(x.check, 12);
      EXPECT_EQ(x.warning, "The stock's duration is too large to compute with these growth rates.");
      continue;
    }
    ASSERT_EQ(x.check, -1) << x.warning;
    EXPECT_TRUE(shownAsOneOf(formatNumber(x.v.returnPercent, 2), c.text));
    EXPECT_TRUE(shownAsOneOf(formatNumber(x.v.durationYears, 2), c.duration));
    const double perPeriod = c.annual / 100 / static_cast<double>(c.grid.perYear);
    const double step = std::nextafter(perPeriod, HUGE_VAL) - perPeriod;
    EXPECT_NEAR(x.v.returnPercent, c.annual, 2.5 * step * 100 * static_cast<double>(c.grid.perYear));
  }
}

}  // namespace
