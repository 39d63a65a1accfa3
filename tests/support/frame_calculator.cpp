/*
 * Registers a small test calculator in the screen table and gives FrameTest a window that runs it.
 * On the entry screen (window 1 or the data screen), four boxes and two radio buttons choose
 * whether box 4 (the product) or box 3 (the years) is solved. Okay computes through computeStep,
 * writes the solved box and switches to results screen 2, whose field asks for a row count. Okay
 * there opens the table screen, and Okay on the table goes back to the results. FrameState keeps
 * the result, the row count and the clicks made on the results screen.
 */
#include "support/frame_calculator.h"

#include "app/window_events.h"
#include "flow/compute_step.h"
#include "flow/data_return.h"
#include "flow/screen_switch.h"
#include "flow/table_scroll.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "input/number_parse.h"
#include "input/setup.h"
#include "render/number_format.h"
#include "core/numeric.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/screen_table.h"
#include "window/snapshot.h"

namespace {

bool onEntryScreen(const MainWindow& w) { return w.gWindow == 1 || w.gWindow == kFrameDataScreen; }

// The entries of the computation: the four boxes and which one is solved.
struct FrameEntries {
  double amount = 0, rate = 0, years = 0, product = 0;
  bool solveProduct = true;
};

FrameEntries frameEntries(const MainWindow& w) {
  return {w.gBoxVal(1), w.gBoxVal(2), w.gBoxVal(3), w.gBoxVal(4), w.gChoice == 2};
}

// The product, or the years that give the product.
Outcome<double> computeFrame(const FrameEntries& e) {
  // Both refusals come first, so the years branch never divides by zero or by a negative amount
  // times rate.
  if (e.amount <= 0) return Refusal{1, "Please enter a positive amount."};
  if (e.rate <= 0) return Refusal{2, "Please enter a positive rate."};
  // With amount 1000, rate 5 and years 3, the product is 1000*5/100*3 = 150; with product 150
  // instead, the years are 150/(1000*5/100) = 3.
  return e.solveProduct ? e.amount * e.rate / 100 * e.years : e.product / (e.amount * e.rate / 100);
}

void frameSetUp(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This calculator multiplies an amount by a yearly rate and a number of years,",
                  "or finds the number of years that gives a product.", "\rEnter the known values and click Okay."},
                 20, 4);
  // Box 4 starts hidden while gChoice 2 has it solved.
  w.gBoxVisible(4) = 0;
  placeChoiceButton(w, 0, 30, w.gMinY + 60, false);
  placeChoiceButton(w, 1, 30, w.gMinY + 90, true);
  w.gChoice = 2;
}

// Baseline of the result line on the results screen.
Int64 resultBaseline(const MainWindow& w) { return w.gY(w.gLast(2)) + 30; }

void framePaint(const MainWindow& w, DrawContext& g) {
  const FrameState& s = w.calculator.get<FrameState>();
  if (onEntryScreen(w)) {
    drawTextBlock(w, g, 1);
    showBoxes(w, g);
    // gCheck of 0 or more means a warning is pending; a successful press on the results screen
    // sets it back to -1.
    if (w.gCheck >= 0) printWarning(w, g, w.gMaxY + 30);
  } else if (w.gWindow == 2) {
    drawTextBlock(w, g, 2);
    g.drawString("Result: " + formatNumber(s.result, 2), 30, resultBaseline(w));
    drawTextBlock(w, g, 3);
    if (w.gCheck >= 0) printWarning(w, g, w.gY(w.gLast(3)) + 60);
  } else if (w.gWindow == TableScreen) {
    drawTextBlock(w, g, 5);
    const TableRowWindow t = tableRowWindow(w, 5, s.rows);
    drawTableRules(w, g, t);
    // Only rows first to last of the scrolled window are drawn, each labelled with its own row
    // number.
    for (Int64 j = t.first; j <= t.last; ++j) g.drawString("Row " + std::to_string(j), 30, t.baseline(j));
  }
}

void framePress(MainWindow& w) {
  FrameState& s = w.calculator.get<FrameState>();
  if (onEntryScreen(w)) {
    const std::optional<double> result = computeStep(w, [&w] { return computeFrame(frameEntries(w)); }, w.gMaxY + 10);
    // When computeStep gives no value, the press leaves the state and the screen as they were.
    if (!result) return;
    s.result = *result;
    writeSolvedBox(w, w.gChoice == 2 ? 4 : 3, *result);
    const HeadingBlock heading{.block = 2, .after = 1, .fragments = {"For the values you entered,", "the result is:"}};
    const HeadingBlock advice{
        .block = 3, .after = 2, .fragments = {"Enter a number of rows", "and click Table."}, .firstY = 0};
    switchToResults(w, {.screen = 2, .headings = {heading, advice}, .caption = "Table"});
    // Block 3 goes below the result line.
    placeTextBlock(w, 3, resultBaseline(w) + 30);
    setChoiceButtonsVisible(w, 0, 1, false);
    // The results screen shows data button 0, which leads back to entry, and a focused field
    // prefilled with "10".
    w.controls.colorButton[0].visible = true;
    setFieldText(w, "10");
    w.controls.editBox.visible = true;
    w.controls.editBoxFocused = true;
  } else if (w.gWindow == 2) {
    // Text that gives no number counts as 0 rows and so falls into the warning below.
    const Int64 rows = truncToInt64(readBoxText(w.controls.editBox.text, w.controls.editBox.limitText).value.value_or(0));
    if (rows < 1) {
      w.gCheck = 6;
      w.gWarning = "Please ask for at least one row.";
      w.controls.editBoxFocused = true;
      // The screen stays, the field takes the focus again, and only the warning band 40 below
      // block 3 is repainted.
      refreshWarningBand(w, w.gY(w.gLast(3)) + 40);
      return;
    }
    w.gCheck = -1;
    s.rows = rows;
    w.controls.editBox.visible = false;
    const HeadingBlock tableHeading{
        .block = 5, .after = 3, .fragments = {"The table:"}, .left = 10, .rightInset = 10, .firstY = 24, .paraLeft = 30};
    enterTableScreen(w, tableHeading, rows, "Results");
    w.controls.colorButton[0].visible = false;
  } else if (w.gWindow == TableScreen) {
    // Returns to screen 2 and shows again the button and field that entering the table hid.
    leaveTableScreen(w, 2, "Table");
    w.controls.colorButton[0].visible = true;
    w.controls.editBox.visible = true;
  }
}

void frameRadio(MainWindow& w, Int64 i) {
  // Radio i solves box i+3 and sets gChoice to i+1. For radio 0, box 3 is solved, gChoice becomes
  // 1 and the previous box is 1+2 = 4... computed from the old gChoice 2, so box 4. The repaint
  // spans both boxes, from one pixel above box 3.
  if (!onEntryScreen(w) || i > 1) return;
  swapSolvedBox(w, {.newBox = i + 3,
                    .previousBox = w.gChoice + 2,
                    .choice = &w.gChoice,
                    .newChoice = i + 1,
                    .firstBox = 3,
                    .lastBox = 4,
                    .repaint = {w.gMinX - 1, w.gBoxTop(3) - 1, w.gWidth + 2, 2 * w.gHeight + 32}});
}

void frameDataButton(MainWindow& w, Int64 i) {
  if (i != 0 || w.gWindow != 2) return;
  returnToEntryOnBox(w, 0, 1);
}

void frameClick(MainWindow& w, Int64 x, Int64 y) {
  if (w.gWindow == 2) {
    // On the results screen a click is only counted; elsewhere it goes to the box area.
    ++w.calculator.get<FrameState>().resultClicks;
    return;
  }
  clickBoxArea(w, x, y);
}

}  // namespace

void registerFrameCalculator(bool pairedRadios) {
  CalculatorEntry e;
  e.setUp = frameSetUp;
  e.paint = framePaint;
  e.press = framePress;
  e.radio = frameRadio;
  e.extraButton = frameDataButton;
  e.boxWidth = kFrameBoxWidth;
  e.fieldLength = kFrameFieldLength;
  e.boxDecimals = kFrameBoxDecimals;
  e.dataEntryScreen = kFrameDataScreen;
  e.mouseDown = frameClick;
  e.makeState = makeState<FrameState>;
  // Pairs the radios: 0 and 1 form group 0, 2 and 3 form group 1.
  if (pairedRadios) e.radioGroup = [](const MainWindow&, Int64 i) { return i / 2; };
  registerCalculator(kFrameCode, e);
}

// Clears the table first, so that only this calculator is registered; controls must exist before
// Event_Open and start().
void FrameTest::SetUp() {
  clearCalculators();
  registerFrameCalculator();
  w.controls.createControls();
  Event_Open(w);
  start();
}

void FrameTest::TearDown() { clearCalculators(); }

void FrameTest::start() {
  w.gProgram = kFrameCode;
  w.controls.window.title = "Frame";
  // The program code and title must be set before startProgram runs.
  startProgram(w);
}

void FrameTest::clickBox(Int64 n) {
  // Clicks the centre of box n.
  Event_MouseDown(w, w.gBoxLeft(n) + w.gWidth / 2, w.gBoxTop(n) + w.gHeight / 2);
}

void FrameTest::paint() {
  // Clears the page so that it holds only this paint's operations.
  page.clear();
  Event_Paint(w, page);
}
