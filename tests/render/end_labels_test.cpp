// Series-end labels: as near their series' last points as they can stand
// without overlapping each other, touching the X axis or leaving the plot.

#include "render/end_labels.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/recording_context.h"

namespace {

TEST(EndLabels, SpreadJustEnoughToStandApart) {
  struct Case {
    const char* what;
    std::vector<Int64> wanted;
    Int64 highest, lowest;
    std::vector<Int64> expected;
  };
  // Rows 12 apart; worked out by hand: a run of labels closer than that
  // spreads evenly about its wanted rows' mean.
  const Case cases[] = {
      {"apart already", {100, 200, 300}, 0, 1000, {100, 200, 300}},
      {"two on one row", {200, 200}, 0, 1000, {194, 206}},
      {"three on one row", {200, 200, 200}, 0, 1000, {188, 200, 212}},
      {"a close pair above one apart", {100, 105, 300}, 0, 1000, {97, 109, 300}},  // mean of 100 and 93: 96.5
      {"a pair pressed up from the bottom", {410, 418}, 0, 416, {404, 416}},
      {"one held down from the top", {5, 50}, 10, 1000, {10, 50}},
      {"too little room: off the bottom first", {100, 100, 100}, 95, 110, {86, 98, 110}},
      {"none", {}, 0, 1000, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(spreadApart(c.wanted, 12, c.highest, c.lowest), c.expected) << c.what;
  }
}

TEST(EndLabels, LabelsOnTheAxisRiseAndTheHigherValueStandsAbove) {
  // X axis at row 420 under a plot from row 40; 9-point labels reach 9 above
  // and 2.25 below their baselines, so they stand 12 apart, at 416 at most
  // (a pixel clear of the axis) and 49 at least.
  ChartFrame f;
  f.top = 40;
  f.y0 = 420;
  RecordingContext g;
  g.setTextSize(9);
  drawEndLabels(g, f,
                {{"income", {560, 420}, 0}, {"spending", {560, 420}, 339000}, {"wealth", {560, 100}, 4.3e10}});
  const std::vector<DrawOp> texts = g.texts();
  ASSERT_EQ(texts.size(), 3u);
  const struct {
    const char* text;
    Int64 baseline;
  } expected[] = {{"income", 416}, {"spending", 404}, {"wealth", 102}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].x1, 565);
    EXPECT_EQ(texts[i].y1, expected[i].baseline) << expected[i].text;
  }

  // Near the top: held inside the plot.
  RecordingContext top;
  top.setTextSize(9);
  drawEndLabels(top, f, {{"wealth", {560, 40}, 1}});
  EXPECT_EQ(top.texts().at(0).y1, 49);
}

}  // namespace
