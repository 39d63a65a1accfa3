// A click on a radio button's painted label selects the button, as a click
// on the button does, on every screen that shows radio buttons.

#include "input/radio_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_codes.h"
#include "app/window_events.h"
#include "flow/okay_button.h"
#include "support/test_program.h"

namespace {

// The label drawn for radio button `index`: its text op on the button's row.
const DrawOp* labelOf(TestProgram& p, Int64 index) {
  const Control& b = p.w.controls.choiceButton[static_cast<std::size_t>(index)];
  for (const DrawOp& op : p.paint().ops) {
    if (op.kind == DrawOp::Text && op.y1 == b.top + 12 && op.x1 >= b.left + b.width &&
        op.x1 <= b.left + b.width + kRadioLabelGap)
      return &op;
  }
  return nullptr;
}

struct LabelCase {
  const char* item;
  int presses;  // main-button presses before the screen (the multi-stage grid)
  Int64 index;
  const char* label;
};

TEST(RadioLabels, AClickOnALabelSelectsItsButton) {
  const LabelCase cases[] = {
      {"Bonds", 0, 0, "Annual yield to maturity (if 14.25%, enter 14.25):"},
      {"TaxRates", 0, 1, "married filing jointly, or qualifying widow(er)"},
      {"Accumulating", 0, 2, "Annual growth rate of saving (if 5% a year, enter 5):"},
      {"StocksMulti", 0, 3, "four"},
      {"StocksMulti", 0, 6, "semi-annually"},
      {"MeanVariance", 0, 1, "no"},
      {"StocksMulti", 1, 0, "Shareholders' annual required return (if 9.25%, enter 9.25):"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(std::string(c.item) + ", button " + std::to_string(c.index));
    TestProgram p;
    p.app.choose(c.item);
    for (int i = 0; i < c.presses; ++i) OkayButton_Action(p.w);
    const Control& b = p.w.controls.choiceButton[static_cast<std::size_t>(c.index)];
    ASSERT_TRUE(b.visible);
    ASSERT_FALSE(b.value);
    const DrawOp* label = labelOf(p, c.index);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, c.label);
    const Int64 end = label->x1 + p.host.measure.textWidth(label->text);
    // The zone: from the button's right edge to the label's end, over the
    // button's height.
    EXPECT_EQ(radioLabelAt(p.w, b.left + b.width, b.top), c.index);
    EXPECT_EQ(radioLabelAt(p.w, end - 1, b.top + b.height - 1), c.index);
    EXPECT_EQ(radioLabelAt(p.w, end, b.top + 7), std::nullopt);
    EXPECT_EQ(radioLabelAt(p.w, end - 1, b.top + b.height), std::nullopt);
    EXPECT_EQ(radioLabelAt(p.w, end - 1, b.top - 1), std::nullopt);

    Event_MouseDown(p.w, (label->x1 + end) / 2, b.top + 7);
    EXPECT_TRUE(b.value);
  }
}

TEST(RadioLabels, EveryShownButtonHasALabel) {
  TestProgram p;
  for (const CalculatorCommand& cmd : calculatorCommands()) {
    p.app.choose(cmd.itemName);
    for (Int64 i = 0; i < 9; ++i) {
      const Control& b = p.w.controls.choiceButton[static_cast<std::size_t>(i)];
      if (!b.visible) continue;
      SCOPED_TRACE(cmd.itemText + ", button " + std::to_string(i));
      EXPECT_NE(labelOf(p, i), nullptr);
      EXPECT_EQ(radioLabelAt(p.w, b.left + b.width + 1, b.top + 7), i);
    }
  }
}

TEST(RadioLabels, SelectingALabelActsAsTheButton) {
  // Accumulating Wealth: the label of "Horizon" solves for box 1, as the
  // button does: box 1 hidden, box 5 shown again.
  TestProgram p;
  p.app.choose("Accumulating");
  const Control& b = p.w.controls.choiceButton[0];
  Event_MouseDown(p.w, b.left + b.width + 40, b.top + 7);
  EXPECT_TRUE(b.value);
  EXPECT_FALSE(p.w.controls.choiceButton[4].value);
  EXPECT_EQ(p.w.gBoxVisible(1), 0);
  EXPECT_EQ(p.w.gBoxVisible(5), 1);
  EXPECT_EQ(p.w.gChoice, 0);
}

}  // namespace
