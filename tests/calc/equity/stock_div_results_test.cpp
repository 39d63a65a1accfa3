#include "calc/equity/stock_div_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/equity/shown_text.h"
#include "render/number_format.h"

#include "support/last_outcome.h"

namespace {

// Boxes 1..5: dividends a year, next dividend, growth %, required return %, price.
struct Boxes {
  double n, D, growth, required, price;
};

// Runs the computation on the boxes.
class StockDivResults : public ::testing::Test, protected LastOutcome<DividendGrowthValuation> {
 protected:
  void run(Int64 choice, const Boxes& b) {
    take(valueDividendGrowth({.solve = choice, .perYear = b.n, .dividend = b.D, .growthPercent = b.growth,
                              .returnPercent = b.required, .price = b.price}));
  }
};

TEST_F(StockDivResults, SolvesEachQuantityWithTheDuration) {
  // Reference values: tests/oracles/stock_div.py
  // By hand: r = R / 400, g = G / 400; P = D / (r - g), G = 400 (r - D/P),
  // R = 400 (D/P + g); duration (1 + r) / (r - g) / n years.
  struct Case {
    Int64 choice;
    Boxes in;
    double solved, duration;
  };
  const Case cases[] = {
      {kSolvePrice, {4, 2.65, 4.5, 9.25, 0}, 223.157894736842, 21.5394736842105},
      {kSolveGrowth, {4, 2.65, 0, 9.25, 56.75}, -9.42841409691630, 5.47757959905660},
      {kSolveReturn, {4, 2.65, 4.5, 0, 56.75}, 23.1784140969163, 5.66400353773585},
      {kSolvePrice, {4, 0.5, 4, 10, 0}, 33.3333333333333, 17.0833333333333},
      {kSolveGrowth, {1, 2, 0, 8, 20}, -2, 10.8},                // (1.08) / 0.1
      {kSolveGrowth, {1, 10, 0, 10, 5}, -190, 0.55},             // a growth of -190% is shown
      {kSolveReturn, {12, 1, -50, 0, 100}, -38, 100 * (1 - 38.0 / 1200) / 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solved);
    run(c.choice, c.in);
    ASSERT_EQ(check, -1) << warning;
    const double solved =
        c.choice == kSolvePrice ? v.price : (c.choice == kSolveGrowth ? v.growthPercent : v.returnPercent);
    EXPECT_NEAR(solved, c.solved, 1e-11 * std::max(1.0, std::abs(c.solved)));
    EXPECT_NEAR(v.durationYears, c.duration, 1e-11 * c.duration);
    EXPECT_EQ(v.perYear, static_cast<Int64>(c.in.n));
    EXPECT_EQ(v.solved, c.choice);
    EXPECT_EQ(v.dividend, c.in.D);
  }
}

TEST_F(StockDivResults, ATinyDividendYieldStillGivesItsDuration) {
  // r - g is the yield D/P when a rate is solved: taken from the typed
  // decimals, a yield far below the rates keeps all its digits. By hand, the
  // duration is (1 + r) P / D periods and the growth 100 n (r - D/P).
  // Exact figures: tests/oracles/stock_div.py
  struct Case {
    Int64 choice;
    Boxes in;
    double solved, duration;
  };
  const Case cases[] = {
      // 1.1 x 99,999,999 / 0.5; the growth 10 - 50 / 99,999,999.
      {kSolveGrowth, {1, 0.5, 0, 10, 99999999}, 9.99999949999999499999995, 219999997.8},
      {kSolveReturn, {1, 0.5, 9.9999995, 0, 99999999}, 10.00000000000000500000005, 219999997.80000001},
      // A yield of 1e-15 beside a rate of 1 a period: 2 P / D, about 2e15 years.
      {kSolveGrowth, {1, 0.0000001, 0, 100, 99999999}, 99.999999999999899999999, 1999999980000000.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    run(c.choice, c.in);
    ASSERT_EQ(check, -1) << warning;
    const double solved = c.choice == kSolveGrowth ? v.growthPercent : v.returnPercent;
    EXPECT_DOUBLE_EQ(solved, c.solved);
    EXPECT_DOUBLE_EQ(v.durationYears, c.duration);
  }
}

TEST_F(StockDivResults, ShowsTheExactFiguresAtTheEndsOfWhatTheBoxesTake) {
  // The solved figure and the duration as the results screen writes them:
  // the exact value of the formula for the typed decimals, to 15 significant
  // digits, then to the cent or to the 9 digits of the exponent form. Two
  // texts where the exact value lies within 1e-15 of a rounding boundary.
  // Reference values: tests/oracles/stock_div.py
  struct Case {
    Int64 choice;
    Boxes in;
    ShownTexts solved, duration;
  };
  const Case cases[] = {
      {kSolvePrice, {99999999, 99999999, 0, 99999999, 0}, {"9,999,999,900.00"}, {"0.00"}},
      {kSolvePrice, {1, 1, 9.999999, 10, 0}, {"100,000,000.00"}, {"110,000,000.00"}},
      {kSolvePrice, {4, 1, 7, 7.000001, 0}, {"400,000,000.00"}, {"101,750,000.25"}},
      {kSolvePrice, {365, 2.43, 3652.63, 3652.64, 0}, {"8,869,500.00"}, {"11,000.72"}},
      {kSolvePrice, {12, 1e+300, 5, 10, 0}, {"2.40000000e+302"}, {"20.17"}},
      {kSolvePrice, {2, 1e-300, -99.9999, 1e+300, 0}, {"0.00"}, {"0.50"}},
      {kSolvePrice, {4, 686.01, 3.05, 3.051, 0}, {"274,404,000.00"}, {"100,762.75"}},
      {kSolvePrice, {365, 65573, 8.013425, 8.013428, 0}, {"7.97804833e+14"}, {"33,340,651.53"}},
      {kSolveGrowth, {1, 0.000001, 0, 99999999, 99999999}, {"99,999,999.00"}, {"1.00000098e+20"}},
      {kSolveGrowth, {12, 2.65, 0, 3652.63, 56.75}, {"3,596.59"}, {"7.22"}},
      {kSolveGrowth, {2, 18, 0, 17366.25, 99999999}, {"17,366.25"}, {"243,975,692.00"}},
      {kSolveGrowth, {35, 56.46, 0, -78.300, 1.0e+20}, {"-78.30"}, {"4.94726265e+16"}},
      {kSolveReturn, {1, 0.000001, 99999999, 0, 99999999}, {"99,999,999.00"}, {"1.00000098e+20"}},
      {kSolveReturn, {99999999, 99999999, -99.9999, 0, .0000001}, {"9.99999980e+24"}, {"0.00"}},
      {kSolveReturn, {12, .0004, 45047.22, 0, 875919.4}, {"45,047.22"}, {"7,032,784,235.16"}},
      {kSolveReturn, {2, 1e-11, 27.84, 0, 60115}, {"27.84"}, {"3.42415040e+15"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solved.text);
    run(c.choice, c.in);
    ASSERT_EQ(check, -1) << warning;
    const double solved =
        c.choice == kSolvePrice ? v.price : (c.choice == kSolveGrowth ? v.growthPercent : v.returnPercent);
    EXPECT_TRUE(shownAsOneOf(formatNumber(solved, 2), c.solved));
    EXPECT_TRUE(shownAsOneOf(formatNumber(v.durationYears, 2), c.duration));
  }
  // Neighbouring doubles typed as the growth rate and the return differ by
  // their shortest decimals, 7 and 7.000000000000001: 4 / 10^-17 a quarter.
  run(kSolvePrice, {4, 1, 7, std::nextafter(7.0, 8.0), 0});
  ASSERT_EQ(check, -1) << warning;
  EXPECT_EQ(formatNumber(v.price, 2), "4.00000000e+17");
}

TEST_F(StockDivResults, RefusesTheFirstBadBoxInOrder) {
  struct Case {
    Int64 choice;
    Boxes in;
    Int64 box;
    const char* warning;
  };
  const char* const kInfinite = "The value is infinite if the required return is not larger than the growth rate.";
  const char* const kTinyYield = "The dividend is too small beside this price to compute the stock's duration.";
  const char* const kLargeYield = "The dividend is too large beside this price to compute the growth rate.";
  const Case cases[] = {
      {kSolvePrice, {0, 0, 0, 0, 0}, 1, "Please choose a positive value for the number of dividends per year."},
      {kSolvePrice, {-4, 1, 0, 5, 0}, 1, "Please choose a positive value for the number of dividends per year."},
      {kSolvePrice, {2.5, 1, 0, 5, 0}, 1, "The number of dividends per year must be an integer (whole) number."},
      {kSolvePrice, {1e9, 1, 0, 5, 0}, 1, "Please choose at most 99,999,999 dividends per year."},
      {kSolvePrice, {4, -1, 0, 5, 0}, 2, "Dividends cannot be negative."},
      {kSolvePrice, {4, 0, 0, 5, 0}, 2, "The intrinsic value of a stock that never pays dividends is zero."},
      {kSolvePrice, {4, 1, -100, 5, 0}, 3, "Please choose a growth rate that is larger than -100%."},
      {kSolvePrice, {4, 1, 0, -100, 0}, 4, "Please choose a required return that is larger than -100%."},
      {kSolvePrice, {4, 1, 5, 5, 0}, 4, kInfinite},
      {kSolvePrice, {4, 1, 6, 5, 0}, 4, kInfinite},
      {kSolveGrowth, {4, 1, 0, 5, 0}, 5, "The stock's price must be a positive number."},
      {kSolveReturn, {4, 1, 0, 0, -3}, 5, "The stock's price must be a positive number."},
      // Beyond the range of doubles: a duration of 1.1e308 P / D periods, a
      // growth rate of -1e308 percent, a price of 100 x 1e308.
      {kSolveGrowth, {1, 1e-300, 0, 10, 1e+10}, 5, kTinyYield},
      {kSolveGrowth, {1, 1e+300, 0, 10, 1e-300}, 5, kLargeYield},
      {kSolveReturn, {1, 1e+300, 0, 0, 1e-300}, 5,
       "The dividend is too large beside this price to compute the required return."},
      {kSolvePrice, {1, 1e308, 0, 1, 0}, 2, "The price of this stock is too large to compute."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    v.durationYears = 3;
    v.perYear = 7;
    run(c.choice, c.in);
    EXPECT_EQ(check, c.box);
    EXPECT_EQ(warning, c.warning);
    EXPECT_EQ(v.durationYears, 3);  // nothing computed
    EXPECT_EQ(v.perYear, 7);
  }
  // Growth at or above the return is refused only when the price is solved;
  // an empty growth box is 0% and passes.
  run(kSolveReturn, {4, 1, 20, 0, 10});
  EXPECT_EQ(check, -1);
  run(kSolvePrice, {4, 1, 0, 5, 0});
  EXPECT_EQ(check, -1);
  run(kSolvePrice, {4, 1, -99.99, -99.98, 0});
  EXPECT_EQ(check, -1);
  // The largest count the field holds.
  run(kSolvePrice, {99999999, 99999999, 0, 99999999, 0});
  EXPECT_EQ(check, -1);
  EXPECT_NEAR(v.price, 99999999.0 * 99999999 * 100 / 99999999, 1e-6 * v.price);
}

}  // namespace
