#include <gtest/gtest.h>

#include <optional>

#include "flow/okay_button.h"
#include "support/test_program.h"
#include "window/snapshot.h"

namespace {
// A calculator screen to cover: some controls shown, moved and captioned.
void showSomeCalculatorScreen(TestProgram& p) {
  p.app.choose("AmortizedLoans");
  Controls& c = p.w.controls;
  c.okayButton.caption = "Results";
  c.okayButton.left = 500;
  c.okayButton.width = 70;
  c.resultsScrollBar.visible = true;
  c.resultsScrollBar.value = 7;
  c.colorButton[0].visible = false;
  for (Control& b : c.choiceButton) b.visible = false;
  c.choiceButton[1].visible = true;
  c.choiceButton[1].value = true;
  c.editBox.visible = true;
  c.editBox.text = "12.5";
  p.w.gWindow = 5;
  p.w.gPrint = 1;
}

// `selections` is the field's selectAllCount before About or Help covered it:
// the field comes back with its text selected once more.
void expectCalculatorScreenBack(TestProgram& p, Int64 selections) {
  const Controls& c = p.w.controls;
  EXPECT_EQ(c.editBox.selectAllCount, selections + 1);
  EXPECT_EQ(p.w.gProgram, 14);
  EXPECT_EQ(c.window.title, "Amortized Loans");
  EXPECT_EQ(c.okayButton.caption, "Results");
  EXPECT_EQ(c.okayButton.left, 500);
  EXPECT_EQ(c.okayButton.width, 70);
  EXPECT_TRUE(c.okayButton.visible);
  EXPECT_TRUE(c.resultsScrollBar.visible);
  EXPECT_EQ(c.resultsScrollBar.value, 7);
  EXPECT_FALSE(c.colorButton[0].visible);
  EXPECT_TRUE(c.choiceButton[1].visible);
  EXPECT_TRUE(c.choiceButton[1].value);
  EXPECT_FALSE(c.choiceButton[0].visible);
  EXPECT_TRUE(c.editBox.visible);
  EXPECT_TRUE(c.editBoxFocused);
  EXPECT_EQ(c.editBox.text, "12.5");
  EXPECT_EQ(p.w.gWindow, 5);
  EXPECT_EQ(p.w.gPrint, 0);  // Print waits for the next accepted result
}
}  // namespace

TEST(About, CoversACalculatorAndAnyKeyOrClickOutsideTheLinkGivesItBack) {
  for (bool byKey : {true, false}) {
    TestProgram p;
    showSomeCalculatorScreen(p);
    const Int64 selections = p.w.controls.editBox.selectAllCount;
    p.app.choose("AboutTVX");
    EXPECT_EQ(p.w.gProgram, 1);
    EXPECT_EQ(p.w.gPrevProgram, 14);
    EXPECT_EQ(p.w.controls.window.title, "About Torva's Financial Package");
    EXPECT_FALSE(p.w.controls.okayButton.visible);
    EXPECT_FALSE(p.w.controls.editBox.visible);
    EXPECT_FALSE(p.w.controls.editBoxFocused);
    if (byKey) {
      Event_KeyDown(p.w, "x");
    } else {
      Event_MouseDown(p.w, 5, 470);
    }
    expectCalculatorScreenBack(p, selections);
  }
}

TEST(About, LinkZoneIsStrictAndOpensTheHomePageWithoutLeaving) {
  TestProgram p;
  showSomeCalculatorScreen(p);
  p.app.choose("AboutTVX");
  const MainWindow& w = p.w;
  const Int64 y = w.gURLbottom;
  ASSERT_GT(w.gURLright - w.gURLleft, 50);
  // The zone lies on the line that holds the address.
  Int64 line = 0;
  for (Int64 i = 1; i <= w.gAboutLast; ++i)
    if (w.gAboutMsg(i) == " https://www.example.org/finpack ") line = i;
  ASSERT_GT(line, 0);
  EXPECT_EQ(y, w.gAboutY(line));
  // The zone spans the painted address: one blank into its centred line, and
  // 31 characters of 6 pixels wide.
  const DrawOp* shown = p.paint().findText(w.gAboutMsg(line));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(w.gURLleft, shown->x1 + 6);
  EXPECT_EQ(w.gURLright, shown->x1 + 6 + 31 * 6);

  // Inside: opens the browser and stays.
  Event_MouseDown(p.w, w.gURLleft + 1, y - 11);
  Event_MouseDown(p.w, w.gURLright - 6, y + 2);
  EXPECT_EQ(p.host.homePageOpens, 2);
  EXPECT_EQ(p.w.gProgram, 1);

  // Each edge is outside: the first of these returns to the calculator.
  for (auto [x, yy] : {std::pair{w.gURLleft, y}, {w.gURLright - 5, y}, {w.gURLleft + 10, y - 12},
                       {w.gURLleft + 10, y + 3}}) {
    TestProgram q;
    showSomeCalculatorScreen(q);
    q.app.choose("AboutTVX");
    Event_MouseDown(q.w, x, yy);
    EXPECT_EQ(q.host.homePageOpens, 0);
    EXPECT_EQ(q.w.gProgram, 14);
  }
}

TEST(About, DoesNothingWhileHelpShows) {
  TestProgram p;
  showSomeCalculatorScreen(p);
  const Int64 selections = p.w.controls.editBox.selectAllCount;
  p.app.choose("WindowHelp");
  ASSERT_EQ(p.w.gProgram, 2);
  p.app.choose("AboutTVX");  // as a shortcut or code would, past the disabled item
  EXPECT_EQ(p.w.gProgram, 2);
  EXPECT_EQ(p.w.gPrevProgram, 14);
  OkayButton_Action(p.w);
  expectCalculatorScreenBack(p, selections);
}

TEST(About, AtStartupHasNoWayBackAndChosenAgainKeepsIt) {
  TestProgram p;
  Event_KeyDown(p.w, "a");
  Event_MouseDown(p.w, 10, 400);
  EXPECT_EQ(p.w.gProgram, 1);
  p.app.choose("AboutTVX");  // over the start-up About: still no way back
  Event_KeyDown(p.w, "a");
  EXPECT_EQ(p.w.gProgram, 1);
  EXPECT_EQ(p.w.controls.window.title, "About Torva's Financial Package");

  // Chosen again over a calculator's About, the way back stays: a key, or a
  // click outside the link, returns to the calculator as it was.
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "a key" : "a click");
    showSomeCalculatorScreen(p);
    const Int64 selections = p.w.controls.editBox.selectAllCount;
    p.app.choose("AboutTVX");
    p.app.choose("AboutTVX");
    p.app.choose("AboutTVX");
    EXPECT_EQ(p.w.gProgram, 1);
    EXPECT_EQ(p.w.gPrevProgram, 14);
    EXPECT_FALSE(p.w.controls.okayButton.visible);
    if (byKey) {
      Event_KeyDown(p.w, "a");
    } else {
      Event_MouseDown(p.w, 10, 400);
    }
    expectCalculatorScreenBack(p, selections);
  }
}

TEST(About, PaintsTheTitleTheTextAndTheUnderline) {
  TestProgram p;
  RecordingContext& g = p.paint();
  const DrawOp* title = g.findText("Torva's Financial Package");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->size, 36);
  EXPECT_EQ(title->font, "Times");
  EXPECT_EQ(title->color, ResultHighlightColor);
  EXPECT_EQ(title->y1, 50);
  // Centred between 10 and 630: 25 characters of 18 pixels.
  EXPECT_EQ(title->x1, (10 + 630 - 25 * 18) / 2);
  // The underline runs exactly under the address's characters: its line is
  // drawn with one blank before the address, every character 6 pixels wide.
  const std::string address = "https://www.example.org/finpack";
  std::optional<DrawOp> line;
  for (const DrawOp& op : g.texts())
    if (op.text.find(address) != std::string::npos) line = op;
  ASSERT_TRUE(line.has_value());
  const Int64 first = line->x1 + 6 * static_cast<Int64>(line->text.find(address));
  int underlines = 0;
  for (const DrawOp& op : g.lines()) {
    if (op.y1 != line->y1 + 3) continue;
    ++underlines;
    EXPECT_EQ(op.x1, first);
    EXPECT_EQ(op.x2, first + 6 * static_cast<Int64>(address.size()));
    EXPECT_EQ(op.y2, op.y1);
  }
  EXPECT_EQ(underlines, 1);
  const DrawOp* version = g.findText("Version 2.9.0 ");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->y1, 80);
  EXPECT_EQ(version->color, kBlack);
  EXPECT_EQ(version->size, 12);
}

TEST(Help, CoversTheCalculatorAndIsLeftOnlyByTheMainButton) {
  TestProgram p;
  showSomeCalculatorScreen(p);
  const Int64 selections = p.w.controls.editBox.selectAllCount;
  p.app.choose("WindowHelp");
  EXPECT_EQ(p.w.gProgram, 2);
  EXPECT_EQ(p.w.gPrevProgram, 14);
  EXPECT_EQ(p.w.controls.window.title, "Help");
  EXPECT_TRUE(p.w.controls.okayButton.visible);
  EXPECT_EQ(p.w.controls.okayButton.caption, "Okay");
  EXPECT_EQ(p.w.controls.okayButton.left, 570);
  EXPECT_FALSE(p.w.controls.resultsScrollBar.visible);

  Event_KeyDown(p.w, "x");
  Event_MouseDown(p.w, 100, 100);
  EXPECT_EQ(p.w.gProgram, 2);

  restoreWindow(p.w);  // what the main button does on the Help screen
  expectCalculatorScreenBack(p, selections);
}

TEST(Help, IsDisabledOutsideACalculatorAndAddsTheInvalidEntryLine) {
  TestProgram p;
  p.app.choose("WindowHelp");  // on About: disabled, does nothing
  EXPECT_EQ(p.w.gProgram, 1);

  p.app.choose("Bonds");
  p.w.gWindow = 3;  // a screen without a text: the sentence alone
  p.w.gCheck = 3;
  p.app.choose("WindowHelp");
  RecordingContext& g = p.paint();
  const DrawOp* line = g.findText("You need to change the invalid entry.  Otherwise, the calculations are meaningless. ");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->x1, 30);
  EXPECT_EQ(line->y1, 70);  // an empty first line, then the "BLANK" line

  restoreWindow(p.w);
  p.w.gCheck = -1;
  p.app.choose("WindowHelp");
  EXPECT_FALSE(p.paint().hasText("You need to change the invalid entry.  Otherwise, the calculations are meaningless. "));
}
