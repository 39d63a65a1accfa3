// Implicit Return driven from the menu: the grid of dated amounts, the
// refusal, the rates and the present-value profile chart against figures
// worked out independently, the way back with Data, Help round trips and
// both printed layouts.

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "calc/cashflow/irr_results.h"
#include "calc/cashflow/irr_screens.h"
#include "cashflow_test_support.h"
#include "irr_cases.h"
#include "support/screen_fixture.h"

namespace {

using irr_cases::Flow;

// Fixture for the calculator's screens: it opens the "IRR" calculator and adds helpers that read
// its state, type a grid of flows and pick drawn lines out of a recorded paint by kind and colour.
class ImplicitReturnScreens : public CalculatorScreens {
 protected:
  ImplicitReturnScreens() : CalculatorScreens("IRR") {}

  // Returned by reference, so a read taken after press() or choose() sees the new columns, found
  // results and profilePoints.
  const ImplicitReturnState& state() { return w().calculator.get<ImplicitReturnState>(); }
  // Dated amounts in the grid: four to a column.
  Int64 flows() { return 4 * state().columns; }
  // Date boxes are numbered 1 to n and amount boxes n + 1 to 2n, so flow k's amount goes in box n
  // + k; with five columns n is 20 and flow 7's amount lands in box 27. The price goes in the last
  // box, gNumBoxes, and a null price leaves that box untouched. One press() then submits
  // everything.
  void enter(const std::vector<Flow>& flows, const char* price) {
    const Int64 n = this->flows();
    for (const Flow& f : flows) fill({{f.k, f.years}, {n + f.k, f.amount}});
    if (price != nullptr) fill({{w().graphModule.gNumBoxes, price}});
    press();
  }
  // Joins the message lines from gFirst(1) to gLast(1) with no separator, so searches can span
  // line breaks.
  std::string description() {
    std::string text;
    for (Int64 i = w().gFirst(1); i <= w().gLast(1); ++i) text += w().gMsg(i);
    return text;
  }
  // Segments of the profile: lines drawn in the highlight colour.
  static Int64 profileSegments(const RecordingContext& g) {
    Int64 n = 0;
    // The bool adds 1 or 0; only highlight-coloured lines whose y1 is above 0 are counted.
    for (const DrawOp& op : g.ops) n += op.kind == DrawOp::Line && op.color == ResultHighlightColor && op.y1 > 0;
    return n;
  }
  // Returns the first overlay-coloured line, or nullptr when none was drawn; the pointer aims into
  // g.ops and lasts only while g does.
  static const DrawOp* priceLine(const RecordingContext& g) {
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Line && op.color == OverlayLineColor) return &op;
    }
    return nullptr;
  }
  // Lines drawn in black: the chart's axes first, then their ticks.
  static std::vector<const DrawOp*> blackLines(const RecordingContext& g) {
    // Kept in drawing order, which the print test relies on to take the first two as the axes.
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Line && op.color == kBlack) out.push_back(&op);
    }
    return out;
  }
};

TEST_F(ImplicitReturnScreens, GridOfFiveColumnsAtTheDesignWidth) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 12);
  EXPECT_EQ(m.controls.window.title, "Implicit Rate of Return");
  ASSERT_EQ(state().columns, 5);
  EXPECT_EQ(flows(), 20);
  EXPECT_EQ(m.graphModule.gNumBoxes, 41);
  EXPECT_NE(description().find("consisting of up to 20 payments or receipts is equal to the current price.  "),
            std::string::npos);
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 17);
  for (Int64 c = 1; c <= 5; ++c) {
    for (Int64 r = 0; r < 4; ++r) {
      // Boxes are numbered row by row across five columns: r = 2, c = 3 gives box 13 at left 130 +
      // 180 = 310 and top gMinY + 100, with its amount box 33 at the same left, 18 pixels lower.
      const Int64 date = 5 * r + c;
      EXPECT_EQ(m.gBoxLeft(date), 130 + 90 * (c - 1));
      EXPECT_EQ(m.gBoxTop(date), m.gMinY + 50 * r);
      EXPECT_EQ(m.gBoxLeft(20 + date), m.gBoxLeft(date));
      EXPECT_EQ(m.gBoxTop(20 + date), m.gBoxTop(date) + 18);
    }
  }
  // The price box sits below the fourth row (gMinY + 150) and its amount boxes, and gMaxY ends 18
  // pixels under it.
  EXPECT_EQ(m.gBoxLeft(41), 490);
  EXPECT_EQ(m.gBoxTop(41), m.gMinY + 216);
  EXPECT_EQ(m.gMaxY, m.gMinY + 234);
  EXPECT_EQ(m.gMinX, 130);
  EXPECT_EQ(m.gMaxX, 580);
  EXPECT_EQ(m.controls.editBox.limitText, 10);
  EXPECT_EQ(m.controls.editBox.width, 87);
  EXPECT_EQ(m.gBoxNumber, 1);

  RecordingContext& g = paint();
  EXPECT_EQ(boxFrames(g), 41);
  const Int64 y0 = m.gY(m.gLast(1)) + 30;
  Int64 years = 0, amounts = 0;
  for (const DrawOp& op : g.ops) {
    if (op.kind != DrawOp::Text || op.x1 != 20) continue;
    // k recovers the row from a label's y; the equality tests then count only labels lying exactly
    // on a row's offset.
    const Int64 k = (op.y1 - y0) / 50;
    if (op.text == "Years from now:" && op.y1 == y0 + 50 * k) ++years;
    if (op.text == "Cash flow:" && op.y1 == y0 + 50 * k + 20) ++amounts;
  }
  EXPECT_EQ(years, 4);
  EXPECT_EQ(amounts, 4);
  const DrawOp* price = g.findText("Current price of this cash flow (if $50,000, enter 50000):");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->y1, m.gBoxTop(41) + 13);

  // A narrower window holds fewer columns.
  const std::tuple<Int64, Int64, Int64> widths[] = {{609, 4, 33}, {200, 1, 9}};
  for (const auto& [width, columns, boxes] : widths) {
    m.controls.window.width = width;
    // Choosing the calculator again lays the grid out for the new width.
    p.app.choose("IRR");
    EXPECT_EQ(state().columns, columns);
    EXPECT_NE(description().find("consisting of up to " + std::to_string(4 * columns) + " payments"),
              std::string::npos);
    EXPECT_EQ(m.graphModule.gNumBoxes, boxes);
    EXPECT_EQ(boxFrames(paint()), boxes);
  }
}

TEST_F(ImplicitReturnScreens, RatesAndProfileAgainstIndependentFigures) {
  for (const irr_cases::Found& c : irr_cases::found()) {
    SCOPED_TRACE(c.heading);
    p.app.choose("IRR");
    enter(c.flows, c.price);
    MainWindow& m = w();
    // Every later check runs only once gCheck is -1 after the entry.
    ASSERT_EQ(m.gCheck, -1);
    irr_cases::expectProfile(m.graphModule, c, state().profilePoints);

    RecordingContext& g = paint();
    const DrawOp* heading = g.findText(c.heading + std::string());
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y1, 25);
    EXPECT_EQ(heading->color, ResultHighlightColor);
    // Centred between 10 and 600; ten rates are drawn smaller to fit.
    EXPECT_GE(heading->x1, 10);
    EXPECT_LE(textRight(*heading), 600);
    // Left plus right within one pixel of 610 puts the heading's middle at 305, halfway between 10
    // and 600.
    EXPECT_LE(std::abs(heading->x1 + textRight(*heading) - 610), 1);
    // At 6 pixels a character, a heading that fits 590 pixels is drawn at size 12, otherwise at 7.
    EXPECT_EQ(heading->size, heading->text.size() * 6 <= 590 ? 12 : 7);
    EXPECT_EQ(profileSegments(g), c.segments);
    ASSERT_NE(priceLine(g), nullptr);
    EXPECT_TRUE(g.hasText("Required Return"));
    EXPECT_TRUE(g.hasText("Present Value"));
    EXPECT_FALSE(showsNonNumber(g));
  }
}

TEST_F(ImplicitReturnScreens, AnInfiniteProfilePointIsLeftOut) {
  // Rate -95%: the profile starts at -100%, where 5 / 0 has no value.
  enter({{1, "1", "5"}}, "100");
  MainWindow& m = w();
  // Of the 130 points, only the first, at -100%, is not finite.
  ASSERT_EQ(state().profilePoints, 130);
  EXPECT_FALSE(std::isfinite(m.graphModule.gYToGraph(1, 1)));
  RecordingContext& g = paint();
  EXPECT_EQ(profileSegments(g), 128);  // the 129 points from -99% on
  const DrawOp* line = priceLine(g);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->x1, 80);   // from the Y axis
  EXPECT_EQ(line->x2, 560);  // to the end of the X axis
  // Works out to 348: the price of 100 is 100/500 of the 360 pixels above y = 420.
  EXPECT_EQ(line->y1, 420 - 360 * 100 / 500);
}

TEST_F(ImplicitReturnScreens, NoAmountIsRefusedAndEarlierResultsStay) {
  MainWindow& m = w();
  enter({{1, "1", "110"}}, "100");
  ASSERT_EQ(state().found.rates.count, 1);
  press();  // "Data"
  fill({{21, "0"}, {41, "250"}});
  // Cleared so that back() is the rectangle requested by this refusal and not by earlier drawing.
  p.host.rects.clear();
  press();
  expectReopened(m, 21, "Please choose at least one nonzero value for the cash flow.");
  // A refused entry leaves found, including its price, and profilePoints as they were after the
  // first press.
  EXPECT_EQ(state().found.price, 100);  // the earlier results, their price too
  EXPECT_EQ(state().found.rates.count, 1);
  EXPECT_EQ(state().profilePoints, 30);
  ASSERT_FALSE(p.host.rects.empty());
  // The warning band is 640 wide and 25 high, starting 20 below gMaxY; its text is drawn at gMaxY
  // + 40, inside it.
  const RectRequest band = p.host.rects.back();
  EXPECT_EQ(band.y, m.gMaxY + 20);
  EXPECT_EQ(band.h, 25);
  EXPECT_EQ(band.w, 640);
  const DrawOp* shown = paint().findText(m.gWarning);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->y1, m.gMaxY + 40);
}

TEST_F(ImplicitReturnScreens, DataLeadsBackWithEveryEntryKept) {
  MainWindow& m = w();
  enter({{2, "1", "-3600"}, {7, "2", "4310"}, {12, "3", "-1716"}}, "-1000");
  ASSERT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_FALSE(m.controls.resultsScrollBar.visible);
  EXPECT_EQ(boxFrames(paint()), 0);
  // On the results screen a click on box 5 leaves gBoxNumber at 41, the price box.
  clickBox(5);  // the boxes take no clicks here
  EXPECT_EQ(m.gBoxNumber, 41);

  press();
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  // The edit box reopens over the price box, 2 pixels below its top.
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(41) + 2);
  EXPECT_EQ(m.gPrint, 1);
  // Each pair is a box and its value: flow k's date is in box k and its amount in box 20 + k, with
  // the price in box 41.
  const std::pair<Int64, double> kept[] = {{2, 1}, {7, 2}, {12, 3}, {22, -3600}, {27, 4310}, {32, -1716}, {41, -1000}};
  for (const auto& [box, value] : kept) {
    EXPECT_EQ(m.gBoxEntry(box), 1) << box;
    EXPECT_EQ(m.gBoxVal(box), value) << box;
  }
  RecordingContext& g = paint();
  EXPECT_EQ(boxFrames(g), 41);
  EXPECT_TRUE(g.hasText("4310"));
  clickBox(5);
  EXPECT_EQ(m.gBoxNumber, 5);
  press();  // the same rates again
  EXPECT_EQ(state().found.rates.count, 3);
}

TEST_F(ImplicitReturnScreens, HelpRoundTripsOnBothScreens) {
  MainWindow& m = w();
  fill({{1, "1"}});
  p.app.choose("WindowHelp");
  // Help runs as program 2; pressing its button brings back program 12 on the same window.
  EXPECT_EQ(m.gProgram, 2);
  press();
  EXPECT_EQ(m.gProgram, 12);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_TRUE(m.controls.editBox.visible);
  EXPECT_EQ(boxFrames(paint()), 41);

  fill({{21, "110"}, {41, "100"}});
  press();
  p.app.choose("WindowHelp");
  // gPrint is 0 while help is showing.
  EXPECT_EQ(m.gPrint, 0);
  press();
  EXPECT_EQ(m.gProgram, 12);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_FALSE(m.controls.editBox.visible);
  EXPECT_TRUE(paint().hasText("The implicit (or internal) rate of return: 10.00%"));
}

TEST_F(ImplicitReturnScreens, PrintedGridAndChart) {
  MainWindow& m = w();
  fill({{21, "110"}, {41, "100"}});
  enter({{1, "1", "110"}}, "100");
  press();  // back to the grid
  // A copy taken before printing, to show the printed layout leaves the screen's box positions as
  // they were.
  const Array1<Int64, 50> lefts = m.gBoxLeft;
  RecordingContext& entry = print();
  EXPECT_EQ(m.gWidth, 90);
  for (Int64 i = 1; i <= 41; ++i) EXPECT_EQ(m.gBoxLeft(i), lefts(i)) << i;
  std::vector<DrawOp> frames;
  for (const DrawOp& op : entry.ops) {
    if (op.kind == DrawOp::Rect) frames.push_back(op);
  }
  ASSERT_EQ(frames.size(), 41u);
  for (Int64 box = 1; box <= 40; ++box) {
    // Printed frames step by 80 from 110, so box 12 (column 2) starts at 190, and every frame's x2
    // is 80.
    const Int64 c = (box - 1) % 5 + 1;
    EXPECT_EQ(frames[static_cast<std::size_t>(box - 1)].x1, 110 + 80 * (c - 1)) << box;
    EXPECT_EQ(frames[static_cast<std::size_t>(box - 1)].x2, 80) << box;
  }
  // On paper the price box keeps its screen position less 120.
  EXPECT_EQ(frames[40].x1, 490 - 120);  // the price box only moves with the page
  EXPECT_EQ(frames[40].x2, 80);
  EXPECT_EQ(entry.findText("Years from now:")->x1, 20);

  press();  // the results again
  RecordingContext& page = print();
  const DrawOp* heading = page.findText("The implicit (or internal) rate of return: 10.00%");
  ASSERT_NE(heading, nullptr);
  // The heading checked has 49 characters, so width is 441 / 2 = 220 and x1 is round((490 - 220) /
  // 2) = 135, centring it between 10 and 480.
  const Int64 width = (static_cast<Int64>(heading->text.size()) * 9) / 2;
  EXPECT_EQ(heading->x1, std::lround((10.0 + 480.0 - static_cast<double>(width)) / 2));
  EXPECT_EQ(heading->size, 9);
  // The page's rectangle (50, 100, 540, 380): the axes meet at (90, 360).
  const std::vector<const DrawOp*> axes = blackLines(page);
  ASSERT_GE(axes.size(), 2u);
  EXPECT_EQ(std::tie(axes[0]->x1, axes[0]->y1, axes[0]->x2, axes[0]->y2), std::make_tuple(90, 120, 90, 360));
  EXPECT_EQ(std::tie(axes[1]->x1, axes[1]->y1, axes[1]->x2, axes[1]->y2), std::make_tuple(90, 360, 500, 360));
  const DrawOp* line = priceLine(page);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->x1, 90);
  // Evaluates to 240: the price of 100 is 100/200 of the 240 pixels above y = 360.
  EXPECT_EQ(line->y1, 360 - 240 * 100 / 200);

  // The window's chart keeps the screen's rectangle (40, 40, 600, 440).
  const GraphModule& gm = m.graphModule;
  // Printing does not alter the window chart's rectangle, and the next paint draws its Y axis from
  // (80, 60) to (80, 420).
  EXPECT_EQ(gm.gGraphLeft(1), 40);
  EXPECT_EQ(gm.gGraphBottom(1), 440);
  const std::vector<const DrawOp*> screen = blackLines(paint());
  ASSERT_GE(screen.size(), 1u);
  EXPECT_EQ(std::tie(screen[0]->x1, screen[0]->y1, screen[0]->x2, screen[0]->y2), std::make_tuple(80, 60, 80, 420));
}

TEST(ImplicitReturnHeading, CountsAndRates) {
  ImplicitRates rates;
  // The rates run -1.75, -0.25, 1.25 and so on in steps of 1.5, giving exact two-decimal text.
  for (Int64 i = 1; i <= 10; ++i) rates.percent(i) = 1.5 * static_cast<double>(i) - 3.25;
  const std::pair<Int64, const char*> cases[] = {
      {0, "There is no solution for the implicit (or internal) rate of return!"},
      {1, "The implicit (or internal) rate of return: -1.75%"},
      {2, "The 2 implicit (or internal) rates of return: -1.75%; -0.25%"},
      {5, "The 5 implicit (or internal) rates of return: -1.75%; -0.25%; 1.25%; 2.75%; 4.25%"},
      {6, "The 6 implicit returns: -1.75%; -0.25%; 1.25%; 2.75%; 4.25%; 5.75%"},
      {10, "The 10 implicit returns: -1.75%; -0.25%; 1.25%; 2.75%; 4.25%; 5.75%; 7.25%; 8.75%; 10.25%; 11.75%"},
      {12,
       "Here are 10 of the 12 implicit (or internal) rates of return: -1.75%; -0.25%; 1.25%; 2.75%; 4.25%; 5.75%; "
       "7.25%; 8.75%; 10.25%; 11.75%"},
  };
  for (const auto& [count, text] : cases) {
    // Only count changes between cases; above ten, the first ten rates are listed and the count is
    // named.
    rates.count = count;
    EXPECT_EQ(implicitReturnHeading(rates), text);
  }
}

}  // namespace
