#include "calc/equity/stock_pe_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/equity/shown_text.h"
#include "calc/equity/stock_pe_cash_flows.h"
#include "render/number_format.h"
#include "support/last_outcome.h"

namespace {

// Boxes 1..6: horizon, yield %, dividend growth %, benchmark growth %,
// current ratio, end ratio.
struct Boxes {
  double H, yield, dividendGrowth, benchmarkGrowth, currentRatio, endRatio;
};

// The present value of the flows term by term, as an investor would add them
// up: yearly dividends, the partial one of a fractional horizon, the end
// price.
double valueBySum(const Boxes& b, double r) {
  const double d = b.yield;
  const double g = 1 + 0.01 * b.dividendGrowth;
  const double end = 100 / b.currentRatio * std::pow(1 + 0.01 * b.benchmarkGrowth, b.H) * b.endRatio;
  const double whole = std::floor(b.H);
  double v = 0;
  for (double t = 1; t <= whole; ++t) v += d * std::pow(g, t - 1) / std::pow(1 + r, t);
  if (b.H > whole) v += (b.H - whole) * d * std::pow(g, b.H - 1) / std::pow(1 + r, b.H);
  return v + end / std::pow(1 + r, b.H);
}

// Runs the computation on the boxes.
class StockPEResults : public ::testing::Test, protected LastOutcome<PriceEarningsReturn> {
 protected:
  void run(const Boxes& b) {
    take(priceEarningsReturn({.horizonYears = b.H, .yieldPercent = b.yield,
                              .dividendGrowthPercent = b.dividendGrowth, .benchmarkGrowthPercent = b.benchmarkGrowth,
                              .currentRatio = b.currentRatio, .endRatio = b.endRatio}));
  }
};

TEST_F(StockPEResults, ReturnIsARootOfTheCashFlows) {
  // Reference values: tests/oracles/stock_pe.py (roots bisected in 50-digit
  // arithmetic).
  struct Case {
    Boxes in;
    double rate, endPrice;
  };
  const Case cases[] = {
      {{10, 3, 5, 5, 20, 20}, 8.0, 162.889462678},
      {{1, 3, 5, 5, 20, 20}, 8.0, 105.0},
      {{2.5, 3, 5, 5, 20, 20}, 8.00414201182, 112.972632195},
      {{0.5, 3, 5, 5, 20, 20}, 8.02142857143, 102.46950766},
      {{30, 5, 0, 0, 20, 0}, 2.84463576919, 0},
      {{20, 3, 5, 5, 20, 0}, -0.0664958885294, 0},
      // Plain Newton from 10% leaves the rates above -100% here.
      {{1, 3, 5, 5, 20, 0}, -97.0, 0},
      {{3, 3, -150, 5, 20, 20}, 5.75613392463, 115.7625},
      {{3, 3, -100, 5, 20, 20}, 6.00958427261, 115.7625},
      {{2.5, 3, -100, 5, 20, 20}, 6.21032455673, 112.972632195},
      {{7, 4, 2, 6, 15, 18}, 12.1467349777, 180.435631079},
      {{12.25, 2.5, 8, 3, 25, 12}, 1.62275515656, 68.9441211687},
      {{0.1, 1, 0, 0, 10, 10}, 1.00451202103, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    run(c.in);
    ASSERT_EQ(check, -1) << warning;
    EXPECT_EQ(v.currentPrice, 100);
    EXPECT_NEAR(v.endPrice, c.endPrice, 1e-8 * std::max(1.0, c.endPrice));
    const double r = v.returnPercent / 100;
    EXPECT_LE(std::abs(valueBySum(c.in, r) - 100), kIndexTolerance * 1.000001);
    // The rates within the tolerance of 100: 0.0001 over the value's slope.
    const double slope = (valueBySum(c.in, r + 1e-7) - valueBySum(c.in, r - 1e-7)) / 2e-7;
    EXPECT_NEAR(v.returnPercent, c.rate, 100 * kIndexTolerance / std::abs(slope) * 1.01 + 1e-9);
    EXPECT_EQ(v.horizonYears, c.in.H);
  }
}

TEST_F(StockPEResults, ShowsTheExactEndPriceAndAReturnWithinTheTolerance) {
  // At the ends of what the boxes take: horizons up to 99,999,999 years,
  // rates in the thousands of percent, end prices from 1e-1800 to 10^49.
  // The end price's text is its exact value's, to 15 significant digits and
  // then the cents or the 9 digits of the exponent form; the return lies
  // where the value is within the tolerance of 100, around the root Newton's
  // method reaches. Reference values: tests/oracles/stock_pe.py
  struct Case {
    Boxes in;
    ShownTexts endPrice;
    double low, high;  // percent
  };
  const Case cases[] = {
      {{1300, 3, 5, 5, 20, 20}, {"3.51632324e+29"}, 7.999997000003, 8.000003000003},
      {{2249, 2.43, 1, 1, 20, 20}, {"523,322,776,834.36"}, 3.42999757000243, 3.43000243000243},
      {{99999999, 3, 5, 0, 20, 20}, {"100.00"}, 7.999997000003, 8.000003000003},
      {{30, 3652.63, 3652.63, 3652.63, 20, 20}, {"1.69852673e+49"}, 7305.2563473736475, 7305.2636526336577},
      {{12.5, 2.43, -50, 3652.63, .00001, 100000}, {"4.77745744e+31"}, 23577.687522372395, 23577.691311161122},
      {{300, .00001, 0, -99.9999, 20, 20}, {"0.00"}, -4.2261739694099373, -4.2261732787465295},
      {{99999999, 12.87, -99.9999, -48.3, 99999999, 20}, {"0.00"}, -48.300007826699353, -48.300007826697976},
      {{30, 5, 0, 3652.63, 1e+300, 1e-300}, {"0.00"}, 2.8446281074107894, 2.8446434309892698},
      {{0.0001, 3, 5, 5, 20, 20}, {"100.00"}, 6.9682159258586148, 9.1291172278330483},
      {{1000000, 99999999, 0, 0, .0000001, 99999999}, {"9.99999990e+16"}, 99999899.000101, 100000099.000099},
      // Dividends changing sign each year, their sums beyond every number
      // but next to 1100%.
      {{99999999, .35, -1300, 0, 1000, 0}, {"0.00"}, 1099.9998940051886, 1099.9998940052126},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.H);
    run(c.in);
    ASSERT_EQ(check, -1) << warning;
    EXPECT_TRUE(shownAsOneOf(formatNumber(v.endPrice, 2), c.endPrice));
    EXPECT_GE(v.returnPercent, c.low);
    EXPECT_LE(v.returnPercent, c.high);
  }
}

TEST_F(StockPEResults, RefusesBadBoxesAndFlowsThatAreNotNumbers) {
  struct Case {
    Boxes in;
    Int64 box;
    std::string warning;
  };
  const std::string wholeYears = "With this growth rate the horizon must be a whole number of years.";
  const std::string tooLarge = "The price at the end of this horizon is too large to compute.";
  const std::string noRate = "No rate of return makes these cash flows worth the current price.";
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0}, 1, "The planning horizon must be a positive number."},
      {{-1, 3, 5, 5, 20, 20}, 1, "The planning horizon must be a positive number."},
      {{10, 0, 5, 5, 20, 20}, 2, "Please choose a positive value for the dividend yield."},
      {{10, 3, 5, 5, 0, 20}, 5, "Please choose a positive value for the current price/earnings ratio."},
      {{10, 3, 5, 5, 20, -1}, 6, "The end-of-horizon price/earnings ratio cannot be negative."},
      // A negative growth factor has no fractional power; 0 none below 1.
      {{2.5, 3, -150, 5, 20, 20}, 1, wholeYears},
      {{0.5, 3, -100, 5, 20, 20}, 1, wholeYears},
      {{2.5, 3, 5, -150, 20, 20}, 1, wholeYears},
      {{15000, 3, 5, 5, 20, 20}, 1, tooLarge},
      {{99999999, 3, 5, 5, 20, 20}, 1, tooLarge},
      // Every flow negative or zero: nothing is worth 100.
      {{3, 3, -300, -300, 20, 20}, 1, noRate},
      // 3 - 200 at year 1 alone: a growth of -100% leaves no later dividend.
      {{1, 3, -100, -300, 20, 20}, 1, noRate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    v.returnPercent = 4.5;
    v.endPrice = 77;
    run(c.in);
    EXPECT_EQ(check, c.box);
    EXPECT_EQ(warning, c.warning);
    EXPECT_EQ(v.returnPercent, 4.5);
    EXPECT_EQ(v.endPrice, 77);
  }
}

TEST_F(StockPEResults, ReturnsAboveTheLargestShownAreTooLargeToShow) {
  // Reference values: tests/oracles/stock_pe_too_large.py (1 + r in
  // 60-digit arithmetic; the largest rate shown is the largest double over
  // 100, its percentage the largest double).
  struct Case {
    Boxes in;
    bool tooLarge;
    double low, high;
  };
  const Case cases[] = {
      {{0.000123, 2.5, -14.65, 326, 1, 4806.68}, true, 0, 0},
      {{0.0000001, 3, 0, 0, 0.0000001, 99999999}, true, 0, 0},
      {{0.01, 0.0001, 0, 0, 1, 1071.5}, false, 9.9810012220756710e+304, 9.9829976219534199e+304},
      {{0.01, 0.0001, 0, 0, 1, 1174.9}, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.endRatio);
    run(c.in);
    if (c.tooLarge) {
      EXPECT_EQ(check, 1);
      EXPECT_EQ(warning, "The rate of return is too large to show.");
      continue;
    }
    ASSERT_EQ(check, -1) << warning;
    EXPECT_GE(v.returnPercent, c.low);
    EXPECT_LE(v.returnPercent, c.high);
  }
}

TEST(StockPECashFlows, TheExactSignAboveTheIndexIsThatOfTheSumTermByTerm) {
  struct Case {
    Boxes in;
    double r;
  };
  const Case cases[] = {
      {{10, 3, 5, 5, 20, 20}, 0.06},   {{10, 3, 5, 5, 20, 20}, 0.2},
      {{2.5, 3, 5, 5, 20, 20}, 0.07},  {{2.5, 3, 5, 5, 20, 20}, 0.09},
      // Dividends changing sign each year; an end price below 0.
      {{5, 3, -150, 5, 20, 20}, -0.3}, {{5, 3, -150, 5, 20, 20}, 0.1},
      {{3, 3, 5, -250, 20, 20}, 0.1},
      {{0.000123, 2.5, -14.65, 326, 1, 4806.68}, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    const double sum = valueBySum(c.in, c.r);
    ASSERT_GT(std::fabs(sum - 100), 1);  // the double sum's sign is sure
    const PriceEarningsEntries e{.horizonYears = c.in.H, .yieldPercent = c.in.yield,
                                 .dividendGrowthPercent = c.in.dividendGrowth,
                                 .benchmarkGrowthPercent = c.in.benchmarkGrowth,
                                 .currentRatio = c.in.currentRatio, .endRatio = c.in.endRatio};
    EXPECT_EQ(signAboveIndex(e, c.r), sum > 100 ? 1 : -1);
  }
  // Below a dividend growth of 5%, the closed form is not read.
  EXPECT_FALSE(signAboveIndex({.horizonYears = 10, .yieldPercent = 3, .dividendGrowthPercent = 5,
                               .benchmarkGrowthPercent = 5, .currentRatio = 20, .endRatio = 20},
                              0.04));
}

TEST_F(StockPEResults, LongHorizonsAnswerInClosedForm) {
  // A benchmark that does not grow keeps the end price finite; the dividends
  // are a growing perpetuity: 3 / (1 + r - 1.05) = 100 gives 8%.
  run({99999999, 3, 5, 0, 20, 20});
  ASSERT_EQ(check, -1) << warning;
  EXPECT_NEAR(v.returnPercent, 8, 1e-4);
  run({99999998.5, 3, 5, 0, 20, 20});
  ASSERT_EQ(check, -1) << warning;
  EXPECT_NEAR(v.returnPercent, 8, 1e-4);
  // An end ratio of 0 needs no end price, however it would grow.
  run({15000, 3, 5, 5, 20, 0});
  ASSERT_EQ(check, -1) << warning;
  EXPECT_EQ(v.endPrice, 0);
  EXPECT_NEAR(v.returnPercent, 8, 1e-4);
}

TEST(StockPEFlows, ClosedFormsMatchTheTermByTermSums) {
  struct Case {
    Boxes in;
    double r;
  };
  const Case cases[] = {
      {{10, 3, 5, 5, 20, 20}, 0.1},   {{10, 3, 5, 5, 20, 20}, 0.05},  // r equal to the growth
      {{10, 3, 5, 5, 20, 20}, 0.0500001}, {{7.5, 4, 12, 3, 15, 18}, -0.3},
      {{9, 3, -150, 5, 20, 20}, 0.2}, {{4, 3, -100, 5, 20, 0}, 0.07},
      {{250, 2, 1, 1, 20, 20}, 0.03}, {{0.25, 3, 5, 5, 20, 20}, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.H);
    const Boxes& b = c.in;
    const PriceEarningsEntries in{b.H, b.yield, b.dividendGrowth, b.benchmarkGrowth, b.currentRatio, b.endRatio};
    const IndexValue iv = PeValuation(in, *endPrice(in))(c.r);
    const double sum = valueBySum(b, c.r);
    EXPECT_NEAR(static_cast<double>(iv.value), sum, 1e-12 * std::abs(sum));
    const double h = 1e-6;
    const double slope = (valueBySum(b, c.r + h) - valueBySum(b, c.r - h)) / (2 * h);
    EXPECT_NEAR(static_cast<double>(iv.slope), slope, 1e-5 * std::abs(slope));
  }
}

// Just above -100% the flows of a long horizon are worth more than any long
// double: the value is infinite with the sign of the largest. At
// 1 + r = 2^-53 the end price of year 1,000, 100 (1.05)^1000, is worth
// e^(ln 100 + 48.8 + 36,737); in year 1,001 the last dividend 3 (1.05)^1000
// is worth e^(ln 3 + 48.8 + 36,774) and the end price -100 2^1001, which
// outweighs it, e^(ln 100 + 693.8 + 36,774): all beyond e^11,357.
TEST(StockPEFlows, BeyondTheRangeInfiniteWithTheSignOfTheLargestFlow) {
  const double least = std::nextafter(-1.0, 0.0);
  const long double infinity = std::numeric_limits<long double>::infinity();
  const PriceEarningsEntries rising{1000, 3, 5, 5, 20, 20};
  const IndexValue up = PeValuation(rising, *endPrice(rising))(least);
  EXPECT_EQ(up.value, infinity);
  EXPECT_EQ(up.slope, -infinity);
  const PriceEarningsEntries opposed{1001, 3, 5, -300, 20, 20};
  const IndexValue down = PeValuation(opposed, *endPrice(opposed))(least);
  EXPECT_EQ(down.value, -infinity);
  EXPECT_EQ(down.slope, infinity);
}

}  // namespace
