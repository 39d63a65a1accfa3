// Tab and Shift+Tab between the boxes, and the field's length counted in the
// characters of a number, through the window's events on real calculators.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_events.h"
#include "flow/okay_button.h"
#include "input/boxes.h"
#include "input/field_typing.h"
#include "input/number_parse.h"
#include "support/test_program.h"

namespace {

class FieldKeys : public ::testing::Test {
 protected:
  MainWindow& w() { return p.w; }
  void tab() { Event_KeyDown(p.w, "\t", WindowKey::Tab); }
  void backtab() { Event_KeyDown(p.w, "\t", WindowKey::Backtab); }
  // Typing replaces the field's selected text.
  void type(const std::string& text) { ASSERT_TRUE(editField(p.w, text)) << text; }
  void clickBox(Int64 n) { Event_MouseDown(p.w, w().gBoxLeft(n) + w().gWidth / 2, w().gBoxTop(n) + w().gHeight / 2); }
  // The boxes the field visits from where it stands, one Tab (or Shift+Tab)
  // at a time; 0 where a control (a radio button, the main button) has the
  // keys.
  std::vector<Int64> visits(int keys, bool forward) {
    std::vector<Int64> seen;
    for (int i = 0; i < keys; ++i) {
      forward ? tab() : backtab();
      seen.push_back(w().controls.editBoxFocused ? w().gBoxNumber : 0);
    }
    return seen;
  }

  TestProgram p;
};

TEST_F(FieldKeys, TabCommitsTheBoxAndTheNextKeysGoToTheNextBox) {
  // Amortized Loans: 200000, Tab, 6, Tab, 12, Tab, 360 fill boxes 1 to 4.
  p.app.choose("AmortizedLoans");
  const Int64 selected = w().controls.editBox.selectAllCount;
  type("200000");
  tab();
  EXPECT_EQ(w().gBoxNumber, 2);
  EXPECT_EQ(w().gBoxEntry(1), 1);
  EXPECT_EQ(w().gBoxVal(1), 200000.0);
  EXPECT_EQ(w().controls.editBox.text, " ");  // the empty box's blank, selected
  EXPECT_GT(w().controls.editBox.selectAllCount, selected);
  EXPECT_EQ(w().controls.editBox.top, w().gBoxTop(2) + 2);
  EXPECT_FALSE(p.host.rects.empty());  // the box left is repainted
  type("6");
  tab();
  type("12");
  tab();
  type("360");
  EXPECT_EQ(w().gBoxVal(2), 6.0);
  EXPECT_EQ(w().gBoxVal(3), 12.0);
  // Shift+Tab back to box 3 commits box 4 and shows box 3's value, selected.
  backtab();
  EXPECT_EQ(w().gBoxNumber, 3);
  EXPECT_EQ(w().gBoxVal(4), 360.0);
  EXPECT_EQ(w().controls.editBox.text, "12");
  // Leaving an untouched value leaves it exactly as it was.
  tab();
  EXPECT_EQ(w().gBoxVal(3), 12.0);
  EXPECT_EQ(w().gBoxEntry(5), 0);
}

TEST_F(FieldKeys, TabSkipsHiddenBoxesAndWrapsThroughTheControls) {
  // Amortized Loans solves for the payment, box 5, which is hidden. After
  // box 4 come the solve-for buttons and the main button.
  p.app.choose("AmortizedLoans");
  ASSERT_EQ(w().gBoxVisible(5), 0);
  EXPECT_EQ(visits(7, true), (std::vector<Int64>{2, 3, 4, 0, 0, 1, 2}));
  EXPECT_EQ(visits(5, false), (std::vector<Int64>{1, 0, 0, 4, 3}));

  // The multi-stage grid with one stage: only the dividend, the final
  // growth rate and the required return are shown.
  p.app.choose("StocksMulti");
  OkayButton_Action(w());
  ASSERT_EQ(w().gWindow, 2);
  std::vector<Int64> shown;
  for (Int64 i = 1; i <= boxCount(w()); ++i)
    if (w().gBoxVisible(i) == 1) shown.push_back(i);
  ASSERT_EQ(shown.size(), 3u);
  ASSERT_EQ(w().gBoxNumber, shown[0]);
  // Its two solve-for buttons are one stop, then the main button.
  EXPECT_EQ(visits(5, true), (std::vector<Int64>{shown[1], shown[2], 0, 0, shown[0]}));
  EXPECT_EQ(visits(3, false), (std::vector<Int64>{0, 0, shown[2]}));
  type("2");
  backtab();
  EXPECT_EQ(w().gBoxVal(shown[2]), 2.0);

  // The present/future value grid: every one of its boxes in order.
  p.app.choose("FutureValue");
  const Int64 boxes = boxCount(w());
  ASSERT_GT(boxes, 2);
  const std::vector<Int64> all = visits(static_cast<int>(boxes), true);
  for (Int64 i = 0; i < boxes; ++i) EXPECT_EQ(all[static_cast<std::size_t>(i)], i + 2 > boxes ? 0 : i + 2);
}

TEST_F(FieldKeys, AFieldThatStandsAloneIsOneStop) {
  // The asset count of Mean-Variance Analysis has no box to go to: Tab goes
  // on to the main button and back, the field unchanged but for its text
  // selected again.
  p.app.choose("MeanVariance");
  ASSERT_TRUE(w().controls.editBox.visible);
  ASSERT_EQ(w().gBoxShow, 0);
  type("3");
  TextField before = w().controls.editBox;
  tab();
  EXPECT_FALSE(w().controls.editBoxFocused);
  backtab();
  EXPECT_TRUE(w().controls.editBoxFocused);
  EXPECT_GT(w().controls.editBox.selectAllCount, before.selectAllCount);
  before.selectAllCount = w().controls.editBox.selectAllCount;
  EXPECT_TRUE(w().controls.editBox == before);

  // Results screens without a field: Tab walks their buttons, and the
  // field stays hidden where it was.
  p.app.choose("AmortizedLoans");
  for (const char* text : {"200000", "6", "12", "360"}) {
    type(text);
    tab();
  }
  OkayButton_Action(w());
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  const Int64 box = w().gBoxNumber;
  EXPECT_EQ(visits(3, true), (std::vector<Int64>{0, 0, 0}));
  EXPECT_EQ(w().gBoxNumber, box);
  EXPECT_FALSE(w().controls.editBox.visible);
}

TEST_F(FieldKeys, SeparatorsDoNotCountAgainstTheLength) {
  struct Case {
    const char* text;
    Int64 length;
  };
  const Case cases[] = {{"1,000,000", 7}, {"$500,000.00", 9}, {"12,500", 5},  {"7%", 1},   {" 42 ", 2},
                        {"-1.5e+3", 7},   {"2e5", 3},         {"6o000", 4},   {"abc", 0},  {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(numberLength(c.text), c.length) << c.text;

  // Bonds' maturation value (8 characters) takes one million with commas.
  p.app.choose("Bonds");
  clickBox(4);
  type("1,000,000");
  clickBox(1);
  EXPECT_EQ(w().gBoxVal(4), 1000000.0);

  // The present/future value grid (5 characters) takes 12,500.
  p.app.choose("FutureValue");
  ASSERT_EQ(w().controls.editBox.limitText, 5);
  clickBox(12);
  type("12,500");
  tab();
  EXPECT_EQ(w().gBoxVal(12), 12500.0);
}

TEST_F(FieldKeys, APasteIsTakenWholeOrRefusedWithAWarning) {
  // Accumulating Wealth's boxes take 10 characters.
  p.app.choose("Accumulating");
  clickBox(2);
  ASSERT_EQ(w().controls.editBox.limitText, 10);
  EXPECT_TRUE(editField(w(), "$500,000.00"));
  EXPECT_EQ(w().controls.editBox.text, "$500,000.00");
  EXPECT_EQ(w().gCheck, -1);

  // Eleven digits do not fit: nothing of the paste reaches the field.
  const int refreshes = p.host.refreshes;
  EXPECT_FALSE(editField(w(), "$99,999,999,999"));
  EXPECT_EQ(w().controls.editBox.text, "$500,000.00");
  EXPECT_EQ(w().gCheck, 2);
  EXPECT_EQ(w().gWarning, "This box takes at most 10 digits.");
  EXPECT_GT(p.host.refreshes, refreshes);
  EXPECT_TRUE(p.paint().hasText("This box takes at most 10 digits."));

  // The next edit taken clears that warning (a computation's stays).
  EXPECT_TRUE(editField(w(), "$500,000"));
  EXPECT_EQ(w().gCheck, -1);
  EXPECT_FALSE(p.paint().hasText("This box takes at most 10 digits."));
  w().gCheck = 3;
  w().gWarning = "Please choose a positive rate.";
  EXPECT_TRUE(editField(w(), "$500,000.00"));
  EXPECT_EQ(w().gCheck, 3);

  // Shortening or replacing is always allowed, also in a longer text the
  // program wrote; an exponent may use the program's own length.
  w().controls.editBox.programWrite("1.2339409e+19", 1.2339409e19);
  EXPECT_TRUE(editField(w(), "1.2339409e+1"));
  EXPECT_TRUE(editField(w(), "1.2339408e+19"));
  EXPECT_FALSE(editField(w(), "1.23394089e+19"));
  EXPECT_TRUE(editField(w(), "12345678,90"));
  EXPECT_FALSE(editField(w(), "12345678901"));
  EXPECT_TRUE(editField(w(), "5"));

  // An accepted press clears the warning.
  for (Int64 box : {1, 2, 3, 4}) {
    clickBox(box);
    type(box == 2 ? "100" : "5");
  }
  OkayButton_Action(w());
  EXPECT_EQ(w().gCheck, -1) << w().gWarning;
}

TEST_F(FieldKeys, TabFollowsTheReadingOrderOfTheGrid) {
  // Implicit Return: four groups of a Years row (boxes 1-5, 6-10, ...) over
  // a Cash flow row (21-25, 26-30, ...), then the price, box 41. Tab runs
  // along each row and down to the next, whatever the boxes' numbers.
  p.app.choose("IRR");
  ASSERT_EQ(w().graphModule.gNumBoxes, 41);
  const std::vector<Int64> forward = visits(12, true);
  EXPECT_EQ(forward, (std::vector<Int64>{2, 3, 4, 5, 21, 22, 23, 24, 25, 6, 7, 8}));
  clickBox(40);
  EXPECT_EQ(visits(3, true), (std::vector<Int64>{41, 0, 1}));
  EXPECT_EQ(visits(4, false), (std::vector<Int64>{0, 41, 40, 39}));
  clickBox(26);
  EXPECT_EQ(visits(2, false), (std::vector<Int64>{10, 9}));

  // Flows typed with Tab land where they stand on the screen.
  clickBox(1);
  for (const char* text : {"1", "2", "3", "4", "5", "-100", "20", "30", "40", "50"}) {
    type(text);
    tab();
  }
  EXPECT_EQ(w().gBoxVal(5), 5);
  EXPECT_EQ(w().gBoxVal(21), -100);
  EXPECT_EQ(w().gBoxVal(25), 50);
  EXPECT_EQ(w().gBoxNumber, 6);
}

TEST_F(FieldKeys, ExponentsReadTheSameWithOrWithoutASign) {
  // The box keeps what the text means: 2e5 in Accumulating Wealth's saving.
  p.app.choose("Accumulating");
  const std::vector<std::pair<const char*, double>> cases = {
      {"2e5", 200000}, {"1.5e1", 15}, {"2.5E-3", 0.0025}, {"1e+6", 1000000}};
  for (const auto& [text, value] : cases) {
    clickBox(2);
    type(text);
    clickBox(1);
    EXPECT_EQ(w().gBoxVal(2), value) << text;
  }
}

}  // namespace
