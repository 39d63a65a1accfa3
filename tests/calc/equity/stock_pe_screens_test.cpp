// Stocks (Price/Earnings) driven from the menu: one screen on which every
// press computes, the result rows under the prompts, refusals that take the
// rows away at once, Help, a new visit and the printed page.

#include <string>

#include "calc/equity/stock_pe_results.h"
#include "support/screen_fixture.h"

namespace {

// Fixture for the Stocks (Price/Earnings) screen. Each test fills the six boxes, presses, and then
// inspects the window state or the recorded drawing from paint() or print().
class StockPEScreens : public CalculatorScreens {
 protected:
  // Opens the screen under the name "StockPE", the same name the menu choice in
  // HelpNewVisitAndPrint uses to start a new visit.
  StockPEScreens() : CalculatorScreens("StockPE") {}

  // Fills boxes 1 to 6 in order: horizon, yield, dividend growth, benchmark growth, current ratio,
  // end ratio. It then presses once, and a single press is enough to compute.
  void compute(const char* H, const char* yield, const char* dg, const char* bg, const char* cr, const char* er) {
    fill({{1, H}, {2, yield}, {3, dg}, {4, bg}, {5, cr}, {6, er}});
    press();
  }
  // Baseline of the first prompt, 35 below the top of the last line of box 1. Prompts sit at
  // promptY() + 30k. The result rows start 180 below it, which is six prompts of 30 each.
  Int64 promptY() { return w().gY(w().gLast(1)) + 35; }
  // Whether the result rows stand under the prompts.
  bool rowsShown() { return w().calculator.get<StocksPEState>().shown.has_value(); }
};

const char* const kPriceLabel = "Current price (an index):";
const char* const kRateLabel = "Implicit rate of return provided by cash flow and terminal price:";

TEST_F(StockPEScreens, EntryScreenHasSixPromptsAndNoResults) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 19);
  EXPECT_EQ(m.controls.window.title, "A Price-Earnings Model");
  EXPECT_FALSE(rowsShown());
  // The screen's top limit lies 20 below the last line of box 1, which is 15 above the first
  // prompt's baseline.
  EXPECT_EQ(m.gMinY, m.gY(m.gLast(1)) + 20);
  EXPECT_EQ(m.graphModule.gNumBoxes, 6);
  RecordingContext& g = paint();
  const char* const prompts[] = {
      "Horizon (if considering an investment for the next 10 years, enter 10):",
      "Dividends over next 12 months as a percent of price (if 3%, enter 3):",
      "Assumed annual growth rate of dividends (if 5% a year, enter 5):",
      "Assumed annual growth rate of earnings, or other benchmark (e.g., 5):",
      "Current ratio of the stock's price to this benchmark (e.g., 20):",
      "Assumed price/benchmark ratio at end of horizon (e.g., 20):",
  };
  for (Int64 k = 0; k < 6; ++k) {
    const DrawOp* op = g.findText(prompts[k]);
    ASSERT_NE(op, nullptr) << prompts[k];
    EXPECT_EQ(op->x1, 20);
    // Each prompt is checked two ways: 30 below the one before it, and 15 below its own box top.
    // If the box spacing changes without the prompt spacing, this check fails.
    EXPECT_EQ(op->y1, promptY() + 30 * k);
    EXPECT_EQ(op->y1, m.gBoxTop(k + 1) + 15);
  }
  Int64 frames = 0;
  // The six box frames must be the only rectangles drawn on the entry screen.
  for (const DrawOp& op : g.ops) frames += op.kind == DrawOp::Rect ? 1 : 0;
  EXPECT_EQ(frames, 6);
  EXPECT_FALSE(g.hasText(kPriceLabel));
}

TEST_F(StockPEScreens, EveryPressComputesOnTheSameScreen) {
  MainWindow& m = w();
  compute("10", "3", "5", "5", "20", "20");
  // A check of -1 means the entries were accepted. If not, the warning is printed.
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_TRUE(rowsShown());
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxShow, 1);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  // After a successful press, focus stays on box 6, the last box filled.
  EXPECT_EQ(m.gBoxNumber, 6);

  struct Row {
    std::string label, value;
    Rgb colour;
  };
  // 100 x 1.05^10 = 162.889; 3% on next year's dividend plus 5% growth.
  const Row rows[] = {
      {kPriceLabel, "$100.00", kBlack},
      {"Price after 10 years:", "$162.89", ResultHighlightColor},
      {kRateLabel, "8.00%", ResultHighlightColor},
  };
  for (int pass = 0; pass < 2; ++pass) {  // the same values twice give the same rows
    RecordingContext& g = paint();
    for (Int64 k = 0; k < 3; ++k) {
      SCOPED_TRACE(rows[k].label);
      const ShownLine s = shownLine(g, rows[k].label);
      ASSERT_TRUE(s.found);
      EXPECT_EQ(s.value, rows[k].value);
      // Results sit under the prompts: each label at x 20 with its value right-aligned at 610.
      // Only the price row is black.
      EXPECT_EQ(s.y, promptY() + 180 + 30 * k);
      EXPECT_EQ(s.labelX, 20);
      EXPECT_EQ(s.valueRight, 610);
      EXPECT_EQ(s.labelColor, rows[k].colour);
      EXPECT_EQ(s.valueColor, rows[k].colour);
    }
    // Pressing again with unchanged boxes recomputes the same rows for the second pass.
    press();
  }
  // The horizon in its plain text, whole or not.
  compute("2.5", "3", "5", "5", "20", "20");
  RecordingContext& g = paint();
  // 100 x 1.05^2.5 = 112.97. The rate stays 8% because the yield and growth are unchanged.
  EXPECT_EQ(shownLine(g, "Price after 2.5 years:").value, "$112.97");
  EXPECT_EQ(shownLine(g, kRateLabel).value, "8.00%");
  // With an end ratio of 0 the end price is 0. Over one year only the 3 dividend comes back on a
  // price of 100, so 1 + r = 0.03 and r = -97%.
  compute("1", "3", "5", "5", "20", "0");
  EXPECT_EQ(shownLine(paint(), kRateLabel).value, "-97.00%");
  EXPECT_EQ(shownLine(paint(), "Price after 1 years:").value, "$0.00");
}

TEST_F(StockPEScreens, RefusalAfterResultsTakesTheRowsAway) {
  MainWindow& m = w();
  compute("10", "3", "5", "5", "20", "20");
  ASSERT_TRUE(rowsShown());
  // Clears the recorded rectangles and remembers the count of full repaints. This lets the test
  // show that a refusal invalidates only rectangles.
  p.host.rects.clear();
  const int fullRepaints = p.host.refreshes;
  // A horizon of 0 is refused, so focus moves back to box 1 and the rows disappear in the same
  // press.
  compute("0", "3", "5", "5", "20", "20");
  EXPECT_EQ(m.gCheck, 1);
  EXPECT_EQ(m.gWarning, "The planning horizon must be a positive number.");
  EXPECT_FALSE(rowsShown());
  EXPECT_EQ(m.gBoxNumber, 1);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(p.host.refreshes, fullRepaints);
  // The warning band and, below it, the rows' rectangle.
  bool band = false, rows = false;
  for (const RectRequest& r : p.host.rects) {
    // The warning band is full width, 25 high, starting 10 below gMaxY. The warning text's
    // baseline is 20 lower, at gMaxY + 30.
    band = band || (r.x == 0 && r.y == m.gMaxY + 10 && r.w == 640 && r.h == 25);
    // The rows' rectangle must cover from 12 above the first row's baseline (promptY() + 180) to 4
    // below the third row's baseline (promptY() + 240).
    rows = rows || (r.x == 0 && r.w == 640 && r.y <= promptY() + 180 - 12 && r.y + r.h >= promptY() + 240 + 4);
  }
  EXPECT_TRUE(band);
  EXPECT_TRUE(rows);
  RecordingContext& g = paint();
  const DrawOp* warning = g.findText(m.gWarning);
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->y1, m.gMaxY + 30);
  EXPECT_FALSE(g.hasText(kPriceLabel) || g.hasText(kRateLabel));

  // The guarded inputs answer with a refusal on the horizon box.
  const struct {
    const char *H, *dg, *bg, *er;
    const char* warning;
  } guarded[] = {
      {"2.5", "-150", "5", "20", "With this growth rate the horizon must be a whole number of years."},
      {"15000", "5", "5", "20", "The price at the end of this horizon is too large to compute."},
  };
  for (const auto& c : guarded) {
    compute(c.H, "3", c.dg, c.bg, "20", c.er);
    EXPECT_EQ(m.gCheck, 1);
    EXPECT_EQ(m.gWarning, c.warning);
    EXPECT_TRUE(paint().hasText(c.warning));
  }
  // A rejected press with no rows shown repaints only the band.
  p.host.rects.clear();
  // The boxes still hold the 15000-year horizon, so this press is refused again. With no rows
  // shown, only two rectangles are invalidated.
  press();
  ASSERT_EQ(p.host.rects.size(), 2u);  // the committed box, then the band
  EXPECT_EQ(p.host.rects.back().y, m.gMaxY + 10);
}

TEST_F(StockPEScreens, HelpNewVisitAndPrint) {
  MainWindow& m = w();
  compute("10", "3", "5", "5", "20", "20");
  // Help switches the program to 2. The press that follows returns to program 19 with the earlier
  // rows still shown.
  p.app.choose("WindowHelp");
  EXPECT_EQ(m.gProgram, 2);
  press();
  EXPECT_EQ(m.gProgram, 19);
  EXPECT_TRUE(rowsShown());
  EXPECT_EQ(shownLine(paint(), kRateLabel).value, "8.00%");

  press();
  RecordingContext& page = print();
  EXPECT_EQ(m.gPrinting, 0);
  const ShownLine rate = shownLine(page, kRateLabel);
  EXPECT_EQ(rate.value, "8.00%");
  // On the printed page, values end at x 490 (640 - 150) rather than 610 as on screen. Box frames
  // start at x 420 (540 - 120).
  EXPECT_EQ(rate.valueRight, 640 - 150);
  EXPECT_EQ(rate.labelX, 20);
  EXPECT_EQ(shownLine(page, "Price after 10 years:").valueRight, 490);
  Int64 frames = 0;
  for (const DrawOp& op : page.ops) {
    if (op.kind != DrawOp::Rect) continue;
    EXPECT_EQ(op.x1, 540 - 120);
    ++frames;
  }
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(page.findText("Horizon (if considering an investment for the next 10 years, enter 10):")->x1, 20);

  // Choosing the calculator again clears the rows and resets gPrint to 0.
  p.app.choose("StockPE");  // a new visit shows no results
  EXPECT_FALSE(rowsShown());
  EXPECT_EQ(m.gPrint, 0);
  EXPECT_FALSE(paint().hasText(kPriceLabel));
}

}  // namespace
