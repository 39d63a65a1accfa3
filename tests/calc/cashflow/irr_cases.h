#pragma once
// Implicit Return cases worked out independently, as typed into the grid of
// five columns: the rates found, with the heading that names them, and the
// present-value profile chart. The computation's test and the screen's test
// both run them.
// Reference values: tests/oracles/irr.py

#include <gtest/gtest.h>

#include <vector>

#include "core/int64.h"
#include "window/chart_state.h"

namespace irr_cases {

// A dated amount typed into flow k of the grid (date box k, amount box 20 + k).
struct Flow {
  Int64 k;
  const char* years;
  const char* amount;
};

struct Found {
  std::vector<Flow> flows;
  const char* price;  // nullptr: the price box left empty
  const char* heading;
  double xMin, xEnd;  // the points run from xMin to xEnd - 1
  double xAxisMax;    // xEnd, raised to a whole number of tick steps
  Int64 points;
  double yMin, yMax;
  Int64 yIntervals;
  Int64 segments;  // between neighbouring points with values within the cap
};

inline const std::vector<Found>& found() {
  static const std::vector<Found> cases = {
      {{{1, "1", "110"}}, "100", "The implicit (or internal) rate of return: 10.00%", 0, 30, 30, 30, 0, 200, 2, 29},
      // The price box left empty: a price of 0.
      {{{1, "0", "-100"}, {2, "1", "230"}, {9, "2", "-132"}},
       nullptr,
       "The 2 implicit (or internal) rates of return: 10.00%; 20.00%",
       0, 30, 30, 30, -2, 1, 3, 29},
      {{{3, "1", "-3600"}, {8, "2", "4310"}, {20, "3", "-1716"}},
       "-1000",
       "The 3 implicit (or internal) rates of return: 10.00%; 20.00%; 30.00%",
       0, 30, 30, 30, -1006, -999, 7, 29},
      {{{1, "1", "-10"}}, "100", "There is no solution for the implicit (or internal) rate of return!", 0, 50, 50,
       50, -100, 100, 2, 49},
      {{{1, "1", "700"}}, "100", "There is no solution for the implicit (or internal) rate of return!", 0, 50, 50,
       50, 0, 700, 7, 49},
      {{{1, "1", "-110"}}, "-100", "The implicit (or internal) rate of return: 10.00%", 0, 30, 30, 30, -110, -80, 3,
       29},
      {{{1, "1", "100"}}, "100", "The implicit (or internal) rate of return: 0.00%", 0, 30, 30, 30, 0, 100, 1, 29},
      {{{1, "1", "5"}}, "100", "The implicit (or internal) rate of return: -95.00%", -100, 30, 40, 130, 0, 500, 5, 128},
      {{{1, "0", "64"}, {2, "1", "-864"}, {3, "2", "4720"}, {4, "3", "-13320"}, {5, "4", "20416"},
        {6, "5", "-16056"}, {7, "6", "5040"}},
       "0",
       "The 6 implicit returns: 0.00%; 50.00%; 100.00%; 150.00%; 200.00%; 250.00%",
       0, 250, 280, 250, -9, 1, 5, 249},
      // Near 490% the profile passes -4.9e13: the points beyond -1e10 are
      // left out, the lowest one kept is -9.56e9, stepped by 1e9 (ten
      // steps, doubled to five).
      {{{1, "-20", "1"}, {2, "-19", "-5.9"}}, "0", "The implicit (or internal) rate of return: 490.00%", 0, 490, 560,
       490, -1e10, 0, 5, 218},
      // Every amount due today, their sum equal to the price: a rate at
      // every interval of the scan, the first forty counted.
      {{{1, "0", "60"}, {2, "0", "40"}},
       "100",
       "Here are 10 of the 40 implicit (or internal) rates of return: -98.75%; -98.25%; -97.75%; -97.25%; "
       "-96.75%; -96.25%; -95.75%; -95.25%; -94.75%; -94.25%",
       -100, 30, 40, 130, 0, 100, 1, 129},
      // 10^6 (x - 0.999)(x - 1.001), x = (1 + r)^-4999999999: two rates some
      // 2e-13 either side of 0%, each listed as it rounds; the X axis from 0%.
      {{{1, "0", "999999"}, {2, "4999999999", "-2000000"}, {3, "9999999998", "1000000"}},
       "0",
       "The 2 implicit (or internal) rates of return: 0.00%; 0.00%",
       0, 30, 30, 30, -1000000, 1000000, 2, 29},
      // A value whose exact figure is a step of the Y axis steps it, however
      // its computation rounds. 10 a year away is 100 at -90% (computed a
      // hair above): one step of 100.
      {{{1, "1", "10"}}, "60", "The implicit (or internal) rate of return: -83.33%", -90, 30, 30, 120, 0, 100, 1,
       119},
      // 100 at -99% (computed a hair below): a range of 100, stepped by 100.
      {{{1, "1", "1"}}, "20", "The implicit (or internal) rate of return: -95.00%", -100, 30, 40, 130, 0, 100, 1, 128},
      // 0.1 + 0.2 today less 0.3 a year ago: 0 at 0%, the highest value, and
      // the axis ends at 0.
      {{{1, "0", "0.1"}, {2, "0", "0.2"}, {3, "-1", "-0.3"}},
       "0",
       "The implicit (or internal) rate of return: 0.00%",
       0, 30, 30, 30, -1, 0, 1, 29},
      // 2500 (1 - 1.01 / (1 + r))^2 touches 0 at 1%, the lowest value: the axis
      // starts at 0, and the point there (computed a hair below) is drawn on
      // it with both its segments.
      {{{1, "0", "2500"}, {2, "1", "-5050"}, {3, "2", "2550.25"}},
       "5",
       "The 2 implicit (or internal) rates of return: -3.32%; 5.73%",
       -10, 30, 30, 40, 0, 200, 2, 39},
      // 1e10 at -90%: on the cap, kept, one step of 1e10.
      {{{1, "1", "1000000000"}}, "6666666667", "The implicit (or internal) rate of return: -85.00%", -90, 30, 30, 120,
       0, 1e10, 1, 119},
      // The step follows the range rounded to a whole number: 99.6 is 100,
      // stepped by 100; -15.9 less -25.4 is 9.5 exactly, stepped by 10.
      {{{1, "0", "99.6"}}, nullptr, "There is no solution for the implicit (or internal) rate of return!", 0, 50, 50,
       50, 0, 100, 1, 49},
      {{{1, "0", "-25.4"}}, "-15.9", "There is no solution for the implicit (or internal) rate of return!", 0, 50, 50,
       50, -30, -10, 2, 49},
      // A value of 0 at every rate, the price 0: an axis of one unit upward,
      // where the range is empty.
      {{{1, "0", "5"}, {2, "0", "-5"}},
       "0",
       "Here are 10 of the 40 implicit (or internal) rates of return: -98.75%; -98.25%; -97.75%; -97.25%; "
       "-96.75%; -96.25%; -95.75%; -95.25%; -94.75%; -94.25%",
       -100, 30, 40, 130, 0, 1, 1, 129},
  };
  return cases;
}

// Chart 1 holds the case's profile of `points` points.
inline void expectProfile(const GraphModule& gm, const Found& c, Int64 points) {
  EXPECT_EQ(points, c.points);
  EXPECT_EQ(gm.gMinPlotX(1), c.xMin);
  EXPECT_EQ(gm.gMaxPlotX(1), c.xAxisMax);
  EXPECT_EQ(gm.gXToGraph(1, 1), c.xMin);
  EXPECT_EQ(gm.gXToGraph(c.points, 1), c.xEnd - 1);
  EXPECT_EQ(gm.gMinPlotY(1), c.yMin);
  EXPECT_EQ(gm.gMaxPlotY(1), c.yMax);
  EXPECT_EQ(gm.gMajorYMarks(1), c.yIntervals);
  EXPECT_EQ(gm.gChartType(1), ChartLine);
}

}  // namespace irr_cases
