// The College Planner computation against values worked out in 40-digit
// arithmetic: the cost of the first year and both saving plans, the checks
// in their order, and the horizons too long to compute.
// Reference values: tests/oracles/college.py

#include "calc/planning/college_results.h"

#include <cmath>
#include <string>

#include "planning_results_fixture.h"

namespace {

// Builds the entries by field name, so the positional parameters (cost, growth, years, saved,
// return, in box order) cannot be mixed up.
CollegeEntries entries(double cost, double growth, double years, double saved, double ret) {
  return {.cost = cost, .growthPercent = growth, .years = years, .saved = saved, .returnPercent = ret};
}

// One accepted case: its five entries, then the expected cost of the first year, the level monthly
// saving and the first monthly saving of the growing plan.
struct Plan {
  const char* what;
  double cost, growth, years, saved, ret;
  double firstYear, level, growing;
};

TEST(CollegeResults, CostAndBothSavingPlans) {
  // "No return, no growth" works out as (4 × 25000 − 7500) / (12 × 20) = 92500 / 240 = 385.4167
  // for both plans. "Saved more than needed" is not refused: both savings come out negative.
  const Plan cases[] = {
      {"worked example", 25000, 5, 17, 7500, 7, 57300.4579450258, 480.723593561907, 316.923142850265},
      {"growth equals return", 25000, 5, 17, 7500, 5, 57300.4579450258, 604.798730929876, 386.986901874948},
      {"growth just below return", 25000, 4.9999, 17, 7500, 5, 57299.5302303941, 604.787211050419,
       386.98320093384},
      {"no return", 25000, 5, 17, 7500, 0, 57300.4579450258, 997.800567917935, 590.117026707488},
      // (4 C - S) / (12 (N + 3)) for both.
      {"no return, no growth", 25000, 0, 17, 7500, 0, 25000, 385.416666666667, 385.416666666667},
      {"66 months", 20000, 3, 2.5, 1000, 6, 21533.9181228127, 1248.97854552566, 1156.62618359378},
      {"63.6 months", 20000, 3, 2.3, 1000, 6, 21406.9903104331, 1296.50074601786, 1203.9106302539},
      {"saved more than needed", 10000, 5, 5, 100000, 7, 12762.815625, -873.963600794858, -728.609616488399},
      {"saved exactly four years", 25000, 5, 17, 100000, 5, 57300.4579450258, 0, 0},
      {"borrowed already", 10000, 2, 10, -5000, 4, 12189.9441999476, 303.274846419687, 269.051285109312},
  };
  for (const Plan& c : cases) {
    SCOPED_TRACE(c.what);
    const CollegeEntries e = entries(c.cost, c.growth, c.years, c.saved, c.ret);
    const Outcome<CollegePlan> o = planCollege(e);
    // A refusal fails the case and prints its message.
    ASSERT_FALSE(o.refused()) << o.refusal().message;
    const CollegePlan& p = o.result();
    EXPECT_NEAR(p.firstYearCost, c.firstYear, 1e-8);
    EXPECT_NEAR(p.levelSaving, c.level, 1e-8);
    // The general formula of the growing plan loses a few digits as the rates meet.
    EXPECT_NEAR(p.firstGrowing, c.growing, 1e-6);
    // The accepted plan carries the five entries back unchanged.
    EXPECT_EQ(p.entries.cost, c.cost);
    EXPECT_EQ(p.entries.growthPercent, c.growth);
    EXPECT_EQ(p.entries.years, c.years);
    EXPECT_EQ(p.entries.saved, c.saved);
    EXPECT_EQ(p.entries.returnPercent, c.ret);
  }
}

TEST(CollegeResults, RefusesTheFirstBadBoxInCheckOrder) {
  struct Refused {
    double cost, growth, years, saved, ret;
    Int64 box;
    const char* warning;
  };
  // Several cases break more than one box, to show that the lowest-numbered check wins. The second
  // case breaks everything and is refused at box 1. The fourth has years 0 and return -100 and is
  // refused at box 3. In the sixth, a saved amount of -1e9 passes and the return of -100 is
  // refused at box 5.
  const Refused cases[] = {
      {0, 5, 17, 0, 7, 1, "The current cost must be a positive number."},
      {-1, -100, 0, 0, -100, 1, "The current cost must be a positive number."},
      {25000, -100, 17, 0, 7, 2, "Please choose a growth rate larger than -100%."},
      {25000, 5, 0, 0, -100, 3, "Please choose a positive value for the number of years until college."},
      {25000, 5, -2, 0, 7, 3, "Please choose a positive value for the number of years until college."},
      {25000, 5, 17, -1e9, -100, 5, "Please choose a rate of return larger than -100%."},
      {25000, 5, 99999999, 0, 7, 3, "Please choose fewer years until college: the amounts grow too large to compute."},
      {25000, 1, 99999999, 0, 5, 3,
       "Please choose fewer years until college: the amounts grow too large to compute."},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.warning);
    // refusalOf gives box -1 for an accepted plan, so a missed refusal shows up as box -1 instead
    // of the expected box.
    const Refusal r = refusalOf(planCollege(entries(c.cost, c.growth, c.years, c.saved, c.ret)));
    EXPECT_EQ(r.box, c.box);
    EXPECT_EQ(r.message, c.warning);
  }
  // -99.99 is accepted, also for a long wait.
  EXPECT_EQ(refusalOf(planCollege(entries(25000, -99.99, 17, 0, -99.99))).box, -1);
}

}  // namespace
