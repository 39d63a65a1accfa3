#include "render/axis_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart_test_support.h"
#include "render/chart_frame.h"
#include "support/fake_host.h"

using namespace chart_test;

namespace {

// Character width at size 9 is 4.5 pixels: "5" is 4 wide, "10" 9, "1,000" 22.
void drawAxisOf(MainWindow& w, RecordingContext& g, Int64 k = 1) { drawAxis(w, g, k, chartBox(w.graphModule, k)); }

}  // namespace

TEST(DrawAxis, ScreenChartTicksLabelsAndCaptions) {
  FakeHost host;
  MainWindow w(host);
  screenChart(w);
  ranges(w, 1, 0, 30, 6, 0, 8000, 8);
  w.graphModule.gXAxisLabel(1) = "Required Return";
  w.graphModule.gYAxisLabel(1) = "Present Value";
  RecordingContext g;
  g.setTextSize(12);
  drawAxisOf(w, g);

  std::vector<Segment> lines = {{80, 60, 80, 420}, {80, 420, 560, 420}};
  for (Int64 t = 0; t <= 8; ++t) lines.push_back({75, 420 - 45 * t, 80, 420 - 45 * t});
  for (Int64 t = 0; t <= 6; ++t) lines.push_back({80 + 80 * t, 420, 80 + 80 * t, 425});
  EXPECT_EQ(segments(g, kBlack), lines);

  // Y labels end 6 pixels left of the axis, baseline 4 below the tick; the
  // zero labels are empty and not drawn. X labels centre under their ticks on
  // the baseline B - 6 = 434; "10" (9 wide) starts at x - 4.5, rounded to x - 4.
  const std::vector<Label> expected = {
      {"1,000", 52, 379}, {"2,000", 52, 334}, {"3,000", 52, 289}, {"4,000", 52, 244},
      {"5,000", 52, 199}, {"6,000", 52, 154}, {"7,000", 52, 109}, {"8,000", 52, 64},
      {"5", 158, 434},    {"10", 236, 434},   {"15", 316, 434},   {"20", 396, 434},
      {"25", 476, 434},   {"30", 556, 434},
      // Caption 67 wide centred on the rectangle, (640 - 67) / 2 = 286.5 -> 287.
      {"Required Return", 287, 445}, {"Present Value", 50, 53},
  };
  EXPECT_EQ(labels(g), expected);
  for (const DrawOp& op : g.ops) {
    EXPECT_EQ(op.size, 9);
    EXPECT_EQ(op.font, kFont);
  }
  EXPECT_EQ(g.textSize(), 9);
  EXPECT_EQ(g.font(), kFont);
}

TEST(DrawAxis, PrintedChartCentresLabelsOnHalfPixelSlots) {
  FakeHost host;
  MainWindow w(host);
  printedChart(w);
  ranges(w, 1, 0, 40, 4, 0, 40, 4);
  w.graphModule.gGraphTitle(1) = "Title";
  RecordingContext g;
  drawAxisOf(w, g);

  // 410 / 4 = 102.5 pixels a step: ticks at 90, 192, 295, 397, 500, the last
  // on the axis end R - 40. Half a step is 51.25, so each slot sums to 2x - 1.
  std::vector<Segment> lines = {{90, 120, 90, 360}, {90, 360, 500, 360}};
  for (Int64 y : {360, 300, 240, 180, 120}) lines.push_back({85, y, 90, y});
  for (Int64 x : {90, 192, 295, 397, 500}) lines.push_back({x, 360, x, 365});
  EXPECT_EQ(segments(g, kBlack), lines);

  const std::vector<Label> expected = {
      {"10", 75, 304}, {"20", 75, 244}, {"30", 75, 184}, {"40", 75, 124},
      {"10", 187, 374}, {"20", 290, 374}, {"30", 392, 374}, {"40", 495, 374},
      // Title 22 wide: (590 - 22) / 2 = 284, baseline T - 1.
      {"Title", 284, 99},
  };
  EXPECT_EQ(labels(g), expected);
}

TEST(DrawAxis, XLabelsFrom1000To1999LoseTheirSeparator) {
  const struct {
    double value;
    Int64 decimals;
    const char* label;
  } cases[] = {
      {1000, 0, "1000"},  {1500, 0, "1500"},      {999.6, 0, "1000"},    {1999.4, 0, "1999"},
      {2000, 0, "2,000"}, {15000, 0, "15,000"},   {1500, 1, "1,500.0"},  {-1500, 0, "-1,500"},
      {999, 0, "999"},    {0, 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(xTickLabel(c.value, c.decimals), c.label) << c.value;

  FakeHost host;
  MainWindow w(host);
  screenChart(w);
  ranges(w, 1, 0, 2000, 4, 0, 2000, 4);
  RecordingContext g;
  drawAxisOf(w, g);
  std::vector<std::string> texts;
  for (const Label& l : labels(g)) texts.push_back(l.text);
  const std::vector<std::string> expected = {"500", "1,000", "1,500", "2,000", "500", "1000", "1500", "2,000"};
  EXPECT_EQ(texts, expected);
}

TEST(DrawAxis, LabelsTooWideForTheirIntervalsSkipTicks) {
  FakeHost host;
  MainWindow w(host);
  screenChart(w);
  // Eight intervals of 60 pixels; "1.23456789e+300" is 15 characters, 67
  // pixels: every second tick is labelled, each label still centred on it.
  ranges(w, 1, 0, 8 * 1.23456789e300, 8, 0, 8, 8);
  RecordingContext g;
  drawAxisOf(w, g);
  std::vector<Label> xLabels;
  for (const Label& l : labels(g)) {
    if (l.y == 434) xLabels.push_back(l);
  }
  const std::vector<std::string> expected = {"2.46913578e+300", "4.93827156e+300", "7.40740734e+300", "9.87654312e+300"};
  ASSERT_EQ(xLabels.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(xLabels[i].text, expected[i]);
    const Int64 tick = 80 + 120 * static_cast<Int64>(i + 1);
    EXPECT_EQ(xLabels[i].x, tick - 33) << i;  // 67 pixels centred on the tick: x - 33.5, rounded
  }
  // Every tick keeps its mark.
  EXPECT_EQ(segments(g, kBlack).size(), 2u + 9u + 9u);

  // Labels that fit keep every tick: the same axis to 8e+300 reads 1e+300, 2e+300, ...
  ranges(w, 1, 0, 8e300, 8, 0, 8, 8);
  RecordingContext h;
  drawAxisOf(w, h);
  Int64 count = 0;
  for (const Label& l : labels(h)) count += l.y == 434 ? 1 : 0;
  EXPECT_EQ(count, 8);
}

TEST(DrawAxis, MinorTicksDivideEachInterval) {
  FakeHost host;
  MainWindow w(host);
  screenChart(w);
  ranges(w, 1, 0, 2, 2, 0, 2, 2);
  w.graphModule.gMinorXMarks(1) = 1;
  w.graphModule.gMinorYMarks(1) = 1;
  RecordingContext g;
  drawAxisOf(w, g);
  const std::vector<Segment> lines = segments(g, kBlack);
  const std::vector<Segment> expected = {
      {80, 60, 80, 420},   {80, 420, 560, 420},                                             // axes
      {75, 420, 80, 420},  {75, 240, 80, 240},  {77, 330, 80, 330},  {75, 60, 80, 60},  {77, 150, 80, 150},
      {80, 420, 80, 425},  {320, 420, 320, 425}, {200, 420, 200, 423}, {560, 420, 560, 425}, {440, 420, 440, 423},
  };
  EXPECT_EQ(lines, expected);
}

TEST(DrawAxis, AxesWithoutUsableTickCountsKeepLinesAndCaptions) {
  FakeHost host;
  MainWindow w(host);
  screenChart(w);
  w.graphModule.gXAxisLabel(1) = "Age";
  w.graphModule.gYAxisLabel(1) = "Dollars";
  const struct {
    Int64 nX, nY, mX, mY;
    size_t lines;
  } cases[] = {
      {0, -3, 0, 0, 2},                            // no intervals: axis lines only
      {1000000000, 1000000000, 0, 0, 2},           // more intervals than pixels: none drawn
      {6, 8, 1000000000, 1000000000, 2 + 7 + 9},   // minor ticks beyond the pixels: majors only
      {480, 360, 0, 0, 2 + 481 + 361},             // one interval a pixel is still drawn
  };
  for (const auto& c : cases) {
    ranges(w, 1, 0, 30, c.nX, 0, 8, c.nY);
    w.graphModule.gMinorXMarks(1) = c.mX;
    w.graphModule.gMinorYMarks(1) = c.mY;
    RecordingContext g;
    drawAxisOf(w, g);
    EXPECT_EQ(g.lines().size(), c.lines) << c.nX << " " << c.mX;
    EXPECT_TRUE(g.hasText("Age"));
    EXPECT_TRUE(g.hasText("Dollars"));
  }

  // Decimals outside 0 to 8 keep the ticks but label nothing; a chart number
  // other than 1 or 2 draws nothing.
  ranges(w, 1, 0, 30, 6, 0, 8, 8);
  w.graphModule.gMinorXMarks(1) = 0;
  w.graphModule.gMinorYMarks(1) = 0;
  w.graphModule.gXDecimals(1) = 9;
  w.graphModule.gYDecimals(1) = -1;
  RecordingContext g;
  drawAxisOf(w, g);
  EXPECT_EQ(g.lines().size(), 2u + 7 + 9);
  EXPECT_EQ(g.texts().size(), 2u);
  RecordingContext none;
  drawAxis(w, none, 3, chartBox(w.graphModule, 1));
  drawAxis(w, none, 0, chartBox(w.graphModule, 1));
  EXPECT_TRUE(none.ops.empty());
}
