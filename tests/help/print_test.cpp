// File > Print: the current screen on one page in its print layout, with
// nothing of the window changed, and the printing flag down again however
// the page ends.

#include <gtest/gtest.h>

#include <stdexcept>

#include "input/setup.h"
#include "support/screen_fixture.h"
#include "window/screen_table.h"

namespace {

class PrintedBond : public CalculatorScreens {
 protected:
  PrintedBond() : CalculatorScreens("Bonds") {
    fill({{1, "2"}, {2, "20"}, {3, "50"}, {4, "1000"}, {5, "14.25"}});
    press();
  }
};

TEST_F(PrintedBond, CancelChangesNothing) {
  MainWindow& m = w();
  ASSERT_EQ(m.gWindow, 2);
  paint();
  const Controls before = m.controls;
  p.host.cancelPrint = true;
  p.host.page.clear();
  p.app.choose("Print");
  EXPECT_EQ(p.host.printDialogs, 1);
  EXPECT_TRUE(p.host.page.ops.empty());
  EXPECT_EQ(m.gPrinting, 0);
  EXPECT_TRUE(m.controls == before);
}

TEST_F(PrintedBond, PageHasNoTopRuleSmallBlackTextAndValuesAtTheMargin) {
  MainWindow& m = w();
  const int refreshes = p.host.refreshes;
  RecordingContext& page = print();
  ASSERT_FALSE(page.ops.empty());
  // The printer fits the window's drawing area to its page.
  EXPECT_EQ(p.host.pageArea.w, m.width());
  EXPECT_EQ(p.host.pageArea.h, m.height());
  EXPECT_EQ(m.gPrinting, 0);
  EXPECT_EQ(p.host.refreshes, refreshes);  // the window is not repainted
  for (const DrawOp& op : page.lines()) EXPECT_FALSE(op.y1 == 0 && op.y2 == 0) << "a rule along the top";
  Int64 texts = 0;
  for (const DrawOp& op : page.texts()) {
    ++texts;
    EXPECT_EQ(op.size, 9) << op.text;
    EXPECT_EQ(op.font, m.gFont);
  }
  EXPECT_GT(texts, 10);
  const ShownLine price = shownLine(page, "Price of bond:");
  EXPECT_EQ(price.value, "$777.05");
  EXPECT_EQ(price.valueRight, 640 - 150);
  EXPECT_EQ(price.labelColor, ResultHighlightColor);
  EXPECT_EQ(shownLine(page, "Number of coupons per year:").valueColor, kBlack);

  // Back on the entry screen by Data: the boxes 120 pixels further left.
  ColorButton_Action(m, 0);
  ASSERT_EQ(m.gWindow, 1);
  Int64 boxes = 0;
  for (const DrawOp& op : print().ops) {
    if (op.kind != DrawOp::Rect) continue;
    ++boxes;
    EXPECT_EQ(op.x1, m.gBoxLeft(1) - 120);
  }
  EXPECT_EQ(boxes, 5);
}

TEST_F(PrintedBond, TwoPrintsGiveTheSamePage) {
  const std::vector<DrawOp> first = print().ops;
  const std::vector<DrawOp> second = print().ops;
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].text, second[i].text);
    EXPECT_EQ(first[i].x1, second[i].x1);
    EXPECT_EQ(first[i].y1, second[i].y1);
  }
}

TEST(Print, FlagComesDownWhenThePagePaintFails) {
  TestProgram p;
  CalculatorEntry failing;
  failing.setUp = [](MainWindow&) {};
  failing.paint = [](MainWindow& w, DrawContext&) {
    if (w.gPrinting == 1) throw std::runtime_error("page paint failed");
  };
  registerCalculator(92, failing);
  p.w.gProgram = 92;
  startProgram(p.w);
  p.w.gPrint = 1;
  EXPECT_THROW(p.app.choose("Print"), std::runtime_error);
  EXPECT_EQ(p.w.gPrinting, 0);
  clearCalculators();
  registerAllCalculators();
}

TEST(Print, NothingToPrintOnAboutOrHelp) {
  TestProgram p;
  p.app.choose("Print");
  EXPECT_EQ(p.host.printDialogs, 0);
  p.app.choose("Bonds");
  p.app.choose("WindowHelp");
  p.app.choose("Print");
  EXPECT_EQ(p.host.printDialogs, 0);
}

}  // namespace
