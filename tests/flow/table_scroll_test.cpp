#include "flow/table_scroll.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/window_events.h"
#include "flow/heading_block.h"
#include "flow/okay_button.h"
#include "flow/screen_switch.h"
#include "render/recording_context.h"
#include "support/fake_host.h"
#include "support/test_program.h"
#include "window/main_window.h"

namespace {

class TableScrollTest : public ::testing::Test {
 protected:
  TableScrollTest() { w.controls.createControls(); }

  // A table heading (block 5) whose last line has its baseline at y.
  void headingAt(Int64 y) {
    w.gFirst(5) = 10;
    w.gLast(5) = 11;
    w.gY(11) = y;
  }

  FakeHost host;
  MainWindow w{host};
};

TEST_F(TableScrollTest, ScrollBarOnlyWhenTheRowsDoNotFit) {
  struct Case {
    Int64 height, headingY, rows;
    Int64 fits;
    bool shown;
    Int64 top, barHeight, maximum;
  };
  const std::vector<Case> cases = {
      {480, 39, 20, 23, false, 0, 0, 0},
      {480, 39, 23, 23, false, 0, 0, 0},    // exactly fits
      {480, 39, 24, 23, true, 89, 350, 2},  // one row more
      {480, 39, 61, 23, true, 89, 350, 39},
      {480, 24, 30, 24, true, 74, 365, 7},
      {140, 39, 3, 1, true, 89, 20, 3},     // (140 - 129) / 15 = 0 rows: 1 kept
      {100, 39, 5, 1, true, 89, 20, 5},     // negative room: 1 kept
      {100, 39, 1, 1, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    w.controls.createControls();
    w.controls.window.height = c.height;
    w.controls.resultsScrollBar.value = 4;
    headingAt(c.headingY);
    setUpTableScrollBar(w, 5, c.rows);
    const ScrollBar& bar = w.controls.resultsScrollBar;
    EXPECT_EQ(w.gNumLines, c.fits) << c.height << "/" << c.rows;
    EXPECT_EQ(bar.visible, c.shown) << c.height << "/" << c.rows;
    if (c.shown) {
      EXPECT_EQ(bar.top, c.top);
      EXPECT_EQ(bar.height, c.barHeight);
      EXPECT_EQ(bar.maximum, c.maximum);
      EXPECT_EQ(bar.value, 1);
      EXPECT_GE(bar.maximum, bar.minimum);
      EXPECT_GT(bar.height, 5);
    } else {
      EXPECT_EQ(bar.value, 4);  // left as it was
    }
  }
}

TEST_F(TableScrollTest, RowWindowFollowsTheScrollBarValue) {
  headingAt(39);
  setUpTableScrollBar(w, 5, 24);  // 23 fit
  struct Case {
    Int64 value, first, last;
  };
  for (const Case c : {Case{1, 1, 23}, Case{2, 2, 24}, Case{9, 2, 24}, Case{0, 1, 23}}) {
    w.controls.resultsScrollBar.value = c.value;
    const TableRowWindow t = tableRowWindow(w, 5, 24);
    EXPECT_TRUE(t.rules);
    EXPECT_EQ(t.first, c.first) << c.value;
    EXPECT_EQ(t.last, c.last) << c.value;
    EXPECT_EQ(t.top, 89);
    EXPECT_EQ(t.bottom, 89 + 350);
    EXPECT_EQ(t.baseline(t.first), 104);
    EXPECT_EQ(t.baseline(t.last), t.bottom - 5);
  }

  // Rows that fit: all of them, no rules, whatever the value says.
  setUpTableScrollBar(w, 5, 10);
  w.controls.resultsScrollBar.value = 5;
  const TableRowWindow all = tableRowWindow(w, 5, 10);
  EXPECT_FALSE(all.rules);
  EXPECT_EQ(all.first, 1);
  EXPECT_EQ(all.last, 10);
  RecordingContext g;
  drawTableRules(w, g, all);
  EXPECT_TRUE(g.ops.empty());

  const TableRowWindow none = tableRowWindow(w, 5, 0);
  EXPECT_GT(none.first, none.last);
}

TEST_F(TableScrollTest, PagedTablePaintsTheRowsShownOnly) {
  headingAt(39);
  setUpTableScrollBar(w, 5, 24);  // 23 fit
  w.controls.resultsScrollBar.value = 2;
  w.gPrinting = 1;
  const std::vector<TableColumn> columns = {{0, 59, "a", "b", 0, 59, JustifyRight, JustifyRight}};
  std::vector<Int64> asked;
  RecordingContext g;
  paintPagedTable(w, g, 5, 100, columns, 24, [&asked](Int64 row) {
    asked.push_back(row);
    return std::vector<std::string>{"r" + std::to_string(row)};
  });
  ASSERT_EQ(asked.size(), 23u);
  EXPECT_EQ(asked.front(), 2);
  EXPECT_EQ(asked.back(), 24);
  EXPECT_EQ(g.lines().size(), 2u);  // the rules of a scrolled table
  // On paper the columns stand 75 pixels left: "r2" (12 pixels wide) ends
  // at 100 - 75 + 59, on the first baseline under the upper rule (89 + 15).
  const DrawOp* first = g.findText("r2");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x1, 72);
  EXPECT_EQ(first->y1, 104);
  const DrawOp* head = g.findText("b");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->y1, 39 + 30 + 15);
  // A table that keeps its place on paper.
  g.clear();
  paintPagedTable(
      w, g, 5, 100, columns, 24, [](Int64 row) { return std::vector<std::string>{"r" + std::to_string(row)}; }, 0);
  first = g.findText("r2");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x1, 147);  // 100 + 59 - 12
}

TEST_F(TableScrollTest, ResultsThatAreATableSetUpTheScrollBar) {
  // A first results screen that is itself a table (screen 2 under heading 2).
  w.gLast(1) = 3;
  w.gY(3) = 72;
  const HeadingBlock heading{
      .block = 2, .after = 1, .fragments = {"Year by year:"}, .left = 20, .rightInset = 20, .firstY = 32, .paraLeft = 20};
  switchToResults(w, {.screen = 2, .headings = {heading}, .caption = "Graph", .tableRows = 40});
  EXPECT_EQ(w.gWindow, 2);
  EXPECT_EQ(w.gFirst(2), 4);
  EXPECT_EQ(w.gY(w.gLast(2)), 32);
  EXPECT_EQ(w.gNumLines, (480 - 90 - 32) / 15);
  EXPECT_TRUE(w.controls.resultsScrollBar.visible);
  EXPECT_EQ(w.controls.resultsScrollBar.top, 82);
  EXPECT_EQ(w.gPrint, 1);
  EXPECT_EQ(w.controls.okayButton.caption, "Graph");
  EXPECT_EQ(host.refreshes, 1);
}

TEST_F(TableScrollTest, HeadingBlocksKeepToTheMessageTable) {
  w.gLast(2) = 5;
  w.gWindow = 2;
  appendHeading(w, {.block = 3, .after = 2, .fragments = {"a", "b"}});
  EXPECT_EQ(w.gFirst(3), 6);
  EXPECT_EQ(w.gLast(3), 6);  // one line "a b "
  EXPECT_EQ(w.gMsg(6), "a b ");
  EXPECT_EQ(w.gWindow, 2);

  appendHeading(w, {.block = 4, .after = 3, .fragments = {"c"}});
  EXPECT_EQ(w.gFirst(4), 7);
  EXPECT_EQ(w.gWindow, 2);

  // Fragments past entry 50 are dropped.
  w.gLast(1) = 48;
  std::vector<std::string> many(5, "word");
  many[1] = "\rnext";
  many[2] = "\rthird";
  many[3] = "\rfourth";
  ASSERT_NO_THROW(appendHeading(w, {.block = 2, .after = 1, .fragments = many}));
  EXPECT_EQ(w.gFirst(2), 49);
  EXPECT_LE(w.gLast(2), 50);
  EXPECT_EQ(w.gWindow, 2);

  w.gLast(1) = 50;
  ASSERT_NO_THROW(appendHeading(w, {.block = 2, .after = 1, .fragments = many}));
  EXPECT_EQ(w.gLast(2), w.gFirst(2) - 1);
}

}  // namespace

TEST(TableScrollScale, LongTablesAreScaledOntoTheControlsRange) {
  // Within the control's range the values pass unchanged.
  EXPECT_EQ(scrollToControl(17, 38, 100), 17);
  EXPECT_EQ(scrollFromControl(17, 38, 100), 17);
  // A 9,999,999,979-position bar on a control counting to 1,000: the first
  // and last positions stay reachable, the middle maps to the middle.
  const Int64 max = 9999999979;
  EXPECT_EQ(scrollToControl(1, max, 1000), 1);
  EXPECT_EQ(scrollToControl(max, max, 1000), 1000);
  EXPECT_EQ(scrollToControl(max + 5, max, 1000), 1000);
  EXPECT_EQ(scrollFromControl(1, max, 1000), 1);
  EXPECT_EQ(scrollFromControl(1000, max, 1000), max);
  EXPECT_EQ(scrollFromControl(500, max, 1000), 1 + 4994994984);  // 499/999 of the way
  EXPECT_EQ(scrollToControl(scrollFromControl(500, max, 1000), max, 1000), 500);
}

// The keys and the wheel move a table as the scroll bar does: Amortized
// Loans' schedule of 360 payments at 6% on $200,000.
TEST(TableKeys, MoveTheScheduleAsAReleaseOfTheBarDoes) {
  TestProgram p;
  MainWindow& w = p.w;
  p.app.choose("AmortizedLoans");
  for (const auto& [box, text] : std::vector<std::pair<Int64, const char*>>{{1, "200000"}, {2, "6"}, {3, "12"}, {4, "360"}}) {
    if (w.gBoxNumber != box) Event_MouseDown(w, w.gBoxLeft(box) + 5, w.gBoxTop(box) + 5);
    w.controls.editBox.userEdit(text);
  }
  OkayButton_Action(w);  // results
  OkayButton_Action(w);  // the schedule
  const ScrollBar& bar = w.controls.resultsScrollBar;
  ASSERT_TRUE(bar.visible) << w.gWarning;
  const Int64 page = w.gNumLines;
  ASSERT_GT(bar.maximum, page);
  ASSERT_EQ(bar.value, 1);

  struct Step {
    WindowKey key;
    Int64 value;  // where the bar stands after it
  };
  const Step steps[] = {{WindowKey::Down, 2},
                        {WindowKey::PageDown, 2 + page},
                        {WindowKey::Up, 1 + page},
                        {WindowKey::End, bar.maximum},
                        {WindowKey::Down, bar.maximum},  // no further than the last page
                        {WindowKey::PageUp, bar.maximum - page},
                        {WindowKey::Home, 1},
                        {WindowKey::Up, 1},
                        {WindowKey::Text, 1}};
  for (const Step& s : steps) {
    const Int64 before = bar.value;
    const int refreshes = p.host.refreshes;
    Event_KeyDown(w, "", s.key);
    EXPECT_EQ(bar.value, s.value);
    EXPECT_EQ(p.host.refreshes, refreshes + (bar.value != before ? 1 : 0));  // one repaint, and only for a move
  }

  // The wheel, three rows a notch: kept within the bar's range.
  Event_MouseWheel(w, 3);
  EXPECT_EQ(bar.value, 4);
  Event_MouseWheel(w, -30);
  EXPECT_EQ(bar.value, 1);
  Event_MouseWheel(w, 1000000);
  EXPECT_EQ(bar.value, bar.maximum);
  // The last page ends with the totals row.
  const RecordingContext& g = p.paint();
  EXPECT_TRUE(g.hasText("Total"));

  // Without a table (the results again) the keys and the wheel do nothing.
  OkayButton_Action(w);
  ASSERT_FALSE(bar.visible);
  const int refreshes = p.host.refreshes;
  Event_KeyDown(w, "", WindowKey::Home);
  Event_MouseWheel(w, -3);
  EXPECT_EQ(p.host.refreshes, refreshes);
}
