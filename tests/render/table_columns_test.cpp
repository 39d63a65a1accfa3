// Table columns: where their headings and cells go.

#include <gtest/gtest.h>

#include "render/recording_context.h"
#include "render/table_columns.h"

namespace {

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
  drawColumnHeads(g, 0, 40, {{0, 59, "", "year", 0, 59}});  // an empty head draws nothing
  ASSERT_EQ(g.ops.size(), 1u);
  EXPECT_EQ(g.ops[0].y1, 55);
  g.clear();
  drawTableRow(g, 100, 70, columns, {"7", ""});  // an empty cell draws nothing
  ASSERT_EQ(g.ops.size(), 1u);
  drawTableRow(g, 100, 70, columns, {"7", "12.50", "extra"});
  ASSERT_EQ(g.ops.size(), 3u);
  EXPECT_EQ(g.ops[2].x1, 100 + 169 - 30);
  // A table moved 10 pixels off the page's left edge: a narrow cell keeps
  // its place, a wide one starts at the edge.
  g.clear();
  drawTableRow(g, -10, 70, columns, {"7"});
  EXPECT_EQ(g.ops[0].x1, 17);  // round((-10 + 49 - 6) / 2)
  drawTableRow(g, -10, 70, columns, {"4999999989"});
  EXPECT_EQ(g.ops[1].x1, 0);
}

}  // namespace
