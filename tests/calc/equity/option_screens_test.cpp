// Options driven from the menu: the entry screen, refused entries, the call
// valued or its standard deviation implied with the put beside it, the
// solve-for radio swap, Data, Help, a new visit and the printed page.

#include <string>
#include <utility>

#include "support/screen_fixture.h"

namespace {

// Each test starts with the fixture built for the "Options" menu entry. The two helpers fill only
// the boxes that the current solve-for choice shows, then press the button, so a test reads the
// main window's state and drawing afterwards.
class OptionScreens : public CalculatorScreens {
 protected:
  OptionScreens() : CalculatorScreens("Options") {}

  // The call valued (the default): boxes 1 to 5.
  void valueCall(const char* S, const char* K, const char* days, const char* rate, const char* sd) {
    // Box 6, the call price, stays hidden while the call is solved, so this helper fills only
    // boxes 1 to 5.
    fill({{1, S}, {2, K}, {3, days}, {4, rate}, {5, sd}});
    press();
  }
  // The standard deviation implied: radio button 0, then boxes 1 to 4 and 6.
  void implyDeviation(const char* S, const char* K, const char* days, const char* rate, const char* call) {
    // The radio click has to come before the fill: it hides box 5 and shows box 6, as the swap
    // test checks, so the price goes into a box that is visible.
    choiceButtonClicked(p.w, 0);
    fill({{1, S}, {2, K}, {3, days}, {4, rate}, {6, call}});
    press();
  }
};

// These two labels are shared by several tests to find result lines, which are matched by their
// exact text.
const char* const kSdLabel = "Std. deviation of the stock's annual return:";
const char* const kCallLabel = "Value of European call option, if no dividend before expiration date:";

// Program 22 opens with gChoice 2, the call solved. Box 6 is the only hidden box, and radio button
// 1 (call) is the only one on.
TEST_F(OptionScreens, EntryScreenHasSixBoxesWithTheCallSolved) {
  MainWindow& m = w();
  EXPECT_EQ(m.gProgram, 22);
  EXPECT_EQ(m.controls.window.title, "Option Valuation");
  // Positions on this screen are measured from L, the y of gLast(1): gMinY sits 20 below it, and
  // the four fixed prompts follow at L + 30, 60, 90 and 120.
  const Int64 L = m.gY(m.gLast(1));
  EXPECT_EQ(m.gMinY, L + 20);
  EXPECT_EQ(m.graphModule.gNumBoxes, 6);
  EXPECT_EQ(m.gChoice, 2);
  for (Int64 i = 1; i <= 6; ++i) EXPECT_EQ(m.gBoxVisible(i), i == 6 ? 0 : 1);
  const Control& sdButton = m.controls.choiceButton[0];
  const Control& callButton = m.controls.choiceButton[1];
  EXPECT_TRUE(sdButton.visible && callButton.visible);
  EXPECT_FALSE(sdButton.value);
  EXPECT_TRUE(callButton.value);
  EXPECT_EQ(sdButton.left, 30);
  // The two radio buttons are 30 pixels apart. Each prompt is drawn 12 pixels lower, at x 60, to
  // the right of its button.
  EXPECT_EQ(sdButton.top, m.gMinY + 120);
  EXPECT_EQ(callButton.top, m.gMinY + 150);

  RecordingContext& g = paint();
  const std::pair<const char*, Int64> prompts[] = {
      {"Market price of underlying stock (if $20 3/4, enter 20.75):", L + 30},
      {"Exercise price of the call option (if $20, enter 20):", L + 60},
      {"Number of days until option expires (for example, 47):", L + 90},
      {"Annual interest rate on Treasury bill (if 7.25%, enter 7.25):", L + 120},
  };
  for (const auto& [text, y] : prompts) {
    const DrawOp* op = g.findText(text);
    ASSERT_NE(op, nullptr) << text;
    EXPECT_EQ(op->x1, 30);
    EXPECT_EQ(op->y1, y);
  }
  const DrawOp* sdPrompt = g.findText("Std. deviation of the stock's annual return (if 20.5%, enter 20.5):");
  const DrawOp* callPrompt = g.findText("Price of call option (if $5.75, enter 5.75):");
  ASSERT_TRUE(sdPrompt && callPrompt);
  EXPECT_EQ(sdPrompt->x1, 60);
  EXPECT_EQ(sdPrompt->y1, m.gMinY + 132);
  EXPECT_EQ(callPrompt->y1, m.gMinY + 162);
  // Every rectangle in the recorded paint is counted. There are five, one for each visible box.
  Int64 frames = 0;
  for (const DrawOp& op : g.ops) frames += op.kind == DrawOp::Rect ? 1 : 0;
  EXPECT_EQ(frames, 5);
}

// For each refused entry, the field moves to the offending box (gCheck equals gBoxNumber) and the
// entry window stays open. The warning is drawn in the highlight colour inside a band under the
// boxes.
TEST_F(OptionScreens, RefusedEntriesShowTheirWarningUnderTheBoxes) {
  struct Case {
    bool implied;
    const char *S, *K, *days, *rate, *last;
    Int64 box;
    const char* warning;
  };
  const Case cases[] = {
      {false, "", "100", "30", "5", "20", 1, "The stock's price must be a positive number."},
      {false, "100", "100", ".9", "5", "20", 3,
       "Please choose a positive value for the number of days until the option expires."},
      {false, "100", "100", "3650", "-10", "20", 4,
       "The interest rate times the years until expiration must be above -100%."},
      {true, "100", "100", "30", "5", "101", 6, "The price of a call option cannot be higher than the stock's price."},
      {true, "100", "80", "30", "5", "15", 6,
       "The price of a call option cannot be lower than the stock's price less the exercise price."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    // Choosing Options again resets the choice and the boxes, so an implied case does not inherit
    // the radio state or the entries of the case before it.
    p.app.choose("Options");
    MainWindow& m = w();
    if (c.implied) {
      implyDeviation(c.S, c.K, c.days, c.rate, c.last);
    } else {
      valueCall(c.S, c.K, c.days, c.rate, c.last);
    }
    EXPECT_EQ(m.gCheck, c.box);
    EXPECT_EQ(m.gWarning, c.warning);
    EXPECT_EQ(m.gWindow, 1);
    EXPECT_EQ(m.gBoxNumber, c.box);
    EXPECT_EQ(m.controls.okayButton.caption, "Okay");
    const Int64 L = m.gY(m.gLast(1));
    // The last rectangle request is the band cleared for the warning: 640 wide and 25 high at L +
    // 205. The text sits 15 lower, at L + 220.
    const RectRequest band = p.host.rects.back();
    EXPECT_EQ(band.y, L + 205);
    EXPECT_EQ(band.w, 640);
    EXPECT_EQ(band.h, 25);
    const DrawOp* shown = paint().findText(c.warning);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->y1, L + 220);
    EXPECT_EQ(shown->color, ResultHighlightColor);
  }
}

TEST_F(OptionScreens, CallValueWithHedgeRatioAndParityPut) {
  MainWindow& m = w();
  valueCall("100", "100", "365", "5", "20");
  // A gCheck of -1 means every box passed. Window 2 is the results screen, where the okay button
  // becomes "Data" and printing is enabled.
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.gBoxShow, 0);
  EXPECT_EQ(m.gPrint, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_FALSE(m.controls.choiceButton[0].visible || m.controls.choiceButton[1].visible);
  // gBoxEntry marks the boxes the user filled: 1 to 5 here, since box 6 stays hidden while the
  // call is solved.
  for (Int64 i = 1; i <= 6; ++i) EXPECT_EQ(m.gBoxEntry(i), i <= 5 ? 1 : 0);

  RecordingContext& g = paint();
  const DrawOp* heading = g.findText("Here are the results for the option you analyzed: ");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->y1, 32);
  struct Line {
    std::string label, value;
    bool highlighted;
  };
  // Call 10.4506 by the textbook formula; put 100 / 1.05 + 10.4506 - 100.
  const Line lines[] = {
      {"Market price of underlying stock:", "$100.00", false},
      {"Exercise price of the call option:", "$100.00", false},
      {"Number of days until option expires:", "365", false},
      {"Annual interest rate on Treasury bill:", "5.00%", false},
      {kSdLabel, "20.00%", false},
      {"Initial hedge ratio (shares of stock/options sold short):", "0.637", false},
      {kCallLabel, "$10.45", true},
      {"Value of European put option with $100.00 exercise price", "$5.69", true},
  };
  // Result rows start 45 pixels below gY(gLast(2)) and step 30 pixels each. The eighth line, the
  // put, is therefore at y0 + 210.
  const Int64 y0 = m.gY(m.gLast(2)) + 45;
  for (std::size_t k = 0; k < std::size(lines); ++k) {
    SCOPED_TRACE(lines[k].label);
    const ShownLine s = shownLine(g, lines[k].label);
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.value, lines[k].value);
    EXPECT_EQ(s.y, y0 + 30 * static_cast<Int64>(k));
    EXPECT_EQ(s.labelX, 30);
    EXPECT_EQ(s.valueRight, 610);
    // When the call is solved, only the computed call and put are highlighted. The six typed or
    // derived inputs are drawn in black.
    const Rgb colour = lines[k].highlighted ? ResultHighlightColor : kBlack;
    EXPECT_EQ(s.labelColor, colour);
    EXPECT_EQ(s.valueColor, colour);
  }

  // Whole days and thousands in the exercise price.
  p.app.choose("Options");
  // "47.9" days are shown as 47 because days are cut to whole numbers. The put's label repeats the
  // exercise price with its thousands separator.
  valueCall("1300", "1250", "47.9", "4", "30");
  ASSERT_EQ(m.gCheck, -1);
  RecordingContext& h = paint();
  EXPECT_EQ(shownLine(h, "Number of days until option expires:").value, "47");
  EXPECT_EQ(shownLine(h, "Exercise price of the call option:").value, "$1,250.00");
  EXPECT_TRUE(shownLine(h, "Value of European put option with $1,250.00 exercise price").found);
}

// In the implied case the highlighting swaps: the implied deviation is highlighted, and the typed
// call price is drawn in black.
TEST_F(OptionScreens, ImpliedDeviationHighlightedWithTheTypedPrice) {
  MainWindow& m = w();
  implyDeviation("100", "100", "365", "5", "10");
  ASSERT_EQ(m.gCheck, -1) << m.gWarning;
  RecordingContext& g = paint();
  const ShownLine sd = shownLine(g, kSdLabel);
  EXPECT_EQ(sd.value, "18.80%");  // within 1/64 of 18.7972
  EXPECT_EQ(sd.valueColor, ResultHighlightColor);
  const ShownLine call = shownLine(g, kCallLabel);
  EXPECT_EQ(call.value, "$10.00");
  EXPECT_EQ(call.valueColor, kBlack);
  // 100 / 1.05 + 10 - 100.
  EXPECT_EQ(shownLine(g, "Value of European put option with $100.00 exercise price").value, "$5.24");
  EXPECT_EQ(m.gBoxEntry(5), 0);  // the implied value is not written into its box

  // Between S - K and the no-arbitrage floor: 0.00% and a put of 0.
  p.app.choose("Options");
  // The put is 100 / 1.05 + 22 - 120, which is about -2.76, so it is shown as $0.00.
  implyDeviation("120", "100", "365", "5", "22");
  ASSERT_EQ(m.gCheck, -1);
  RecordingContext& h = paint();
  EXPECT_EQ(shownLine(h, kSdLabel).value, "0.00%");
  EXPECT_EQ(shownLine(h, "Value of European put option with $100.00 exercise price").value, "$0.00");
}

TEST_F(OptionScreens, RadioSwapDataHelpAndANewVisit) {
  MainWindow& m = w();
  // Clearing the recorded rectangles first leaves rects.back() as the area the radio swap
  // repaints.
  fill({{5, "20"}});
  p.host.rects.clear();
  choiceButtonClicked(m, 0);  // the field stands on box 5, about to be hidden
  EXPECT_EQ(m.gChoice, 1);
  // The hidden box keeps its value of 20; only its visibility changes.
  EXPECT_EQ(m.gBoxVal(5), 20);
  EXPECT_EQ(m.gBoxVisible(5), 0);
  EXPECT_EQ(m.gBoxVisible(6), 1);
  EXPECT_EQ(m.gBoxNumber, 6);
  EXPECT_EQ(m.controls.editBox.text, " ");
  const RectRequest r = p.host.rects.back();
  // One rectangle covers both box rows: it starts 1 pixel above box 5 and is 2 gHeight + 32 pixels
  // high.
  EXPECT_EQ(r.x, m.gMinX - 1);
  EXPECT_EQ(r.y, m.gBoxTop(5) - 1);
  EXPECT_EQ(r.w, m.gWidth + 2);
  EXPECT_EQ(r.h, 2 * m.gHeight + 32);

  // With the field elsewhere only the boxes change.
  clickBox(2);
  // With the field on box 2, neither swap moves the field, and the boxes' visibility follows
  // gChoice.
  choiceButtonClicked(m, 1);
  EXPECT_EQ(m.gBoxNumber, 2);
  EXPECT_EQ(m.gChoice, 2);
  EXPECT_EQ(m.gBoxVisible(6), 0);
  choiceButtonClicked(m, 0);
  EXPECT_EQ(m.gBoxNumber, 2);
  EXPECT_EQ(m.gBoxVisible(5), 0);

  fill({{1, "100"}, {2, "100"}, {3, "30"}, {4, "5"}, {6, "3"}});
  press();
  ASSERT_EQ(m.gWindow, 2);
  // On the results screen the radio click leaves gChoice at 1, the deviation still being solved.
  choiceButtonClicked(m, 1);  // does nothing on the results screen
  EXPECT_EQ(m.gChoice, 1);

  // Help switches gProgram to 2. Pressing returns to program 22's results, redrawn from the stored
  // values: 24.4375 is shown as 24.44%.
  p.app.choose("WindowHelp");
  EXPECT_EQ(m.gProgram, 2);
  press();
  EXPECT_EQ(m.gProgram, 22);
  EXPECT_EQ(m.gWindow, 2);
  EXPECT_EQ(m.controls.okayButton.caption, "Data");
  EXPECT_EQ(shownLine(paint(), kSdLabel).value, "24.44%");

  // Data reopens the entry screen with the implied choice kept: button 0 is on, box 5 is hidden,
  // and box 6 still holds 3.
  press();  // Data
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_TRUE(m.controls.choiceButton[0].visible && m.controls.choiceButton[1].visible);
  EXPECT_TRUE(m.controls.choiceButton[0].value);
  EXPECT_EQ(m.gBoxVisible(5), 0);
  EXPECT_EQ(m.gBoxVal(6), 3);
  EXPECT_EQ(m.gPrint, 0);  // Help disabled Print until the next result

  // A fresh visit drops the previous choice and clears every box's entry mark.
  p.app.choose("Options");  // a new visit starts on the call value
  EXPECT_EQ(m.gChoice, 2);
  EXPECT_TRUE(m.controls.choiceButton[1].value);
  EXPECT_FALSE(m.controls.choiceButton[0].value);
  EXPECT_EQ(m.gBoxVisible(5), 1);
  EXPECT_EQ(m.gBoxVisible(6), 0);
  for (Int64 i = 1; i <= 6; ++i) EXPECT_EQ(m.gBoxEntry(i), 0);
}

TEST_F(OptionScreens, PrintedResultsEndAtTheWiderMargin) {
  MainWindow& m = w();
  valueCall("100", "100", "365", "5", "20");
  // On the printed page the values end 150 pixels from the 640 edge, at 490, instead of 610 on
  // screen. gPrinting is back to 0 once the page is recorded.
  RecordingContext& page = print();
  EXPECT_EQ(m.gPrinting, 0);
  Int64 values = 0;
  for (const char* label : {"Market price of underlying stock:", kCallLabel,
                            "Value of European put option with $100.00 exercise price"}) {
    const ShownLine s = shownLine(page, label);
    EXPECT_EQ(s.valueRight, 640 - 150) << label;
    EXPECT_EQ(s.labelX, 30);
    values += s.found ? 1 : 0;
  }
  EXPECT_EQ(values, 3);

  press();  // Data: the entry screen prints its boxes 120 pixels further left
  RecordingContext& boxes = print();
  Int64 frames = 0;
  for (const DrawOp& op : boxes.ops) {
    if (op.kind != DrawOp::Rect) continue;
    // Every box frame on the printed entry screen starts at x 420, 120 pixels left of its 540. The
    // prompts are drawn at size 9.
    EXPECT_EQ(op.x1, 540 - 120);
    ++frames;
  }
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(boxes.findText("Number of days until option expires (for example, 47):")->size, 9);
}

}  // namespace
