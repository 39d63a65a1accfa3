// Labelled result lines and table columns: where their texts go.

#include <gtest/gtest.h>

#include "render/recording_context.h"
#include "render/result_lines.h"
#include "render/table_columns.h"
#include "support/fake_host.h"
#include "window/main_window.h"

namespace {

// With the right margin at 30, each label starts at x 30 on its row. Each value is placed so its
// right end is at 610: 5 characters at 6 pixels gives x 580. The second pair is 25 rows lower, and
// the flagged pair is drawn in ResultHighlightColor. The context colour is black again afterwards.
TEST(ResultLines, LabelsLeftValuesAtTheMarginOneHighlighted) {
  FakeHost host;
  MainWindow w(host);
  w.graphModule.gRightMargin = 30;
  RecordingContext g;
  drawResultLines(w, g, {{"Rate:", "5.00%"}, {"Price:", "$9.50", true}}, 100);
  ASSERT_EQ(g.ops.size(), 4u);
  EXPECT_EQ(g.ops[0].x1, 30);
  EXPECT_EQ(g.ops[0].y1, 100);
  EXPECT_EQ(g.ops[1].x1, 610 - 30);  // 5 characters of 6 pixels end at 610
  EXPECT_EQ(g.ops[1].color, kBlack);
  EXPECT_EQ(g.ops[2].y1, 125);
  EXPECT_EQ(g.ops[2].color, ResultHighlightColor);
  EXPECT_EQ(g.ops[3].color, ResultHighlightColor);
  EXPECT_EQ(g.color(), kBlack);
}

// "no." is 18 pixels wide, so centring it in 0..59 gives (60 - 18) / 2 = 21. The second heading
// row is 15 lower. Cells use their own span and, without a justification, end at its right edge:
// "12.50" is 30 pixels, ending at 169. Cells beyond the last column draw nothing.
TEST(TableColumns, HeadsAndCellsInTheirSpans) {
  const std::vector<TableColumn> columns = {{0, 59, "no.", "row", 0, 59, JustifyCentre},
                                            {90, 179, "amount", "($)", 60, 169}};
  RecordingContext g;
  drawColumnHeads(g, 100, 40, columns);
  ASSERT_EQ(g.ops.size(), 4u);
  EXPECT_EQ(g.ops[0].x1, 100 + 21);  // "no." (18 pixels) centred in 0..59
  EXPECT_EQ(g.ops[1].y1, 55);
  EXPECT_EQ(g.ops[2].x1, 100 + 90 + 27);  // "amount" centred in 90..179
  g.clear();
  drawTableRow(g, 100, 70, columns, {"7", ""});  // an empty cell draws nothing
  ASSERT_EQ(g.ops.size(), 1u);
  drawTableRow(g, 100, 70, columns, {"7", "12.50", "extra"});
  ASSERT_EQ(g.ops.size(), 3u);
  EXPECT_EQ(g.ops[2].x1, 100 + 169 - 30);
}

}  // namespace
