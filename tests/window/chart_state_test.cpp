/*
 * Tests setChart, which stores one ChartSettings into one numbered chart of a GraphModule, by
 * reading every field back through the module's per-chart getters. distinctSettings gives each
 * field its own value from a base, and expectChart compares every getter for one chart with such
 * settings. The tests check that two charts keep apart, that a second setChart replaces every
 * field with defaults for those left out, and that bad chart numbers change nothing.
 */
#include "window/chart_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Every field of a different value, so that a field stored in the wrong
// array, or in the wrong chart, shows.
ChartSettings distinctSettings(Int64 base) {
  // The added half keeps the double fields off the integers the other fields hold: base 100 gives
  // minX 105.5, which no integer field can equal.
  const auto d = [base](Int64 i) { return static_cast<double>(base + i) + 0.5; };
  return {.left = base + 1,
          .top = base + 2,
          .right = base + 3,
          .bottom = base + 4,
          .minX = d(5),
          .maxX = d(6),
          .minY = d(7),
          .maxY = d(8),
          .majorXMarks = base + 9,
          .majorYMarks = base + 10,
          .minorXMarks = base + 11,
          .minorYMarks = base + 12,
          .xDecimals = base + 13,
          .yDecimals = base + 14,
          .kind = ChartHighLow,
          .xLabel = std::string("x") + std::to_string(base),
          .yLabel = std::string("y") + std::to_string(base),
          .title = std::string("t") + std::to_string(base)};
}

// SCOPED_TRACE tags each failing comparison with the chart number, so a mix-up between charts
// shows which chart read wrong.
void expectChart(const GraphModule& gm, Int64 c, const ChartSettings& s) {
  SCOPED_TRACE(c);
  EXPECT_EQ(gm.gGraphLeft(c), s.left);
  EXPECT_EQ(gm.gGraphTop(c), s.top);
  EXPECT_EQ(gm.gGraphRight(c), s.right);
  EXPECT_EQ(gm.gGraphBottom(c), s.bottom);
  EXPECT_EQ(gm.gMinPlotX(c), s.minX);
  EXPECT_EQ(gm.gMaxPlotX(c), s.maxX);
  EXPECT_EQ(gm.gMinPlotY(c), s.minY);
  EXPECT_EQ(gm.gMaxPlotY(c), s.maxY);
  EXPECT_EQ(gm.gMajorXMarks(c), s.majorXMarks);
  EXPECT_EQ(gm.gMajorYMarks(c), s.majorYMarks);
  EXPECT_EQ(gm.gMinorXMarks(c), s.minorXMarks);
  EXPECT_EQ(gm.gMinorYMarks(c), s.minorYMarks);
  EXPECT_EQ(gm.gXDecimals(c), s.xDecimals);
  EXPECT_EQ(gm.gYDecimals(c), s.yDecimals);
  EXPECT_EQ(gm.gChartType(c), s.kind);
  EXPECT_EQ(gm.gXAxisLabel(c), s.xLabel);
  EXPECT_EQ(gm.gYAxisLabel(c), s.yLabel);
  EXPECT_EQ(gm.gGraphTitle(c), s.title);
}

TEST(SetChart, StoresEveryFieldInItsChartOnly) {
  const auto gm = std::make_unique<GraphModule>();
  // Bases 100 and 200 give the charts disjoint values, 101 to 114 against 201 to 214, so a write
  // landing in the other chart fails.
  setChart(*gm, 1, distinctSettings(100));
  setChart(*gm, 2, distinctSettings(200));
  expectChart(*gm, 1, distinctSettings(100));
  expectChart(*gm, 2, distinctSettings(200));

  // Setting a chart again replaces all of it: what the new settings leave
  // out is the default, not what the chart had.
  setChart(*gm, 2, {.maxX = 30, .majorXMarks = 3});
  expectChart(*gm, 2, {.maxX = 30, .majorXMarks = 3});
  expectChart(*gm, 1, distinctSettings(100));
}

TEST(SetChart, AnotherChartNumberSetsNothing) {
  const auto gm = std::make_unique<GraphModule>();
  setChart(*gm, 1, distinctSettings(100));
  setChart(*gm, 2, distinctSettings(200));
  // Numbers below one, one past kCharts and a huge one are all tried; none may overwrite chart 1
  // or 2.
  for (const Int64 c : {Int64{0}, Int64{-1}, kCharts + 1, Int64{1} << 40}) setChart(*gm, c, distinctSettings(900));
  expectChart(*gm, 1, distinctSettings(100));
  expectChart(*gm, 2, distinctSettings(200));
}

}  // namespace
