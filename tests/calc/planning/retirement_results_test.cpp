#include "calc/planning/retirement_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

class Retirement : public ::testing::Test {
 protected:
  void run(const Inputs& in) {
    const double v[] = {in.wealth, in.income, in.spending, in.gi, in.gb, in.ga, in.age, in.retire, in.death, in.ret};
    for (Int64 i = 1; i <= 10; ++i) w.gBoxVal(i) = v[i - 1];
    retirementResults(w);
  }
  double age(Int64 k) const { return w.graphModule.gXToGraph(k, 1); }
  double income(Int64 k) const { return w.graphModule.gYToGraph(k, 1); }
  double spending(Int64 k) const { return w.graphModule.gYToGraph(k + 300, 1); }
  double wealth(Int64 k) const { return w.graphModule.gYToGraph(k + 600, 1); }

  FakeHost host;
  MainWindow w{host};
};

// Year-by-year values worked out independently (a short script compounding
// monthly at (1 + R)^(1/12) - 1, growth switched at retirement).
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
    run(c.in);
    ASSERT_EQ(w.gCheck, -1) << w.gWarning;
    EXPECT_EQ(w.graphModule.gN, c.years);
    EXPECT_EQ(w.graphModule.gLastObs, c.years);
    EXPECT_EQ(w.graphModule.gFirstObs, 1);
    EXPECT_EQ(w.gR, c.in.ret);
    for (const Row& r : c.rows) {
      SCOPED_TRACE(r.k);
      for (Int64 s = 0; s < 3; ++s) EXPECT_EQ(w.graphModule.gXToGraph(r.k + 300 * s, 1), r.age);
      EXPECT_NEAR(income(r.k), r.income, 1e-6 * std::max(1.0, r.income));
      EXPECT_NEAR(spending(r.k), r.spending, 1e-6 * std::max(1.0, r.spending));
      EXPECT_NEAR(wealth(r.k), r.wealth, 1e-6 * std::max(1.0, r.wealth));
    }
  }
  // Income stops at the retirement age and stays 0.
  run(kExample);
  for (Int64 k = 1; k <= 56; ++k) EXPECT_EQ(income(k) == 0, age(k) >= 65) << k;
}

TEST_F(Retirement, SetsTheAxesOfChartOne) {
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
    run(c.in);
    ASSERT_EQ(w.gCheck, -1) << w.gWarning;
    const GraphModule& gm = w.graphModule;
    EXPECT_EQ(gm.gMinPlotX(1), c.minX);
    EXPECT_EQ(gm.gMaxPlotX(1), c.maxX);
    EXPECT_EQ(gm.gMajorXMarks(1), c.xMarks);
    EXPECT_EQ(gm.gMinPlotY(1), c.minY);
    EXPECT_EQ(gm.gMaxPlotY(1), c.maxY);
    EXPECT_EQ(gm.gMajorYMarks(1), c.yMarks);
  }
  const GraphModule& gm = w.graphModule;
  EXPECT_EQ(gm.gXaxis, 40);
  EXPECT_EQ(gm.gYaxis, 20);
  EXPECT_EQ(gm.gChartType(1), ChartLine);
  EXPECT_EQ(gm.gXDecimals(1), 0);
  EXPECT_EQ(gm.gYDecimals(1), 0);
  EXPECT_EQ(gm.gMinorXMarks(1), 0);
  EXPECT_EQ(gm.gMinorYMarks(1), 0);
  EXPECT_EQ(gm.gXAxisLabel(1), "Age");
  EXPECT_EQ(gm.gYAxisLabel(1), "Dollars");
  EXPECT_EQ(gm.gGraphTitle(1), "Income, Spending, and Wealth");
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

TEST_F(Retirement, RefusesTheFirstBadBoxAndKeepsTheLastProjection) {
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
  run(kExample);
  ASSERT_EQ(w.gCheck, -1);
  const double lastWealth = wealth(56);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    run(c.in);
    EXPECT_EQ(w.gCheck, c.box);
    EXPECT_EQ(w.gWarning, c.warning);
    EXPECT_EQ(w.gR, c.in.ret);  // read before the checks
    EXPECT_EQ(w.graphModule.gN, 56);
    EXPECT_EQ(w.graphModule.gLastObs, 56);
    EXPECT_EQ(wealth(56), lastWealth);
    EXPECT_EQ(w.graphModule.gMaxPlotY(1), 9600000);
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
  // at most 8 intervals reach the top).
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run(c.in);
    ASSERT_EQ(w.gCheck, -1) << w.gWarning;
    const GraphModule& gm = w.graphModule;
    EXPECT_EQ(gm.gN, c.years);
    EXPECT_NEAR(wealth(c.years), c.lastWealth, 1e-12 * std::abs(c.lastWealth));
    EXPECT_EQ(gm.gMinPlotY(1), c.bottom);
    EXPECT_NEAR(gm.gMaxPlotY(1), c.top, 1e-12 * std::abs(c.bottom - c.top));
    EXPECT_EQ(gm.gMajorYMarks(1), c.intervals);
  }
}

TEST_F(Retirement, ExtremeEntriesGiveAChartOrARefusal) {
  const double amounts[] = {-99999999, 0, 99999999};
  const double rates[] = {-99.99999, 0, 99999999};
  const double spans[][3] = {{0, 65, 299}, {25, 0, 80}, {298, 299, 299}};
  Int64 accepted = 0, refused = 0;
  for (const double wealth0 : amounts) {
    for (const double flow : {0.0, 99999999.0}) {
      for (const double growth : rates) {
        for (const auto& span : spans) {
          for (const double ret : rates) {
            run({wealth0, flow, flow / 2, growth, growth, -growth / 2e6, span[0], span[1], span[2], ret});
            if (w.gCheck == 10) {
              EXPECT_EQ(w.gWarning, kProjectionTooLarge);
              ++refused;
              continue;
            }
            ASSERT_EQ(w.gCheck, -1) << w.gWarning;
            ++accepted;
            const GraphModule& gm = w.graphModule;
            ASSERT_TRUE(std::isfinite(gm.gMinPlotY(1)) && std::isfinite(gm.gMaxPlotY(1)));
            EXPECT_LT(gm.gMinPlotY(1), gm.gMaxPlotY(1));
            EXPECT_LE(gm.gMajorYMarks(1), 8);
            w.gProgram = kRetirementCode;
            w.gFirst(2) = w.gLast(2) = 1;  // a one-line heading at baseline 32
            w.gY(1) = 32;
            w.gNumLines = 23;
            for (const Int64 screen : {kRetirementTable, kRetirementGraph}) {
              w.gWindow = screen;
              RecordingContext g;
              paintRetirement(w, g);
              EXPECT_FALSE(g.ops.empty());
              for (const DrawOp& op : g.texts()) {
                EXPECT_EQ(op.text.find("nan"), std::string::npos);
                EXPECT_EQ(op.text.find("inf"), std::string::npos);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
