#include "calc/planning/retirement_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/planning/retirement_chart.h"
#include "calc/planning/retirement_screens.h"
#include "render/recording_context.h"
#include "support/fake_host.h"
#include "window/main_window.h"

namespace {

// Boxes 1..10: wealth, income, spending, income growth, spending growth
// before and after retirement, current age, retirement age, age at death,
// rate of return.
struct Inputs {
  double wealth, income, spending, gi, gb, ga, age, retire, death, ret;
};

constexpr Inputs kExample{100000, 40000, 30000, 5, 5, 5, 25, 65, 80, 7};

RetirementEntries entries(const Inputs& in) {
  return {in.wealth, in.income, in.spending, in.gi, in.gb, in.ga, in.age, in.retire, in.death, in.ret};
}

// The projection of accepted inputs, and their charts in a 640 by 480 window.
class Retirement : public ::testing::Test {
 protected:
  // True when the inputs are accepted; the refusal is kept otherwise.
  bool run(const Inputs& in) {
    const Outcome<RetirementProjection> o = projectRetirement(entries(in));
    if (o.refused()) {
      refusal = o.refusal();
      return false;
    }
    p = o.result();
    chartRetirement(gm, p, 640, 480);
    return true;
  }
  double age(Int64 k) const { return p.year(k).age; }
  double income(Int64 k) const { return p.year(k).income; }
  double spending(Int64 k) const { return p.year(k).spending; }
  double wealth(Int64 k) const { return p.year(k).wealth; }

  RetirementProjection p;
  Refusal refusal;
  GraphModule gm;
};

TEST(RetirementEntries, AreReadFromTheTenBoxes) {
  FakeHost host;
  MainWindow w{host};
  for (Int64 i = 1; i <= 10; ++i) w.gBoxVal(i) = static_cast<double>(i) * 1.5;
  const RetirementEntries e = retirementEntries(w);
  const double read[] = {e.wealth, e.income,        e.spending, e.incomeGrowth, e.growthBefore,
                         e.growthAfter, e.age, e.retirementAge, e.deathAge, e.rateOfReturn};
  for (Int64 i = 1; i <= 10; ++i) EXPECT_EQ(read[i - 1], static_cast<double>(i) * 1.5) << i;
}

// Year-by-year values worked out independently (a short script compounding
// monthly at (1 + R)^(1/12) - 1, growth switched at retirement).
// Reference values: tests/oracles/retirement.py
struct Row {
  Int64 k;
  double age, income, spending, wealth;
};

TEST_F(Retirement, ProjectsIncomeSpendingAndWealthYearByYear) {
  struct Case {
    const char* name;
    Inputs in;
    Int64 years;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"example",
       kExample,
       56,
       {{1, 25, 40000, 30000, 117316.914288},
        {23, 47, 117010.429, 87757.822, 1335002.634},
        {40, 64, 268190.046176, 201142.534632, 5590407.679136},
        {41, 65, 0, 211199.661364, 5763843.336283},
        {56, 80, 0, 439068.927491, 8122667.341677}}},
      {"retired already: spending starts at its after-retirement growth",
       {50000, 40000, 30000, 4, 3, 2, 60, 55, 80, 5},
       21,
       {{1, 60, 0, 29708.737864, 22116.434271}}},
      {"retirement after death: income grows every year",
       {50000, 40000, 30000, 4, 3, 2, 30, 90, 80, 5},
       51,
       {{1, 30, 40000, 30000, 62727.147941}, {51, 80, 284267.333851, 131517.180561, 8079368.691355}}},
      {"the longest projection",
       {1000, 0, 0, 0, 0, 0, 0, 65, 299, 1},
       300,
       {{300, 299, 0, 0, 19788.466262}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(run(c.in)) << refusal.message;
    EXPECT_EQ(p.count, c.years);
    for (const Row& r : c.rows) {
      SCOPED_TRACE(r.k);
      EXPECT_EQ(age(r.k), r.age);
      EXPECT_NEAR(income(r.k), r.income, 1e-6 * std::max(1.0, r.income));
      EXPECT_NEAR(spending(r.k), r.spending, 1e-6 * std::max(1.0, r.spending));
      EXPECT_NEAR(wealth(r.k), r.wealth, 1e-6 * std::max(1.0, r.wealth));
      // Both charts hold the three series at strides of 300 points.
      for (const Int64 chart : {1, 2}) {
        for (Int64 s = 0; s < 3; ++s) EXPECT_EQ(gm.gXToGraph(r.k + 300 * s, chart), r.age);
        EXPECT_EQ(gm.gYToGraph(r.k, chart), income(r.k));
        EXPECT_EQ(gm.gYToGraph(r.k + 300, chart), spending(r.k));
        EXPECT_EQ(gm.gYToGraph(r.k + 600, chart), wealth(r.k));
      }
    }
  }
  // Income stops at the retirement age and stays 0.
  ASSERT_TRUE(run(kExample));
  for (Int64 k = 1; k <= 56; ++k) EXPECT_EQ(income(k) == 0, age(k) >= 65) << k;
}

TEST_F(Retirement, SetsTheAxesOfTheWindowAndPageCharts) {
  struct Case {
    const char* name;
    Inputs in;
    double minX, maxX;
    Int64 xMarks;
    double minY, maxY;
    Int64 yMarks;
  };
  const Case cases[] = {
      {"example: hi 8,122,668, L 7, step 100,000 doubled four times", kExample, 20, 80, 6, 0, 9600000, 6},
      {"negative wealth: lo -5,000, hi 4,996,140",
       {-5000, 40000, 30000, 0, 0, 0, 25, 65, 80, 7},
       20,
       80,
       6,
       -1000000,
       5400000,
       8},
      {"all zero: hi raised to 1000", {0, 0, 0, 3, 3, 3, 30, 60, 90, 5}, 30, 90, 6, 0, 1000, 5},
      {"a top of 5 dollars: steps of at least 1", {5, 0, 0, 0, 0, 0, 70, 65, 80, 0}, 70, 80, 2, 0, 5, 5},
      {"current age 34", {100000, 40000, 30000, 5, 5, 5, 34, 65, 80, 7}, 30, 80, 5, 0, 3200000, 8},
      {"current age 30", {100000, 40000, 30000, 5, 5, 5, 30, 65, 80, 7}, 30, 80, 5, 0, 4800000, 6},
      {"300 years", {1000, 0, 0, 0, 0, 0, 0, 65, 299, 1}, 0, 320, 8, 0, 20000, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(run(c.in)) << refusal.message;
    for (const Int64 chart : {1, 2}) {
      SCOPED_TRACE(chart);
      EXPECT_EQ(gm.gMinPlotX(chart), c.minX);
      EXPECT_EQ(gm.gMaxPlotX(chart), c.maxX);
      EXPECT_EQ(gm.gMajorXMarks(chart), c.xMarks);
      EXPECT_EQ(gm.gMinPlotY(chart), c.minY);
      EXPECT_EQ(gm.gMaxPlotY(chart), c.maxY);
      EXPECT_EQ(gm.gMajorYMarks(chart), c.yMarks);
    }
  }
  EXPECT_EQ(gm.gXaxis, 40);
  EXPECT_EQ(gm.gYaxis, 20);
  for (const Int64 chart : {1, 2}) {
    SCOPED_TRACE(chart);
    EXPECT_EQ(gm.gChartType(chart), ChartLine);
    EXPECT_EQ(gm.gXDecimals(chart), 0);
    EXPECT_EQ(gm.gYDecimals(chart), 0);
    EXPECT_EQ(gm.gMinorXMarks(chart), 0);
    EXPECT_EQ(gm.gMinorYMarks(chart), 0);
    EXPECT_EQ(gm.gXAxisLabel(chart), "Age");
    EXPECT_EQ(gm.gYAxisLabel(chart), "Dollars");
    EXPECT_EQ(gm.gGraphTitle(chart), "Income, Spending, and Wealth");
  }
  // The window's rectangle inset by 40; the page's by 100, and 50 on the left.
  const Int64 window[4] = {gm.gGraphLeft(1), gm.gGraphTop(1), gm.gGraphRight(1), gm.gGraphBottom(1)};
  const Int64 page[4] = {gm.gGraphLeft(2), gm.gGraphTop(2), gm.gGraphRight(2), gm.gGraphBottom(2)};
  EXPECT_EQ(std::vector<Int64>(window, window + 4), (std::vector<Int64>{40, 40, 600, 440}));
  EXPECT_EQ(std::vector<Int64>(page, page + 4), (std::vector<Int64>{50, 100, 540, 380}));
}

TEST(RetirementDollarAxis, BottomAndStartStepFollowTheLengthOfTheExtremes) {
  struct Case {
    double lo, hi, bottom, top, step;
  };
  const Case cases[] = {
      {0, 8122667.34, 0, 8122668, 100000},
      {-5000, 4996139.36, -1000000, 4996140, 100000},  // "-5000" is 5 long, "4996140" 7
      {-5000.5, 20, -10000, 20, 1000},                 // "-5001": L 5
      {-1, 0.5, -10, 1, 1},                            // "-1": L 2
      {0, 0, 0, 1000, 100},                            // hi raised to 1000: L 4
      {3, 3, 0, 1003, 100},
      {0, 7.2, 0, 8, 0.1},  // L 1: the axis takes a step of at least 1
      {-8.9e18, -1e18, -1e19, -1e18, 1e18},
  };
  for (const Case& c : cases) {
    const DollarAxis a = dollarAxis(c.lo, c.hi);
    EXPECT_EQ(a.bottom, c.bottom) << c.lo;
    EXPECT_EQ(a.top, c.top) << c.lo;
    EXPECT_DOUBLE_EQ(a.startStep, c.step) << c.lo;
  }
}

TEST_F(Retirement, RefusesTheFirstBadBox) {
  struct Case {
    Inputs in;
    Int64 box;
    const char* warning;
  };
  const Case cases[] = {
      {{0, -1, 0, 0, 0, 0, 25, 65, 80, 7}, 2, "Your current income must be a nonegative number."},
      {{0, 0, -1, 0, 0, 0, 25, 65, 80, 7}, 3, "Your current spending must be a nonegative number."},
      {{0, 0, 0, -100, 0, 0, 25, 65, 80, 7}, 4, "Please choose an income growth rate larger than -100%."},
      {{0, 0, 0, 0, -100, 0, 25, 65, 80, 7}, 5, "Please choose a spending growth rate larger than -100%."},
      {{0, 0, 0, 0, 0, -101, 25, 65, 80, 7}, 6, "Please choose a spending growth rate larger than -100%."},
      {{0, 0, 0, 0, 0, 0, -1, 65, 80, 7}, 7, "Your current age cannot be negative!"},
      {{0, 0, 0, 0, 0, 0, 25.5, 65, 80, 7}, 7, "Please enter an integer (whole) number for your current age."},
      {{0, 0, 0, 0, 0, 0, 25, -1, 80, 7}, 8, "Your retirement age cannot be negative!"},
      {{0, 0, 0, 0, 0, 0, 25, 64.5, 80, 7}, 8, "Please enter an integer (whole) number for your retirement age."},
      {{0, 0, 0, 0, 0, 0, 25, 65, 25, 7}, 9, "Are you already dead?"},
      {{0, 0, 0, 0, 0, 0, 25, 65, 80.5, 7}, 9, "Please enter an integer (whole) number for your age at death."},
      {{0, 0, 0, 0, 0, 0, 25, 65, 300, 7}, 9, "Please enter an age at death that is less than 300."},
      {{0, 0, 0, 0, 0, 0, 25, 65, 80, -100}, 10, "Please choose a rate of return larger than -100%."},
      // Only the first failing check is reported.
      {{0, -1, -1, -100, 0, 0, -1, 65, 80, -100}, 2, "Your current income must be a nonegative number."},
      {{0, 0, 0, 0, 0, 0, 30, 65, 20.5, 7}, 9, "Are you already dead?"},
      // Projected amounts beyond the range of numbers.
      {{100000, 40000, 30000, 5, 5, 5, 25, 65, 225, 99999999}, 10, kProjectionTooLarge},
      {{0, 40000, 0, 99999999, 0, 0, 0, 299, 299, 0}, 10, kProjectionTooLarge},
      {{0, 0, 99999999, 0, 99999999, 0, 0, 299, 299, 99999999}, 10, kProjectionTooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    ASSERT_FALSE(run(c.in));
    EXPECT_EQ(refusal.box, c.box);
    EXPECT_EQ(refusal.message, c.warning);
  }
}

TEST_F(Retirement, RefusesEntriesThatAreNotNumbersInBoxOrder) {
  const double kInf = std::numeric_limits<double>::infinity();
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  for (Int64 box = 1; box <= 10; ++box) {
    for (const double bad : {kInf, -kInf, kNaN}) {
      Inputs in = kExample;
      double* fields[] = {&in.wealth, &in.income, &in.spending, &in.gi,    &in.gb,
                          &in.ga,     &in.age,    &in.retire,   &in.death, &in.ret};
      *fields[box - 1] = bad;
      in.ret = box == 10 ? bad : -100;  // a later box that fails too is not the one refused
      ASSERT_FALSE(run(in)) << box;
      EXPECT_EQ(refusal.box, box) << bad;
      EXPECT_EQ(refusal.message, kNotFiniteMessage);
    }
  }
}

TEST_F(Retirement, AcceptsEveryProjectionOfNumbers) {
  struct Case {
    const char* name;
    Inputs in;
    Int64 years;
    double lastWealth;
    double bottom, top;
    Int64 intervals;
  };
  // Worked out independently in 50-digit decimal arithmetic; the axes by the
  // rules of the dollar axis (bottom, start step 10^(L - 2), doubled until
  // at most 8 intervals reach the top). Reference values: tests/oracles/retirement.py
  const Case cases[] = {
      // The example's amounts from birth to 299 at 7%: wealth 1.04e13, L = 14,
      // steps 1e12 (11 intervals) then 2e12.
      {"300 years at 7%", {100000, 40000, 30000, 5, 5, 5, 0, 65, 299, 7}, 300, 10438042660852.686, 0, 1.2e13, 6},
      // A millionfold return a year on a debt of 99,999,999: -1.000004e32 at
      // the fourth year, L = 34 with the sign, so the axis starts at -1e33
      // and steps 2e32 up to 0.
      {"a millionfold debt", {-99999999, 0, 0, 0, 0, 0, 0, 65, 3, 99999999}, 4, -1.000003950005841e32, -1e33, 0, 5},
      // 100,000-fold a year: 9 becomes 90,000,000,000 (the former limit),
      // and 90 ten times as much.
      {"9 at 9,999,900%", {9, 0, 0, 0, 0, 0, 0, 65, 1, 9999900}, 2, 9.0e10, 0, 96000000000, 6},
      {"90 at 9,999,900%", {90, 0, 0, 0, 0, 0, 0, 65, 1, 9999900}, 2, 9.0e11, 0, 9.6e11, 6},
      // Rates near -100%: from age 177 the wealth is some -1.9e-700 (-1.5e-771
      // at 299), 0 in cents, so the axis starts at 0, L = 3 for the income of
      // 532, and steps 80 up to 560.
      {"a wealth of -1.9e-700", {1, 532, 1, -99.993, -99.999, -7.474, 0, 154, 299, -99.9998}, 300, 0, 0, 560, 7},
      // Extremes that are whole numbers of dollars, whatever the last binary
      // digits of their computation: the income of 76.8 x 5^8 = 30,000,000 at
      // 60 gives L = 8, the bottom -10,000,000 and steps of 8,000,000 up to
      // 30,000,000 (not a sixth to 38,000,000).
      {"an income of 30,000,000", {-9999999, 76.8, 0, 400, 0, 0, 52, 61, 60, 0}, 9, 27499981.8, -1e7, 3e7, 5},
      // The wealth at 49 of -1 - 10 x 999,999.8 = -9,999,999 is 8 long: the
      // bottom -10,000,000 (not -100,000,000), steps of 2,000,000 to 2,000,000.
      {"a wealth of -9,999,999", {-1, 0, 999999.8, 0, 0, 0, 40, 40, 49, 0}, 10, -9999999, -1e7, 2e6, 6},
      // The spending at 36 of 0.6 x 10^8 = 60,000,000 tops the axis.
      {"a spending of 60,000,000", {-3465456, 24949.7, 0.6, 400, 400, 900, 28, 29, 36, 0}, 9, -70107172.9, -1e8, 6e7, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(run(c.in)) << refusal.message;
    EXPECT_EQ(p.count, c.years);
    EXPECT_NEAR(wealth(c.years), c.lastWealth, 1e-12 * std::abs(c.lastWealth));
    EXPECT_EQ(gm.gMinPlotY(1), c.bottom);
    EXPECT_NEAR(gm.gMaxPlotY(1), c.top, 1e-12 * std::abs(c.bottom - c.top));
    EXPECT_EQ(gm.gMajorYMarks(1), c.intervals);
    // Every point lies on the axis: the chart draws no point beyond it.
    for (Int64 s = 0; s < 3; ++s) {
      for (Int64 k = 1; k <= c.years; ++k) {
        const double y = gm.gYToGraph(k + s * kRetirementSeriesStride, 1);
        EXPECT_TRUE(gm.gMinPlotY(1) <= y && y <= gm.gMaxPlotY(1)) << "series " << s << ", year " << k << ": " << y;
      }
    }
  }
}

TEST_F(Retirement, AnAmountAHairBeyondTheAxisIsPlottedOnIt) {
  // A spending of the double just above 0.6, grown tenfold a year from 29 to
  // 36: 60,000,000.00000001 at 36, 60,000,000 in cents, so the axis tops at
  // 60,000,000 (as for a spending of 0.6), and the chart, which draws only
  // the points within its range, plots the amount there.
  const double spending = std::nextafter(0.6, 1.0);
  ASSERT_TRUE(run({-3465456, 24949.7, spending, 400, 400, 900, 28, 29, 36, 0})) << refusal.message;
  ASSERT_GT(p.year(9).spending, 6e7);
  EXPECT_EQ(gm.gMaxPlotY(1), 6e7);
  EXPECT_EQ(gm.gYToGraph(9 + kRetirementSeriesStride, 1), 6e7);
  EXPECT_EQ(gm.gYToGraph(9 + kRetirementSeriesStride, 2), 6e7);
}

TEST_F(Retirement, ExtremeEntriesGiveAChartOrARefusal) {
  FakeHost host;
  MainWindow w{host};
  const double amounts[] = {-99999999, 0, 99999999};
  const double rates[] = {-99.99999, 0, 99999999};
  const double spans[][3] = {{0, 65, 299}, {25, 0, 80}, {298, 299, 299}};
  Int64 accepted = 0, refused = 0;
  for (const double wealth0 : amounts) {
    for (const double flow : {0.0, 99999999.0}) {
      for (const double growth : rates) {
        for (const auto& span : spans) {
          for (const double ret : rates) {
            if (!run({wealth0, flow, flow / 2, growth, growth, -growth / 2e6, span[0], span[1], span[2], ret})) {
              EXPECT_EQ(refusal.box, 10);
              EXPECT_EQ(refusal.message, kProjectionTooLarge);
              ++refused;
              continue;
            }
            ++accepted;
            ASSERT_TRUE(std::isfinite(gm.gMinPlotY(1)) && std::isfinite(gm.gMaxPlotY(1)));
            EXPECT_LT(gm.gMinPlotY(1), gm.gMaxPlotY(1));
            EXPECT_LE(gm.gMajorYMarks(1), 8);
            w.gProgram = kRetirementCode;
            w.graphModule = gm;
            w.calculator.get<RetirementState>().projection = p;
            w.gFirst(2) = w.gLast(2) = 1;  // a one-line heading at baseline 32
            w.gY(1) = 32;
            w.gNumLines = 23;
            for (const Int64 screen : {kRetirementTable, kRetirementGraph}) {
              for (const Int64 printing : {0, 1}) {
                w.gWindow = screen;
                w.gPrinting = printing;
                RecordingContext g;
                paintRetirement(w, g);
                EXPECT_FALSE(g.ops.empty());
                for (const DrawOp& op : g.texts()) {
                  EXPECT_EQ(op.text.find("nan"), std::string::npos);
                  EXPECT_EQ(op.text.find("inf"), std::string::npos);
                }
              }
            }
            w.gPrinting = 0;
          }
        }
      }
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
