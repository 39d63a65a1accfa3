// The multi-stage computation: prices, required returns and durations
// against independent values (the dividend stream plus the terminal growing
// perpetuity, and bisection above the final growth rate), the checks in their
// order, and inputs that must answer at once.
// Reference values: tests/oracles/multistage.py

#include "calc/equity/multistage_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "calc/equity/shown_text.h"
#include "render/number_format.h"
#include "support/last_outcome.h"

namespace {

// A grid as typed: stages, dividends a year, and box values by number (the
// boxes not named hold 0).
struct Grid {
  Int64 stages;
  Int64 perYear;
  std::map<Int64, double> boxes;
};

using Computed = LastOutcome<MultiStageValuation>;

// A refusal: the box reopened and the warning.
struct Refused {
  Int64 solve;
  Grid grid;
  Int64 box;
  const char* warning;
};

void compute(Computed& x, Int64 solve, const Grid& g) {
  MultiStageEntries e;
  e.stages = g.stages;
  e.perYear = g.perYear;
  e.solve = solve;
  for (Int64 i = 1; i <= 12; ++i) {
    const auto it = g.boxes.find(i);
    e.boxes(i) = it == g.boxes.end() ? 0 : it->second;
  }
  x.take(valueMultiStage(e));
}

TEST(MultiStageResults, PricesAndDurationsMatchTheDividendStream) {
  // The price and the duration from the typed decimals, and their texts on
  // the results screen (15 significant digits, then the cents or the 9
  // digits of the exponent form): stages of 99,999,999 periods, rates in the
  // thousands of percent or typed a digit apart, values up to 10^301.
  struct Case {
    const char* name;
    Grid grid;  // box 11 holds the required return
    double price, duration;
    ShownTexts priceText, durationText;
  };
  const Case cases[] = {
      {"one stage", {1, 1, {{1, 1}, {3, 5}, {11, 10}}}, 20.0, 22.0, {"20.00"}, {"22.00"}},
      {"two stages", {2, 1, {{1, 2}, {2, 5}, {3, 20}, {5, 5}, {11, 12}}}, 45.596979681085262, 16.965638590474715, {"45.60"}, {"16.97"}},
      {"quarterly", {2, 4, {{1, 0.5}, {2, 20}, {3, 20}, {5, 5}, {11, 12}}}, 52.200949296735175, 15.911092106944112, {"52.20"}, {"15.91"}},
      {"five stages of length 0", {5, 1, {{1, 1}, {3, 30}, {5, 40}, {7, -50}, {9, 60}, {10, 5}, {11, 10}}}, 20.0, 22.0, {"20.00"}, {"22.00"}},
      {"empty first stage", {3, 1, {{1, 1}, {2, 0}, {3, 50}, {4, 3}, {5, 10}, {7, 4}, {11, 9}}}, 22.21193502230452, 21.949602122015915, {"22.21"}, {"21.95"}},
      {"5.9 periods used as 5", {2, 1, {{1, 1}, {2, 5.9}, {3, 20}, {5, 5}, {11, 12}}}, 22.798489840542631, 16.965638590474715, {"22.80"}, {"16.97"}},
      {"-0.5 periods used as 0", {2, 1, {{1, 1}, {2, -0.5}, {3, 50}, {5, 5}, {11, 10}}}, 20.0, 22.0, {"20.00"}, {"22.00"}},
      {"stage growth equal to the return", {2, 1, {{1, 1}, {2, 10}, {3, 12}, {5, 5}, {11, 12}}}, 22.321428571428571, 17.8, {"22.32"}, {"17.80"}},
      {"five stages semi-annual", {5, 2, {{1, 3}, {2, 4}, {3, 15}, {4, 6}, {5, 10}, {6, 8}, {7, -5}, {8, 10}, {9, 7}, {10, 3}, {11, 11}}}, 92.756314714279338, 13.462742735619695, {"92.76"}, {"13.46"}},
      {"three stages monthly", {3, 12, {{1, 0.25}, {2, 24}, {3, 18}, {4, 36}, {5, 9}, {7, 4}, {11, 10}}}, 72.85105029800325, 17.410985240233016, {"72.85"}, {"17.41"}},
      {"99,999,999 months", {2, 12, {{1, 1}, {2, 99999999}, {3, 5}, {5, 9}, {11, 10}}}, 240.0, 20.166666666666667, {"240.00"}, {"20.17"}},
      {"99,999,999 years just below the return", {2, 1, {{1, 2}, {2, 99999999}, {3, 9.99999}, {5, 3}, {11, 10}}}, 19997746.292130951, 10988730.189166289, {"19,997,746.29"}, {"10,988,730.19"}},
      {"four long stages", {5, 4, {{1, 1}, {2, 99999999}, {3, 12}, {4, 99999999}, {5, 11}, {6, 99999999}, {7, 10}, {8, 99999999}, {9, 9}, {10, 3}, {11, 12.00001}}}, 36468632.936303923, 7879165.3723094874, {"36,468,632.94"}, {"7,879,165.37"}},
      {"a price near e^694", {2, 1, {{1, 1}, {2, 99999999}, {3, 10.00075}, {5, 5}, {11, 10}}}, 1.7134148152894479e+301, 99853353.333333333, {"1.71341482e+301"}, {"99,853,353.33"}},
      {"a return a millionth above the final rate", {2, 4, {{1, 1}, {2, 8}, {3, 12}, {5, 7}, {11, 7.000001}}}, 435692053.13023672, 101750000.3329205, {"435,692,053.13"}, {"101,750,000.33"}},
      {"thousands of percent", {3, 12, {{1, 2.43}, {2, 99999999}, {3, 3652.63}, {4, 1300}, {5, -50}, {7, 2.43}, {11, 3652.64}}}, 291600.0, 40438.666666666667, {"291,600.00"}, {"40,438.67"}},
      {"1,300 years monthly", {2, 12, {{1, 1300}, {2, 15600}, {3, 1}, {5, 0}, {11, 1.000001}}}, 21821661.740807967, 703.61438481922075, {"21,821,661.74"}, {"703.61"}},
      {"a dividend of 1e+300", {1, 1, {{1, 1e+300}, {3, 5}, {11, 5.00001}}}, 10.0e+306, 10500001.0, {"1.00000000e+307"}, {"10,500,001.00"}},
      {"a dividend of 1e-300 growing a millionfold", {5, 2, {{1, 1e-300}, {2, 30}, {3, 99999999}, {4, 5}, {5, -99.9999}, {6, 3}, {7, 7}, {8, 1}, {9, 8}, {10, 9}, {11, 9.5}}}, 5.5121530320977645e-135, 193.3855806950772, {"0.00"}, {"193.39"}},
      {"99,999,999 years of decline", {4, 4, {{1, 5}, {2, 99999999}, {3, -99.99}, {4, 40}, {5, 200}, {6, 3}, {7, 0}, {9, 2}, {11, 3}}}, 19.419361103019711, 0.97825031556461792, {"19.42"}, {"0.98"}},
      {"a return of 99,999,999%", {2, 12, {{1, 99999999}, {2, 60}, {3, 99999998}, {5, -99.99}, {11, 99999999}}}, 71999.127970813626, 2.5416668827150945, {"71,999.13"}, {"2.54"}},
      {"rates typed a digit apart", {3, 1, {{1, 0.01}, {2, 1300}, {3, 8.000001}, {4, 2249}, {5, 8.000002}, {7, 8}, {11, 8.000003}}}, 333351.224781529, 36000001.108763559, {"333,351.22"}, {"36,000,001.11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Computed x;
    compute(x, kSolveStockPrice, c.grid);
    ASSERT_EQ(x.check, -1) << x.warning;
    EXPECT_NEAR(x.v.price, c.price, 1e-15 * c.price);
    EXPECT_NEAR(x.v.durationYears, c.duration, 1e-15 * c.duration);
    EXPECT_TRUE(shownAsOneOf(formatNumber(x.v.price, 2), c.priceText));
    EXPECT_TRUE(shownAsOneOf(formatNumber(x.v.durationYears, 2), c.durationText));
    EXPECT_EQ(x.v.solved, kSolveStockPrice);
    EXPECT_EQ(x.v.stages, c.grid.stages);
    EXPECT_EQ(x.v.returnPercent, c.grid.boxes.at(kReturnBox));
    EXPECT_EQ(x.v.dividend, c.grid.boxes.at(kDividendBox));
  }
}

TEST(MultiStageResults, RequiredReturnsMatchABisectionAboveTheFinalRate) {
  // Each rate lies where the value is within 1e-4 of the price: [low, high]
  // from the same bisection at the price times 1 + 1e-4 and 1 - 1e-4.
  struct Case {
    const char* name;
    Grid grid;  // box 12 holds the price
    double low, high, duration;
  };
  const Case cases[] = {
      {"two stages", {2, 1, {{1, 2}, {2, 5}, {3, 20}, {5, 5}, {12, 45.60}}}, 11.998902686720024, 12.000222923801438,
       16.966583553255288},
      {"quarterly", {2, 4, {{1, 0.5}, {2, 20}, {3, 20}, {5, 5}, {12, 52.20}}}, 11.999470427930267, 12.000765142628895,
       15.91084590990682},
      // Newton from the constant-growth rate 10.5% lands below the final
      // growth rate 8%, where the value is infinite; the only rate above it:
      {"no root below the final rate", {2, 1, {{1, 1}, {2, 20}, {3, 0}, {5, 8}, {12, 40}}}, 8.6681460710844481,
       8.66829936525217, 141.77737578793563},
      {"five stages semi-annual",
       {5, 2, {{1, 3}, {2, 4}, {3, 15}, {4, 6}, {5, 10}, {6, 8}, {7, -5}, {8, 10}, {9, 7}, {10, 3}, {12, 80}}},
       12.246577491574456, 12.248388858786704, 11.717529374312879},
      {"three stages monthly", {3, 12, {{1, 0.25}, {2, 24}, {3, 18}, {4, 36}, {5, 9}, {7, 4}, {12, 50}}},
       12.609402150055327, 12.611044324851334, 12.306954547100147},
      {"four long stages",
       {5, 1, {{1, 1}, {2, 99999999}, {3, 5}, {4, 99999999}, {5, 4}, {6, 99999999}, {7, 3}, {8, 99999999},
               {9, 2}, {10, 1}, {12, 30}}},
       8.3330000333300003, 8.3336667000033337, 32.5},
      // The value at the start rate 15% is about 1e23 times the price: many
      // short Newton steps from the left.
      {"200 years at 50%", {2, 1, {{1, 1}, {2, 200}, {3, 50}, {5, 5}, {12, 10}}}, 59.998978440398172, 60.00097849069505,
       15.999595631747627},
      // About e^530 times the price at the start rate.
      {"2,000 years at 50%", {2, 1, {{1, 1}, {2, 2000}, {3, 50}, {5, 5}, {12, 10}}}, 59.999000099990001,
       60.001000100010001, 16.0},
      {"99,999,999 years at 50%", {2, 1, {{1, 1}, {2, 99999999}, {3, 50}, {5, 5}, {12, 10}}}, 59.999000099990001,
       60.001000100010001, 16.0},
      // 2,000 quarters shrinking by a quarter each leave the price to the
      // perpetuity after them: the rate lies 250 orders of magnitude below
      // the start rate, reached by bisecting the digits of r - f.
      {"a rate next to the final rate",
       {5, 4, {{1, 0.0011}, {3, 2000}, {4, 2000}, {5, -99.9999}, {6, 1}, {8, 13.9513}, {12, 63.1044}}},
       1.2334876109170851e-252, 1.2337343503173092e-252, 8.1057180903686006e+253},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Computed x;
    compute(x, kSolveRequiredReturn, c.grid);
    ASSERT_EQ(x.check, -1) << x.warning;
    EXPECT_GE(x.v.returnPercent, c.low);
    EXPECT_LE(x.v.returnPercent, c.high);
    // The duration at the rate found, within what the tolerance allows.
    EXPECT_NEAR(x.v.durationYears, c.duration, 2e-3 * c.duration);
    EXPECT_EQ(x.v.solved, kSolveRequiredReturn);
    EXPECT_EQ(x.v.price, c.grid.boxes.at(kPriceBox));
  }
}

TEST(MultiStageResults, OneStageAnswersAtTheStartRateUncompounded) {
  struct Case {
    Int64 perYear;
    double dividend, growth, price, annual, duration;
  };
  // r = dividend/price + f a period, shown as 100 r times the periods a year:
  // a quarterly 0.03 is 12, not 12.55. Duration (1 + r)/(r - f) periods.
  const Case cases[] = {
      {1, 1, 5, 20, 10, 22},
      {4, 1, 4, 50, 12, 1.03 / 0.02 / 4},
      {12, 0.5, 6, 100, 12, 1.01 / 0.005 / 12},
  };
  for (const Case& c : cases) {
    Computed x;
    compute(x, kSolveRequiredReturn, {1, c.perYear, {{1, c.dividend}, {3, c.growth}, {12, c.price}}});
    ASSERT_EQ(x.check, -1) << x.warning;
    EXPECT_NEAR(x.v.returnPercent, c.annual, 1e-12);
    EXPECT_NEAR(x.v.durationYears, c.duration, 1e-10);
  }
}

TEST(MultiStageResults, ChecksInOrderWithTheirBoxesAndMessages) {
  const char* const growth = "Please choose a growth rate that is larger than -100%.";
  const char* const length = "The length of a stage cannot be negative.";
  const char* const infinite1 = "The value is infinite if the required return is not larger than the growth rate.";
  const char* const infiniteN =
      "The value is infinite if the required return is not larger than the final growth rate.";
  const Refused cases[] = {
      {kSolveStockPrice, {1, 1, {{1, -1}, {3, 5}, {11, 10}}}, 1, "Dividends cannot be negative."},
      {kSolveStockPrice, {1, 1, {{3, 5}, {11, 10}}}, 1,
       "The intrinsic value of a stock that never pays dividends is zero."},
      {kSolveStockPrice, {2, 1, {{1, 1}, {2, -1}, {3, -200}, {5, 5}, {11, 10}}}, 2, length},
      {kSolveStockPrice, {3, 1, {{1, 1}, {2, 3}, {4, -1.5}, {7, 5}, {11, 10}}}, 4, length},
      {kSolveStockPrice, {4, 1, {{1, 1}, {6, -7}, {9, 5}, {11, 10}}}, 6, length},
      {kSolveStockPrice, {5, 1, {{1, 1}, {8, -1}, {10, -100}, {11, 10}}}, 8, length},
      {kSolveStockPrice, {1, 1, {{1, 1}, {3, -100}, {11, 10}}}, 3, growth},
      {kSolveStockPrice, {2, 1, {{1, 1}, {3, 20}, {5, -100}, {11, 10}}}, 5, growth},
      {kSolveStockPrice, {3, 1, {{1, 1}, {3, 20}, {5, 10}, {7, -150}, {11, 10}}}, 7, growth},
      {kSolveStockPrice, {4, 1, {{1, 1}, {9, -100}, {11, 10}}}, 9, growth},
      {kSolveStockPrice, {5, 1, {{1, 1}, {3, -100}, {10, -100}, {11, 10}}}, 10, growth},  // the final rate first
      {kSolveStockPrice, {5, 1, {{1, 1}, {3, -100}, {10, 5}, {11, 10}}}, 3, growth},
      {kSolveStockPrice, {3, 1, {{1, 1}, {5, -100.5}, {7, 5}, {11, 10}}}, 5, growth},
      {kSolveStockPrice, {5, 1, {{1, 1}, {7, -101}, {10, 5}, {11, 10}}}, 7, growth},
      {kSolveStockPrice, {5, 1, {{1, 1}, {9, -100}, {10, 5}, {11, 10}}}, 9, growth},
      {kSolveStockPrice, {2, 1, {{1, 1}, {5, 5}, {11, -100}}}, 11,
       "Please choose a required return that is larger than -100%."},
      {kSolveStockPrice, {1, 1, {{1, 1}, {3, 10}, {11, 10}}}, 11, infinite1},
      {kSolveStockPrice, {2, 4, {{1, 1}, {5, 10}, {11, 10}}}, 11, infiniteN},
      {kSolveStockPrice, {5, 1, {{1, 1}, {10, 12}, {11, 10}}}, 11, infiniteN},
      {kSolveRequiredReturn, {2, 1, {{1, 1}, {5, 5}}}, 12, "The stock's price must be a positive number."},
      {kSolveRequiredReturn, {2, 1, {{1, 1}, {5, 5}, {12, -3}}}, 12, "The stock's price must be a positive number."},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(testing::Message() << c.warning << " " << c.box);
    Computed x;
    x.v.durationYears = 7;
    compute(x, c.solve, c.grid);
    EXPECT_EQ(x.check, c.box);
    EXPECT_EQ(x.warning, c.warning);
    EXPECT_EQ(x.v.durationYears, 7);  // no result stored
  }

  // A price solve never reads box 12, a required-return solve never box 11.
  Computed x;
  compute(x, kSolveStockPrice, {1, 1, {{1, 1}, {3, 5}, {11, 10}, {12, -5}}});
  EXPECT_EQ(x.check, -1);
  EXPECT_DOUBLE_EQ(x.v.price, 20);
  compute(x, kSolveRequiredReturn, {1, 1, {{1, 1}, {3, 5}, {11, -500}, {12, 20}}});
  EXPECT_EQ(x.check, -1);
  EXPECT_NEAR(x.v.returnPercent, 10, 1e-12);
}

TEST(MultiStageResults, ValuesBeyondNumbersAreRefusedOnTheTypedBox) {
  const Refused cases[] = {
      // Dividends growing 20% a year for 99,999,999 years, discounted at 10%.
      {kSolveStockPrice, {2, 1, {{1, 1}, {2, 99999999}, {3, 20}, {5, 5}, {11, 10}}}, 11,
       "The stock's price is too large to compute with these growth rates."},
      {kSolveStockPrice, {5, 12, {{1, 99999999}, {2, 99999999}, {3, 99999999}, {10, 1}, {11, 2}}}, 11,
       "The stock's price is too large to compute with these growth rates."},
      // A price of 1e12 whose duration, (1 + r)/(r - f) = 1e312 years, lies
      // beyond the range of doubles.
      {kSolveStockPrice, {1, 1, {{1, 1e-300}, {3, 0}, {11, 1e-310}}}, 11,
       "The stock's duration is too large to compute with these growth rates."},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.warning);
    Computed x;
    compute(x, c.solve, c.grid);
    EXPECT_EQ(x.check, c.box);
    EXPECT_EQ(x.warning, c.warning);
  }

  // Boxes hold typed numbers; any other is refused before it is compared.
  const double kInf = std::numeric_limits<double>::infinity();
  for (Int64 box : {1, 2, 3, 5, 11}) {
    Computed x;
    Grid g{2, 1, {{1, 1}, {2, 5}, {3, 20}, {5, 5}, {11, 12}}};
    g.boxes[box] = box == 3 ? std::nan("") : kInf;
    compute(x, kSolveStockPrice, g);
    EXPECT_EQ(x.check, box);
    EXPECT_EQ(x.warning, "Please enter a finite number.");
  }
}

}  // namespace
