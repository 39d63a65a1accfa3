/*
 * Runs the multi-stage dividend-discount calculator through three screens, each step started by
 * the Okay button in multiStagePress. setUpMultiStage lays out the questions screen: buttons 0–4
 * choose the number of stages (kept in w.gChoice) and buttons 5–8 choose the frequency (kept in
 * MultiStageState). buildStageGrid then shows the grid's boxes for that stage count and defaults
 * to solving for the price. computeOnGrid values the entries, writes the solved figure into its
 * box and switches to results, and a further Okay calls doAgain. The grid reads gChoice and the
 * frequency, so both must be set on the questions screen first; set-up defaults them to one stage
 * and annual.
 */
#include <optional>
#include <string>
#include <vector>

#include "calc/equity/multistage_results.h"
#include "calc/common/duration_note.h"
#include "calc/equity/multistage_screens.h"
#include "flow/compute_step.h"
#include "flow/heading_block.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "input/setup.h"
#include "core/numeric.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/snapshot.h"

namespace {

// Every grid box takes this width through w.gWidth, which also sizes the bounds and the repaint
// rectangle of the solve swap.
constexpr Int64 kBoxWidth = 65;
constexpr Int64 kQuestionGap = 60;
// The two rows of radio buttons stand on anchors 400 pixels wide, centred
// across the window, their tops 10 pixels below their questions' baselines.
constexpr Int64 kAnchorWidth = 400;
// The buttons sit a further 8 pixels down (top + 8), so 18 pixels below the question's baseline.
constexpr Int64 kAnchorBelowQuestion = 10;

// Radio buttons 5..8 of the questions screen.
const DividendFrequency kFrequencies[4] = {
    {1, "annual", "years"}, {2, "semi-annual", "half-years"}, {4, "quarterly", "quarters"}, {12, "monthly", "months"}};

// Appends a question line to text block 1, 60 pixels below the line before;
// gives its baseline.
Int64 appendQuestion(MainWindow& w, const std::string& text) {
  // Each new line stacks below block 1's current last line; with that line at 300, the questions
  // land at 360 and then 420.
  const Int64 previous = w.gY(w.gLast(1));
  const Int64 i = w.gLast(1) + 1;
  // When the next slot falls outside the 50-line array, nothing is written and gLast stays put,
  // yet the would-be baseline is still returned so the caller can place its buttons.
  if (!Array1<Int64, 50>::inRange(i)) return previous + kQuestionGap;
  w.gLast(1) = i;
  w.gMsg(i) = text;
  w.gLeft(i) = 30;
  w.gRight(i) = w.width();
  w.gJustify(i) = 0;
  w.gY(i) = previous + kQuestionGap;
  return w.gY(i);
}

void placeBox(MainWindow& w, Int64 n, Int64 left, Int64 top, bool visible) {
  w.gBoxLeft(n) = left;
  w.gBoxTop(n) = top;
  w.gBoxVisible(n) = visible ? 1 : 0;
}

// Questions screen to stage grid: the grid's heading, its twelve boxes for
// gChoice stages with the price solved, and the field on box 1.
void buildStageGrid(MainWindow& w) {
  // Changing gWindow reroutes the next Okay to computeOnGrid and makes buttons 0 and 1 act as the
  // solve choice.
  w.gWindow = kStageGridScreen;
  appendHeading(w, {.fragments = {"Please select the required return or stock price, whichever is to be",
                                  "calculated, and enter numerical values for the various other factors:"},
                    .firstY = 25,
                    .lineHeight = 16,
                    .paraLeft = 30});

  TextField& field = w.controls.editBox;
  // The 575-pixel table is centred: with a window 815 wide, x0 is (815 − 575) / 2 = 120.
  const Int64 x0 = stageTableLeft(w);
  // This keeps the stage count within 1 to 5 whatever gChoice holds.
  const Int64 stages = clampCount(w.gChoice, 1, 5);
  w.graphModule.gNumBoxes = kGridBoxes;
  w.gHeight = field.height + 3;
  w.gWidth = kBoxWidth;
  // Every grid box is cleared, so each pass through the grid starts with empty entries.
  for (Int64 i = 1; i <= kGridBoxes; ++i) {
    w.gBoxEntry(i) = 0;
    w.gBoxVal(i) = 0;
  }
  placeBox(w, kDividendBox, x0 + 410, 60, true);
  // For stage j, its length box 2j sits at row 128 and its growth box 2j+1 at row 168, 70 pixels
  // apart per column; only the first stages − 1 stages have finite lengths, so with 3 stages,
  // boxes 2–5 show and 6–9 are hidden.
  for (Int64 j = 1; j <= 4; ++j) {
    const Int64 left = x0 + 230 + 70 * (j - 1);
    placeBox(w, 2 * j, left, 128, j < stages);
    placeBox(w, 2 * j + 1, left, 168, j < stages);
  }
  // Box 10 starts hidden; the line below shows whichever box finalGrowthBox names for this count,
  // the rate of the stage that lasts forever.
  placeBox(w, 10, x0 + 510, 168, false);
  w.gBoxVisible(finalGrowthBox(stages)) = 1;

  // Button 1 (price) starts on and the price box hidden, matching the kSolveStockPrice default set
  // below; the return box, at row 216, is the one entered.
  placeChoiceButton(w, 0, x0, 216, false);
  placeBox(w, kReturnBox, x0 + 420, 216, true);
  placeChoiceButton(w, 1, x0, 241, true);
  placeBox(w, kPriceBox, x0 + 420, 241, false);

  // These bounds span from box 2's left edge to box 10's right edge and from row 60 to the bottom
  // of the price box.
  w.gMinX = w.gBoxLeft(2);
  w.gMaxX = w.gBoxLeft(10) + w.gWidth;
  w.gMinY = 60;
  w.gMaxY = w.gBoxTop(kPriceBox) + w.gHeight;

  openEmptyField(w, kDividendBox, 8);
  // The stages' growth rates, the final one and the required return take
  // negatives; the dividend, the lengths and the price do not.
  declareBoxes(w, BoxNumbers::Signed, {3, 5, 7, 9, 10, kReturnBox});
  // This hides the questions screen's stage and frequency buttons 2–8, leaving 0 and 1 for the
  // solve choice.
  setChoiceButtonsVisible(w, 2, 8, false);
  w.calculator.get<MultiStageState>().solve = kSolveStockPrice;
  w.host->refresh();
}

void computeOnGrid(MainWindow& w) {
  // The grid's warning band lies below the price row.
  const auto valuation = computeStep(
      w, [&w] { return valueMultiStage(multiStageEntries(w, w.calculator.get<MultiStageState>())); },
      w.gY(w.gLast(2)) + 250);
  // A failed valuation leaves the grid as it is, so the entries can be corrected and Okay pressed
  // again.
  if (!valuation) return;
  // The valuation is stored in the state for the results screen to paint.
  w.calculator.get<MultiStageState>().valuation = *valuation;
  writeSolvedBox(w, valuation->solved == kSolveRequiredReturn ? kReturnBox : kPriceBox,
                 valuation->solved == kSolveRequiredReturn ? valuation->returnPercent : valuation->price);
  // Here `valuation->solved` picks both the box and the figure: the return percentage when the
  // return was solved, otherwise the price.
  placeDurationNote(w, kMultiStageDurationBaseline);
  // The boxes keep taking clicks, though they are not drawn.
  switchToResults(w, {.screen = kMultiStageResultsScreen, .caption = "Data", .boxesStayLive = true});
  // After the switch, the edit field and the two solve buttons are hidden so that nothing on the
  // grid stays editable on the results screen.
  w.controls.editBox.visible = false;
  w.controls.editBoxFocused = false;
  setChoiceButtonsVisible(w, 0, 1, false);
}

}  // namespace

// With the window 815 wide, this gives (815 − 575) / 2 = 120, the same left edge buildStageGrid
// uses for its boxes.
Int64 stageTableLeft(const MainWindow& w) { return roundToInt64(static_cast<double>(w.width() - 575) / 2); }

// This shows all nine buttons first; buildStageGrid and computeOnGrid hide them again in groups.
void setUpMultiStage(MainWindow& w) {
  setChoiceButtonsVisible(w, 0, 8, true);
  const std::vector<std::string> fragments = {
      "A multi-stage dividend-growth model for valuing stocks assumes that the firm's",
      "dividend grows at a constant rate during each specified stage in the firm's life.  For",
      "example, a three-stage model assumes that dividends grow at one rate during the initial",
      "stage (which begins today), at a second rate during the second stage, and at a third rate",
      "during the final stage.  The constant-dividend-growth model assumes a single growth rate",
      "that persists indefinitely.  This model can be used for other assets, such as real estate, with",
      "a cash flow that increases or decreases at a specified percentage rate over time.",
      "\r(If the company doesn't pay a dividend, you can assume a date for the first dividend, say",
      "10 years from now, and use the dividend-discount model to determine the value F of the stock on that",
      "date, based on assumptions about the size of the initial dividend and its subsequent growth rates durin",
      "various stages. You can then use the present value program to convert the stock's future value F into a",
      "present value; i.e., the amount you would pay today for a stock that will be worth F 10 years from now.)"};
  Int64 n = 0;
  // The fragments fill gMsg 1–12 before description runs, and description must run before
  // appendQuestion, which stacks below block 1's last line.
  for (const std::string& f : fragments) w.gMsg(++n) = f;
  description(w, n);

  // The rows of radio buttons on their anchors.
  const Int64 stagesTop =
      appendQuestion(w, "How many dividend growth rates do you want to use?") + kAnchorBelowQuestion;
  const Int64 frequencyTop = appendQuestion(w, "How frequently are dividends paid?") + kAnchorBelowQuestion;
  // With the window 815 wide, anchorLeft is floor(415 / 2) = 207, putting the stage buttons at
  // 212, 292, …, 532.
  const Int64 anchorLeft = floorToInt64(static_cast<double>(w.width() - kAnchorWidth) / 2);
  // Only button 0 (one stage) starts on, matching gChoice = 1 set below.
  for (Int64 i = 0; i <= 4; ++i) placeChoiceButton(w, i, anchorLeft + 5 + 80 * i, stagesTop + 8, i == 0);
  // The frequency buttons sit at uneven offsets from the anchor, not on the stage buttons'
  // 80-pixel pitch.
  const Int64 frequencyLeft[4] = {5, 90, 215, 310};
  for (Int64 i = 5; i <= 8; ++i) {
    // Button 5 (annual) starts on, matching kFrequencies[0] set below.
    placeChoiceButton(w, i, anchorLeft + frequencyLeft[i - 5], frequencyTop + 8, i == 5);
  }
  w.gChoice = 1;
  w.calculator.get<MultiStageState>().frequency = kFrequencies[0];
  // No boxes on this screen: no click may reach the box code.
  w.gBoxShow = 0;
}

// On the results screen, doAgain runs and the solve buttons 0 and 1 are shown again, since
// computeOnGrid hid them.
void multiStagePress(MainWindow& w) {
  if (w.gWindow == kQuestionsScreen) {
    buildStageGrid(w);
  } else if (w.gWindow == kStageGridScreen) {
    computeOnGrid(w);
  } else if (w.gWindow == kMultiStageResultsScreen) {
    doAgain(w);
    setChoiceButtonsVisible(w, 0, 1, true);
  }
}

// On the questions screen, index 0–4 sets gChoice to 1–5 and index 5–8 picks kFrequencies[index −
// 5]; any pick shows Okay.
void multiStageRadio(MainWindow& w, Int64 index) {
  if (w.gWindow == kQuestionsScreen) {
    if (index >= 0 && index <= 4) w.gChoice = index + 1;
    if (index >= 5 && index <= 8) w.calculator.get<MultiStageState>().frequency = kFrequencies[index - 5];
    w.controls.okayButton.visible = true;
  } else if (w.gWindow == kStageGridScreen && (index == 0 || index == 1)) {
    // Here `solve` is updated through the pointer passed as `.choice`, becoming index + 1. The
    // repaint rectangle covers the return box and the price box 25 pixels below it, with a pixel
    // of margin.
    Int64& solve = w.calculator.get<MultiStageState>().solve;
    swapSolvedBox(w, {.newBox = index + kReturnBox,
                      .previousBox = solve + 10,
                      .choice = &solve,
                      .newChoice = index + 1,
                      .firstBox = kReturnBox,
                      .lastBox = kPriceBox,
                      .repaint = {w.gBoxLeft(kReturnBox) - 1, w.gBoxTop(kReturnBox) - 1, w.gWidth + 2,
                                  2 * w.gHeight + 32}});
  }
}

// On the grid, buttons 0 and 1 form group 2. Elsewhere, 0–4 and 5–8 are separate groups, so
// picking a frequency leaves the stage choice on.
Int64 multiStageRadioGroup(const MainWindow& w, Int64 index) {
  if (w.gWindow == kStageGridScreen && index <= 1) return 2;
  return index <= 4 ? 0 : 1;
}

// Only the stage grid gets text here, and it names the state's frequency: quarterly reads "next
// quarterly dividend" and "number of quarters"; every other key gives nullopt.
std::optional<HelpText> multiStageHelpText(const MainWindow& w, Int64 key) {
  if (key != kStageGridScreen) return std::nullopt;
  const DividendFrequency& f = w.calculator.get<MultiStageState>().frequency;
  return HelpText{
      "To implement the model, you need to specify these numerical values: the size of next " + f.adjective +
          " dividend",
      "(or other cash payment), the number of " + f.noun + " in each stage and the ANNUAL growth rate",
      "of dividends in each stage (the final stage lasts forever).  You can decide whether to enter your",
      "required rate of return, and the program will calculate the price of the stock, or to enter the",
      "price, and the program will calculate your required rate of return."};
}
