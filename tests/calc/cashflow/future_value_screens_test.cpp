// Present/Future Value driven from the menu: the table of boxes on wide and
// narrow windows, values against hand-computed figures, the refusals (the
// overflow guard among them), the result lines that follow every press and
// go with a refused one, a Help round trip, and the printed layout.

#include <string>
#include <utility>
#include <vector>

#include "calc/cashflow/future_value_results.h"
#include "cashflow_test_support.h"
#include "future_value_cases.h"
#include "support/screen_fixture.h"

namespace {

// Opens the "FutureValue" calculator on a recorded window; its helpers read the calculator's state
// and type whole cases into the grid, so each test works in case texts, not box numbers.
class FutureValueScreens : public CalculatorScreens {
 protected:
  FutureValueScreens() : CalculatorScreens("FutureValue") {}

  // The column count is not fixed: it follows the window width, so box numbers below are always
  // derived from n().
  const FutureValueState& state() { return w().calculator.get<FutureValueState>(); }
  Int64 n() { return state().columns; }
  // The description as laid out, its lines joined.
  std::string description() {
    std::string text;
    for (Int64 i = w().gFirst(1); i <= w().gLast(1); ++i) text += w().gMsg(i);
    return text;
  }
  // Dated amounts by column (date text, amount text), then the required
  // return and the valuation date; one press.
  void value(const future_value_cases::Flows& flows, const char* rate, const char* when) {
    // Flow c goes to date box c and amount box n() + c; with ten columns the third flow fills
    // boxes 3 and 13.
    for (std::size_t i = 0; i < flows.size(); ++i) {
      const Int64 c = static_cast<Int64>(i) + 1;
      fill({{c, flows[i].first}, {n() + c, flows[i].second}});
    }
    // The required return and valuation date follow both rows, in boxes 2n + 1 and 2n + 2 (21 and
    // 22 at ten columns), and are filled last, so the field ends on the date box.
    fill({{2 * n() + 1, rate}, {2 * n() + 2, when}});
    press();
  }
  // Whether the grid's boxes take every text of a case.
  bool takesAll(const future_value_cases::Flows& flows, const char* rate, const char* when) {
    std::vector<std::string> texts{rate, when};
    for (const auto& [date, amount] : flows) {
      texts.push_back(date);
      texts.push_back(amount);
    }
    // The shared case table holds texts longer than a box takes; at the design limit of 5 a
    // six-character date such as "-.0001" makes its whole case untypable.
    return boxesTake(texts, w().controls.editBox.limitText);
  }
};

// At the design width the grid is ten columns of 45 pixels from x = 130, so box 10 and both single
// boxes start at 130 + 45 * 9 = 535 and end at 580.
TEST_F(FutureValueScreens, TableOfTenColumnsAtTheDesignWidth) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 11);
  EXPECT_EQ(m.controls.window.title, "Present Value");
  ASSERT_EQ(n(), 10);
  EXPECT_EQ(m.graphModule.gNumBoxes, 22);
  EXPECT_NE(description().find("consisting of up to 10 payments or receipts made at different times."),
            std::string::npos);
  // The grid starts 30 pixels below the description's last line; every other top in this test is
  // an offset from it.
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 30);
  for (Int64 i = 1; i <= 10; ++i) {
    EXPECT_EQ(m.gBoxLeft(i), 130 + 45 * (i - 1));
    EXPECT_EQ(m.gBoxTop(i), m.gMinY);
    EXPECT_EQ(m.gBoxLeft(10 + i), m.gBoxLeft(i));
    EXPECT_EQ(m.gBoxTop(10 + i), m.gMinY + 50);
  }
  EXPECT_EQ(m.gBoxLeft(21), 535);
  EXPECT_EQ(m.gBoxTop(21), m.gMinY + 95);
  EXPECT_EQ(m.gBoxLeft(22), 535);
  EXPECT_EQ(m.gBoxTop(22), m.gMinY + 125);
  EXPECT_EQ(m.gMinX, 130);
  EXPECT_EQ(m.gMaxX, 580);
  EXPECT_EQ(m.gMaxY, m.gMinY + 143);
  EXPECT_EQ(m.gWidth, 45);
  EXPECT_EQ(m.controls.editBox.limitText, 5);
  // The field sits 2 pixels inside box 1, whose left is 130.
  EXPECT_EQ(m.controls.editBox.left, 132);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_FALSE(state().shown);
  // A gCheck of -1 marks no refused box, as after an accepted press.
  EXPECT_EQ(m.gCheck, -1);

  RecordingContext& g = paint();
  EXPECT_EQ(boxFrames(g), 22);
  const Int64 y0 = m.gMinY;
  const struct {
    const char* text;
    Int64 x, y;
  } prompts[] = {
      {"Years from now:", 15, y0},
      {"present, - if past)", 15, y0 + 30},
      {"Cash flow:", 15, y0 + 50},
      {"- if payment)", 15, y0 + 80},
      {"Annual required return (if 14.25%, enter 14.25):", 20, y0 + 110},
      {"10.5 if value in 10.5 years, -5 if value 5 years ago)", 20, y0 + 145},
  };
  for (const auto& prompt : prompts) {
    const DrawOp* op = g.findText(prompt.text);
    ASSERT_NE(op, nullptr) << prompt.text;
    EXPECT_EQ(op->x1, prompt.x);
    EXPECT_EQ(op->y1, prompt.y);
  }
  // Before any press the screen draws only prompts and boxes, no result line.
  EXPECT_FALSE(g.hasText("Present value of this cash flow:"));
}

TEST_F(FutureValueScreens, NarrowWindowsHoldFewerColumns) {
  // Each width is paired with the columns it fits, from nine just under the design width down to
  // one.
  const std::pair<Int64, Int64> widths[] = {{599, 9}, {520, 8}, {150, 1}};
  for (const auto& [width, columns] : widths) {
    SCOPED_TRACE(width);
    w().controls.window.width = width;
    p.app.choose("FutureValue");
    ASSERT_EQ(n(), columns);
    EXPECT_EQ(w().graphModule.gNumBoxes, 2 * columns + 2);
    EXPECT_NE(description().find("of up to " + std::to_string(columns) + " payments"), std::string::npos);
    EXPECT_EQ(boxFrames(paint()), 2 * columns + 2);
  }
  // Nine columns: the present value sums exactly those nine flows.
  w().controls.window.width = 599;
  p.app.choose("FutureValue");
  future_value_cases::Flows flows(9, {"0", "1"});
  value(flows, "10", "0");
  ASSERT_EQ(w().gCheck, -1);
  ASSERT_TRUE(state().shown);
  EXPECT_DOUBLE_EQ(state().shown->presentValue, 9);
}

TEST_F(FutureValueScreens, ValuesAgainstHandComputedFigures) {
  Int64 typed = 0;
  for (const future_value_cases::Valued& c : future_value_cases::valued()) {
    SCOPED_TRACE(c.pv);
    p.app.choose("FutureValue");
    // Untypable cases are skipped and counted out, and the final check insists more than 15 still
    // ran, so a smaller box limit cannot silently empty the test.
    if (!takesAll(c.flows, c.rate, c.when)) continue;
    ++typed;
    value(c.flows, c.rate, c.when);
    MainWindow& m = w();
    ASSERT_EQ(m.gCheck, -1) << m.gWarning;
    ASSERT_TRUE(state().shown);
    const bool second = std::string(c.secondLabel).size() > 0;
    if (!second) {
      EXPECT_EQ(state().shown->valueAtDate, state().shown->presentValue);
    }
    RecordingContext& g = paint();
    const ShownLine pv = shownLine(g, "Present value of this cash flow:");
    ASSERT_TRUE(pv.found);
    EXPECT_EQ(pv.value, c.pv);
    // Results start 30 pixels below the grid and are right-aligned to 580, the right edge of the
    // date box.
    EXPECT_EQ(pv.y, m.gMaxY + 30);
    EXPECT_EQ(pv.labelX, 20);
    EXPECT_EQ(pv.valueRight, 580);  // the right edge of the date box
    // Only the last result line is highlighted: the present value is black when a second line
    // follows it.
    EXPECT_EQ(pv.valueColor, second ? kBlack : ResultHighlightColor);
    EXPECT_EQ(pv.labelColor, pv.valueColor);
    if (second) {
      const ShownLine fv = shownLine(g, c.secondLabel);
      ASSERT_TRUE(fv.found);
      EXPECT_EQ(fv.value, c.fv);
      EXPECT_EQ(fv.y, m.gMaxY + 50);
      EXPECT_EQ(fv.valueRight, 580);
      EXPECT_EQ(fv.valueColor, ResultHighlightColor);
      EXPECT_EQ(fv.labelColor, ResultHighlightColor);
    } else {
      // With one line, the present value is the last text drawn.
      EXPECT_EQ(g.texts().back().text, c.pv);  // nothing after the one line
    }
    EXPECT_FALSE(showsNonNumber(g));
  }
  EXPECT_GT(typed, 15);
}

TEST_F(FutureValueScreens, RefusalsReopenTheirBoxUnderTheWarning) {
  for (const future_value_cases::Refused& c : future_value_cases::refused()) {
    SCOPED_TRACE(c.warning);
    p.app.choose("FutureValue");
    // Rect requests are cleared and full refreshes counted before the press, so the checks below
    // see only what the refusal itself repaints.
    p.host.rects.clear();
    const int fullRepaints = p.host.refreshes;
    value(c.flows, c.rate, c.when);
    MainWindow& m = w();
    expectReopened(m, c.box, c.warning);
    EXPECT_FALSE(state().shown);
    // No earlier result exists on a freshly chosen screen, so printing stays off after a refusal.
    EXPECT_EQ(m.gPrint, 0);
    EXPECT_EQ(p.host.refreshes, fullRepaints);
    bool band = false;
    for (const RectRequest& r : p.host.rects) {
      // The warning band is a strip 640 wide and 25 high starting 20 pixels below the grid.
      band = band || (r.x == 0 && r.y == m.gMaxY + 20 && r.w == 640 && r.h == 25);
    }
    EXPECT_TRUE(band);

    RecordingContext& g = paint();
    const DrawOp* shown = g.findText(c.warning);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->y1, m.gMaxY + 40);
    EXPECT_EQ(shown->color, ResultHighlightColor);
    EXPECT_FALSE(g.hasText("Present value of this cash flow:"));
    EXPECT_FALSE(showsNonNumber(g));
  }
}

// After an accepted press the boxes remain editable, and a later refusal clears the previous
// result lines.
TEST_F(FutureValueScreens, EveryPressComputesAndARefusalTakesTheOldLinesAway) {
  MainWindow& m = w();
  value({{"0", "1"}}, "10", "50");
  ASSERT_EQ(m.gCheck, -1);
  // Accepted: the boxes stay live with the field where it was.
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  // The field stays on box 22, the last one value() filled.
  EXPECT_EQ(m.gBoxNumber, 22);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(22) + 2);
  EXPECT_TRUE(paint().hasText("$117.39"));

  // A refused press: the warning band and the rectangle of both result
  // lines are repainted, not the whole window.
  p.host.rects.clear();
  const int fullRepaints = p.host.refreshes;
  // A rate of -100% is refused on box 21, which reopens the field there, so the type("5") below
  // replaces the rate and gives 1.05^50 = 11.467, shown as $11.47.
  fill({{21, "-100"}});
  press();
  ASSERT_EQ(m.gCheck, 21);
  EXPECT_EQ(p.host.refreshes, fullRepaints);
  bool linesRepainted = false;
  for (const RectRequest& r : p.host.rects) {
    // A single rectangle across the window must span from 12 pixels above the present-value line
    // to 3 below the second line, clearing both.
    const bool covers = r.x == 0 && r.w == 640 && r.y < m.gMaxY + 30 - 12 && r.y + r.h > m.gMaxY + 50 + 3;
    linesRepainted = linesRepainted || covers;
  }
  EXPECT_TRUE(linesRepainted);
  // Unlike a first refusal, printing stays on because an earlier result was accepted.
  EXPECT_EQ(m.gPrint, 1);  // stays enabled
  RecordingContext& refused = paint();
  EXPECT_TRUE(refused.hasText("Please choose a required return that is larger than -100%."));
  EXPECT_FALSE(refused.hasText("$117.39"));
  EXPECT_FALSE(refused.hasText("Present value of this cash flow:"));

  // The next accepted press shows the new values and no warning.
  type("5");
  press();
  ASSERT_EQ(m.gCheck, -1);
  RecordingContext& again = paint();
  EXPECT_EQ(shownLine(again, "Future value of this cash flow in 50 years:").value, "$11.47");  // 1.05^50
  EXPECT_FALSE(again.hasText("Please choose a required return that is larger than -100%."));
  clickBox(3);  // the boxes still take clicks
  EXPECT_EQ(m.gBoxNumber, 3);
}

TEST_F(FutureValueScreens, HelpRoundTripKeepsTheResult) {
  MainWindow& m = w();
  value({{"0", "1"}}, "10", "50");
  // Help switches to program 2 and hides the field; the press there returns to program 11 with the
  // earlier result still drawn.
  p.app.choose("WindowHelp");
  EXPECT_EQ(m.gProgram, 2);
  EXPECT_FALSE(m.controls.editBox.visible);
  press();
  EXPECT_EQ(m.gProgram, 11);
  EXPECT_EQ(m.controls.window.title, "Present Value");
  EXPECT_TRUE(m.controls.editBox.visible);
  RecordingContext& g = paint();
  EXPECT_EQ(boxFrames(g), 22);
  EXPECT_EQ(shownLine(g, "Future value of this cash flow in 50 years:").value, "$117.39");
}

TEST_F(FutureValueScreens, PrintedTableIsNarrowerAndPutBackAfterwards) {
  MainWindow& m = w();
  value({{"0", "1"}}, "10", "50");
  // The box lefts are copied before printing so the test can check they are restored afterwards.
  Array1<Int64, 50> lefts = m.gBoxLeft;
  RecordingContext& page = print();
  EXPECT_EQ(m.gPrinting, 0);
  EXPECT_EQ(m.gWidth, 45);
  for (Int64 i = 1; i <= 22; ++i) EXPECT_EQ(m.gBoxLeft(i), lefts(i)) << i;

  std::vector<DrawOp> frames;
  for (const DrawOp& op : page.ops) {
    if (op.kind == DrawOp::Rect) frames.push_back(op);
  }
  ASSERT_EQ(frames.size(), 22u);
  for (Int64 i = 1; i <= 10; ++i) {
    const DrawOp& date = frames[static_cast<std::size_t>(i - 1)];
    // Frames come in box order: dates 0 to 9, amounts 10 to 19, then the rate and date boxes at 20
    // and 21.
    const DrawOp& amount = frames[static_cast<std::size_t>(i + 9)];
    // On the page columns are 35 wide from x = 110, and the single boxes move 120 left to 415.
    EXPECT_EQ(date.x1, 110 + 35 * (i - 1)) << i;
    EXPECT_EQ(date.x2, 35);
    EXPECT_EQ(amount.x1, date.x1);
  }
  EXPECT_EQ(frames[20].x1, 535 - 120);
  EXPECT_EQ(frames[21].x1, 535 - 120);
  EXPECT_EQ(frames[21].x2, 35);

  // Labels keep their place; amounts end 120 pixels further left.
  const ShownLine fv = shownLine(page, "Future value of this cash flow in 50 years:");
  EXPECT_EQ(fv.value, "$117.39");
  EXPECT_EQ(fv.labelX, 20);
  // Printed values end at 460, which is 580 less the same 120 pixels.
  EXPECT_EQ(fv.valueRight, 460);
  EXPECT_EQ(page.findText("Years from now:")->x1, 15);
  EXPECT_EQ(page.findText("Years from now:")->size, 9);

  // The next screen paint draws the table where it was.
  RecordingContext& g = paint();
  Int64 at130 = 0;
  // A rect's x2 holds its width; after printing, box 1 and box 11 are again the only frames at 130
  // and 45 wide.
  for (const DrawOp& op : g.ops) at130 += op.kind == DrawOp::Rect && op.x1 == 130 && op.x2 == 45 ? 1 : 0;
  EXPECT_EQ(at130, 2);
}

}  // namespace
