#include "support/frame_calculator.h"

#include "flow/compute_step.h"
#include "flow/data_return.h"
#include "flow/screen_switch.h"
#include "flow/table_scroll.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "input/number_parse.h"
#include "input/setup.h"
#include "render/chart_frame.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/numeric.h"
#include "window/screen_table.h"
#include "window/snapshot.h"
#include "window/window_events.h"

namespace {

bool onEntryScreen(const MainWindow& w) { return w.gWindow == 1 || w.gWindow == kFrameDataScreen; }

void frameSetUp(MainWindow& w) {
  setUpBoxColumn(w,
                 {"This calculator multiplies an amount by a yearly rate and a number of years,",
                  "or finds the number of years that gives a product.", "\rEnter the known values and click Okay."},
                 20, 4);
  w.gXpixel = 20;
  w.gBoxVisible(4) = 0;
  placeChoiceButton(w, 0, 30, w.gMinY + 60, false);
  placeChoiceButton(w, 1, 30, w.gMinY + 90, true);
  w.gChoice = 2;
  w.gMoves = 0;
}

void frameResults(MainWindow& w) {
  const double amount = w.gBoxVal(1), rate = w.gBoxVal(2);
  w.gCheck = -1;
  if (amount <= 0) {
    w.gCheck = 1;
    w.gWarning = "Please enter a positive amount.";
    return;
  }
  if (rate <= 0) {
    w.gCheck = 2;
    w.gWarning = "Please enter a positive rate.";
    return;
  }
  if (w.gChoice == 2) {
    w.gPV = amount * rate / 100 * w.gBoxVal(3);
    w.gBoxVal(4) = w.gPV;
    w.gBoxEntry(4) = 1;
  } else {
    w.gPV = w.gBoxVal(4) / (amount * rate / 100);
    w.gBoxVal(3) = w.gPV;
    w.gBoxEntry(3) = 1;
  }
}

void drawBlock(MainWindow& w, DrawContext& g, Int64 k) {
  for (Int64 i = w.gFirst(k); i <= w.gLast(k); ++i) {
    textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
  }
}

void framePaint(MainWindow& w, DrawContext& g) {
  if (onEntryScreen(w)) {
    drawBlock(w, g, 1);
    showBoxes(w, g);
    if (w.gCheck >= 0) printWarning(w, g, w.gMaxY + 30);
  } else if (w.gWindow == 2) {
    drawBlock(w, g, 2);
    const Int64 resultY = w.gY(w.gLast(2)) + 30;
    g.drawString("Result: " + formatNumber(w.gPV, 2), 30, resultY);
    // Block 3 goes below the result line on every paint.
    for (Int64 i = w.gFirst(3); i <= w.gLast(3); ++i) w.gY(i) = resultY + 30 + 15 * (i - w.gFirst(3));
    drawBlock(w, g, 3);
    if (w.gCheck >= 0) printWarning(w, g, w.gY(w.gLast(3)) + 60);
  } else if (w.gWindow == TableScreen) {
    drawBlock(w, g, 5);
    const TableRowWindow t = tableRowWindow(w, 5, w.graphModule.gN);
    drawTableRules(w, g, t);
    for (Int64 j = t.first; j <= t.last; ++j) g.drawString("Row " + std::to_string(j), 30, t.baseline(j));
  }
}

void framePress(MainWindow& w) {
  if (onEntryScreen(w)) {
    if (!computeStep(w, frameResults, w.gMaxY + 10)) return;
    const HeadingBlock heading{.block = 2, .after = 1, .fragments = {"For the values you entered,", "the result is:"}};
    const HeadingBlock advice{
        .block = 3, .after = 2, .fragments = {"Enter a number of rows", "and click Table."}, .firstY = 0};
    switchToResults(w, {.screen = 2, .headings = {heading, advice}, .caption = "Table"});
    setChoiceButtonsVisible(w, 0, 1, false);
    w.controls.colorButton[0].visible = true;
    setFieldText(w, "10");
    w.controls.editBox.visible = true;
    w.controls.editBoxFocused = true;
  } else if (w.gWindow == 2) {
    const Int64 rows = truncToInt64(Val(w.controls.editBox.text));
    if (rows < 1) {
      w.gCheck = 6;
      w.gWarning = "Please ask for at least one row.";
      w.controls.editBoxFocused = true;
      refreshWarningBand(w, w.gY(w.gLast(3)) + 40);
      return;
    }
    w.gCheck = -1;
    w.graphModule.gN = rows;
    w.controls.editBox.visible = false;
    const HeadingBlock tableHeading{
        .block = 5, .after = 3, .fragments = {"The table:"}, .left = 10, .rightInset = 10, .firstY = 24, .paraLeft = 30};
    enterTableScreen(w, tableHeading, rows, "Results");
    w.controls.colorButton[0].visible = false;
  } else if (w.gWindow == TableScreen) {
    leaveTableScreen(w, 2, "Table");
    w.controls.colorButton[0].visible = true;
    w.controls.editBox.visible = true;
  }
}

void frameRadio(MainWindow& w, Int64 i) {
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
    ++w.gMoves;
    return;
  }
  clickBoxArea(w, x, y);
}

void frameOverlay(const MainWindow& /*w*/, DrawContext& g, const ChartMapping& m, Int64 chart, Int64 last) {
  g.drawString("overlay " + numberText(chart) + " " + numberText(last), m.frame.x0, m.frame.y0);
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
  e.chartOverlay = frameOverlay;
  if (pairedRadios) e.radioGroup = [](const MainWindow&, Int64 i) { return i / 2; };
  registerCalculator(kFrameCode, e);
}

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
  startProgram(w);
}

void FrameTest::clickBox(Int64 n) {
  Event_MouseDown(w, w.gBoxLeft(n) + w.gWidth / 2, w.gBoxTop(n) + w.gHeight / 2);
}

void FrameTest::paint() {
  page.clear();
  Event_Paint(w, page);
}
