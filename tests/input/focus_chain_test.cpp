// The keyboard's way through the screens: Tab from the last box on to the
// radio buttons (a set is one stop), the extra buttons and the main button,
// round to the first box and back with Shift+Tab; the arrows within a set and
// Space on a radio button or a chart with the same effect as a click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_events.h"
#include "calc/technical/technical_screens.h"
#include "calc/technical/technical_state.h"
#include "flow/okay_button.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "input/field_typing.h"
#include "input/focus_chain.h"
#include "support/test_program.h"
#include "window/screen_table.h"

namespace {

using Stops = std::vector<TabStop>;

TabStop box(Int64 n) { return {TabStop::Box, n}; }
TabStop radios(Int64 first) { return {TabStop::RadioSet, first}; }
TabStop extra(Int64 i) { return {TabStop::Extra, i}; }
const TabStop kMain{TabStop::MainButton, 0};
const TabStop kScroll{TabStop::ScrollBar, 0};

std::string describe(const std::optional<TabStop>& s) {
  if (!s) return "none";
  const char* kinds[] = {"box", "field", "zone", "scroll bar", "radio set", "extra", "main"};
  return std::string(kinds[s->kind]) + " " + std::to_string(s->index);
}

class FocusChain : public ::testing::Test {
 protected:
  MainWindow& w() { return p.w; }
  void tab() { Event_KeyDown(p.w, "\t", WindowKey::Tab); }
  void backtab() { Event_KeyDown(p.w, "\t", WindowKey::Backtab); }
  void type(const std::string& text) { ASSERT_TRUE(editField(p.w, text)) << text; }
  // The stops the focus visits, one Tab (or Shift+Tab) at a time.
  std::vector<std::string> visits(int keys, bool forward) {
    std::vector<std::string> seen;
    for (int i = 0; i < keys; ++i) {
      forward ? tab() : backtab();
      seen.push_back(describe(focusedStop(w())));
    }
    return seen;
  }
  static std::vector<std::string> named(const Stops& stops) {
    std::vector<std::string> out;
    for (const TabStop& s : stops) out.push_back(describe(s));
    return out;
  }

  TestProgram p;
};

TEST_F(FocusChain, TabGoesOnFromTheLastBoxToTheButtonsAndRound) {
  // Amortized Loans solves for the payment (box 5, hidden) with radio
  // button 4 of the five solve-for buttons selected.
  p.app.choose("AmortizedLoans");
  EXPECT_EQ(named(tabChain(w())), named({box(1), box(2), box(3), box(4), radios(0), kMain}));
  type("200000");
  tab();
  type("6");
  tab();
  type("12");
  tab();
  type("360");
  // Leaving the last box commits it and puts the field away; the selected
  // solve-for button takes the focus.
  tab();
  EXPECT_EQ(w().gBoxVal(4), 360.0);
  EXPECT_EQ(w().gBoxEntry(4), 1);
  EXPECT_FALSE(w().controls.editBox.visible);
  EXPECT_FALSE(w().controls.editBoxFocused);
  EXPECT_EQ(describe(focusedStop(w())), "radio set 0");
  EXPECT_EQ(w().controls.keyFocus, (KeyFocus{FocusKind::Radio, 4}));
  EXPECT_EQ(visits(2, true), named({kMain, box(1)}));
  EXPECT_TRUE(w().controls.editBox.visible);
  EXPECT_EQ(w().controls.editBox.text, "200000");
  // Shift+Tab: the reverse, the field coming back onto box 4 with its value.
  EXPECT_EQ(visits(3, false), named({kMain, radios(0), box(4)}));
  EXPECT_TRUE(w().controls.editBox.visible);
  EXPECT_TRUE(w().controls.editBoxFocused);
  EXPECT_EQ(w().controls.editBox.text, "360");
  // Every value came through unchanged; the main button computes.
  tab();
  tab();
  OkayButton_Action(w());
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  EXPECT_EQ(w().gBoxVal(1), 200000.0);
  EXPECT_EQ(w().gBoxVal(2), 6.0);
  EXPECT_EQ(w().gBoxVal(3), 12.0);
  EXPECT_EQ(w().gBoxVal(4), 360.0);

  // The results: the Data button and the main button ("Table"); the
  // schedule: its scroll bar and the main button.
  EXPECT_EQ(named(tabChain(w())), named({extra(0), kMain}));
  EXPECT_EQ(visits(3, true), named({extra(0), kMain, extra(0)}));
  OkayButton_Action(w());
  ASSERT_TRUE(w().controls.resultsScrollBar.visible);
  EXPECT_EQ(named(tabChain(w())), named({kScroll, kMain}));
  EXPECT_EQ(visits(2, false), named({kMain, kScroll}));
}

TEST_F(FocusChain, ARefusedTextKeepsTheFocusOnItsBox) {
  p.app.choose("AmortizedLoans");
  tab();
  tab();
  tab();
  type("12x");
  tab();
  EXPECT_EQ(describe(focusedStop(w())), "box 4");
  EXPECT_TRUE(w().controls.editBox.visible);
  EXPECT_EQ(w().controls.editBox.text, "12x");
  EXPECT_EQ(w().gCheck, 4);
  EXPECT_FALSE(w().gWarning.empty());
  // Mended, it goes on.
  type("12");
  tab();
  EXPECT_EQ(describe(focusedStop(w())), "radio set 0");
  // A click on the box the field was put away from brings it back there.
  Event_MouseDown(w(), w().gBoxLeft(4) + 5, w().gBoxTop(4) + 5);
  EXPECT_TRUE(w().controls.editBox.visible);
  EXPECT_TRUE(w().controls.editBoxFocused);
  EXPECT_EQ(w().gBoxNumber, 4);
  EXPECT_EQ(w().controls.editBox.text, "12");
}

TEST_F(FocusChain, AFieldPutAwayComesBackOnAShownBox) {
  // Put away from box 4, then box 4 is solved for: the field comes onto
  // the payment box, shown again, as it would from box 4 itself.
  p.app.choose("AmortizedLoans");
  for (const char* text : {"200000", "6", "12", "360"}) {
    type(text);
    tab();
  }
  ASSERT_FALSE(w().controls.editBox.visible);
  choiceButtonClicked(w(), 3);
  EXPECT_EQ(w().gBoxVisible(4), 0);
  EXPECT_TRUE(w().controls.editBox.visible);
  EXPECT_EQ(w().gBoxNumber, 5);
  EXPECT_EQ(w().gBoxVal(4), 360.0);

  // Put away from box 4, then computed: Data brings it back onto box 4.
  p.app.choose("AmortizedLoans");
  for (const char* text : {"200000", "6", "12", "360"}) {
    type(text);
    tab();
  }
  tab();  // the main button
  OkayButton_Action(w());
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  ColorButton_Action(w(), 0);
  EXPECT_TRUE(w().controls.editBox.visible);
  EXPECT_TRUE(w().controls.editBoxFocused);
  EXPECT_EQ(w().gBoxNumber, 4);
  EXPECT_EQ(w().controls.editBox.top, w().gBoxTop(4) + 2);
  EXPECT_EQ(describe(focusedStop(w())), "box 4");
}

// The same screen reached twice: once by the mouse, once by the keys.
TEST_F(FocusChain, ArrowsAndSpaceSelectAsAClickDoes) {
  TestProgram byMouse;
  for (TestProgram* q : {&p, &byMouse}) {
    q->app.choose("AmortizedLoans");
    ASSERT_TRUE(editField(q->w, "200000"));
  }
  // By the keys: Tab to the solve-for set (on "payment", button 4), Down
  // wraps to button 0 (the amount), Up back to 4, Up to 3.
  for (int i = 0; i < 4; ++i) tab();
  ASSERT_EQ(w().controls.keyFocus, (KeyFocus{FocusKind::Radio, 4}));
  arrowInRadioSet(w(), 4, true);
  EXPECT_EQ(w().controls.keyFocus, (KeyFocus{FocusKind::Radio, 0}));
  arrowInRadioSet(w(), 0, false);
  arrowInRadioSet(w(), 4, false);
  EXPECT_EQ(w().controls.keyFocus, (KeyFocus{FocusKind::Radio, 3}));
  EXPECT_FALSE(w().controls.editBoxFocused);
  // By the mouse: box 1 left by a click on box 2, then the same buttons.
  Event_MouseDown(byMouse.w, byMouse.w.gBoxLeft(2) + 5, byMouse.w.gBoxTop(2) + 5);
  for (Int64 i : {0, 4, 3}) choiceButtonClicked(byMouse.w, i);
  for (Int64 i = 0; i < 9; ++i) {
    EXPECT_EQ(w().controls.choiceButton[static_cast<std::size_t>(i)].value,
              byMouse.w.controls.choiceButton[static_cast<std::size_t>(i)].value)
        << i;
  }
  EXPECT_EQ(w().gChoice, byMouse.w.gChoice);
  for (Int64 n = 1; n <= 5; ++n) {
    EXPECT_EQ(w().gBoxVisible(n), byMouse.w.gBoxVisible(n)) << n;
    EXPECT_EQ(w().gBoxEntry(n), byMouse.w.gBoxEntry(n)) << n;
    EXPECT_EQ(w().gBoxVal(n), byMouse.w.gBoxVal(n)) << n;
  }
  // Space on the focused button: the same again.
  selectRadioByKey(w(), 1);
  choiceButtonClicked(byMouse.w, 1);
  EXPECT_EQ(w().gChoice, byMouse.w.gChoice);
  EXPECT_EQ(w().controls.keyFocus, (KeyFocus{FocusKind::Radio, 1}));
}

TEST_F(FocusChain, TheRadioSetsOfAScreenAreOneStopEach) {
  // Stocks (Multi-Stage): the stage count (buttons 0-4) and the frequency
  // (5-8) are two sets; the arrows stay within one.
  p.app.choose("StocksMulti");
  EXPECT_EQ(named(tabChain(w())), named({radios(0), radios(5), kMain}));
  EXPECT_EQ(radioSetMembers(w(), 6), (std::vector<Int64>{5, 6, 7, 8}));
  tab();
  EXPECT_EQ(w().controls.keyFocus, (KeyFocus{FocusKind::Radio, 0}));
  tab();
  EXPECT_EQ(w().controls.keyFocus, (KeyFocus{FocusKind::Radio, 5}));
  arrowInRadioSet(w(), 5, false);
  EXPECT_EQ(w().controls.keyFocus, (KeyFocus{FocusKind::Radio, 8}));
  EXPECT_TRUE(w().controls.choiceButton[8].value);
  EXPECT_TRUE(w().controls.choiceButton[0].value);  // the other set keeps its choice
  EXPECT_FALSE(w().controls.choiceButton[5].value);
}

TEST_F(FocusChain, AChartOfTheExerciseIsPickedBySpaceAsByAClick) {
  TestProgram byMouse;
  for (TestProgram* q : {&p, &byMouse}) {
    q->app.choose("Technical");
    // The example screen: its chart takes no pick; the four signal buttons
    // and "Begin".
    EXPECT_EQ(named(tabChain(q->w)), named({extra(0), extra(1), extra(2), extra(3), kMain}));
    OkayButton_Action(q->w);
    ASSERT_EQ(q->w.gWindow, TurnScreen);
  }
  // A turn: the two charts, then the six reasons; the main button shows
  // once both are chosen.
  const Stops zones = {{TabStop::PickZone, 0}, {TabStop::PickZone, 1}};
  EXPECT_EQ(named(tabChain(w())), named({zones[0], zones[1], radios(0)}));
  tab();
  tab();
  EXPECT_EQ(describe(focusedStop(w())), "zone 1");
  pickZoneByKey(w(), 1);
  const GraphModule& gm = byMouse.w.graphModule;
  Event_MouseDown(byMouse.w, gm.gGraphLeft(2) + 1, gm.gGraphBottom(2) - 1);
  EXPECT_EQ(w().calculator.get<TechnicalState>().pickedChart, 2);
  EXPECT_EQ(byMouse.w.calculator.get<TechnicalState>().pickedChart, 2);
  EXPECT_TRUE(entryOrDefault(kTechnicalCode).pickZones(w())[1].picked);
  EXPECT_EQ(describe(focusedStop(w())), "zone 1");
  tab();
  selectRadioByKey(w(), 5);  // "no idea"
  choiceButtonClicked(byMouse.w, 5);
  EXPECT_TRUE(w().controls.okayButton.visible);
  EXPECT_EQ(named(tabChain(w())), named({zones[0], zones[1], radios(0), kMain}));
  EXPECT_EQ(p.paint().ops.size(), byMouse.paint().ops.size());
}

// Every calculator's entry screen: Tab visits each stop of the chain once
// and comes round to where it began; Shift+Tab walks the same way back; a
// set of radio buttons is one stop.
TEST_F(FocusChain, EveryEntryScreenIsWalkedRoundBothWays) {
  for (Int64 code : commandCodes()) {
    const CalculatorEntry* calc = findCalculator(code);
    ASSERT_NE(calc, nullptr);
    p.app.choose(calc->itemName);
    const Stops chain = tabChain(w());
    ASSERT_FALSE(chain.empty()) << calc->itemName;
    // A screen without a field starts with the keys on the window: the
    // first Tab gives them to the first stop.
    if (!focusedStop(w())) {
      tab();
      EXPECT_EQ(describe(focusedStop(w())), describe(chain.front())) << calc->itemName;
    }
    const std::optional<TabStop> start = focusedStop(w());
    std::vector<std::string> forward, backward;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      tab();
      forward.push_back(describe(focusedStop(w())));
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
      backtab();
      backward.insert(backward.begin(), describe(focusedStop(w())));
    }
    EXPECT_EQ(describe(focusedStop(w())), describe(start)) << calc->itemName;
    // The same stops both ways, each once: the chain from where Tab began.
    std::vector<std::string> all = named(chain);
    std::sort(all.begin(), all.end());
    std::vector<std::string> seen = forward;
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, all) << calc->itemName;
    std::rotate(backward.begin(), backward.begin() + 1, backward.end());
    EXPECT_EQ(forward, backward) << calc->itemName;
    for (const TabStop& s : chain) {
      if (s.kind == TabStop::RadioSet) {
        EXPECT_EQ(radioSetMembers(w(), s.index).front(), s.index) << calc->itemName;
      }
    }
  }
}

}  // namespace
