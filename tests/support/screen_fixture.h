#pragma once
// A whole program showing one calculator, entered by its menu command and
// driven as a user drives it, and readers for what a paint drew. Every
// calculator family's screen tests build on CalculatorScreens.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/window_events.h"
#include "flow/okay_button.h"
#include "input/buttons.h"
#include "render/recording_context.h"
#include "support/test_program.h"

// One line of a results screen: a label and the value drawn on its baseline
// further right.
struct ShownLine {
  bool found = false;
  std::string value;
  Int64 y = 0;
  Int64 labelX = 0;
  Int64 valueRight = 0;  // right end of the value's text
  Rgb labelColor, valueColor;
};

inline Int64 textRight(const DrawOp& op) { return op.x1 + static_cast<Int64>(op.text.size()) * op.size / 2; }

inline ShownLine shownLine(const RecordingContext& g, const std::string& label) {
  ShownLine s;
  const DrawOp* l = g.findText(label);
  if (l == nullptr) return s;
  s.found = true;
  s.y = l->y1;
  s.labelX = l->x1;
  s.labelColor = l->color;
  for (const DrawOp& op : g.ops) {
    if (op.kind == DrawOp::Text && &op != l && op.y1 == l->y1 && op.x1 > textRight(*l)) {
      s.value = op.text;
      s.valueRight = textRight(op);
      s.valueColor = op.color;
    }
  }
  return s;
}

class CalculatorScreens : public ::testing::Test {
 protected:
  explicit CalculatorScreens(const char* menuItem) { p.app.choose(menuItem); }

  MainWindow& w() { return p.w; }
  void type(const std::string& text) { p.w.controls.editBox.userEdit(text); }
  void clickBox(Int64 n) {
    Event_MouseDown(p.w, p.w.gBoxLeft(n) + p.w.gWidth / 2, p.w.gBoxTop(n) + p.w.gHeight / 2);
  }
  // Types each text into its box: a click on the box unless the field is on
  // it. Where the click cannot move the field (the box it stands on refused
  // its text, say), the test ends there, naming both boxes and the warning,
  // instead of typing the next text into the wrong box.
  void fill(std::initializer_list<std::pair<Int64, std::string>> boxes) {
    for (const auto& [box, text] : boxes) {
      if (p.w.gBoxNumber != box) clickBox(box);
      if (p.w.gBoxNumber != box) {
        throw std::runtime_error("fill: the field stayed on box " + std::to_string(p.w.gBoxNumber) +
                                 " and cannot type \"" + text + "\" into box " + std::to_string(box) +
                                 "; the warning line says \"" + p.w.gWarning + "\"");
      }
      type(text);
    }
  }
  void press() { OkayButton_Action(p.w); }
  RecordingContext& paint() { return p.paint(); }
  // File > Print; the page the printer received.
  RecordingContext& print() {
    p.app.choose("Print");
    return p.host.page;
  }

  // After a refused Okay: still the entry screen, the field back on `box`
  // with the focus, the caption "Okay", the full-width warning band from
  // `bandTop` repainted, and the warning drawn at `warningBaseline` in the
  // highlight colour.
  void expectEntryRefused(Int64 box, const std::string& warning, Int64 bandTop, Int64 warningBaseline) {
    MainWindow& m = p.w;
    EXPECT_EQ(m.gCheck, box);
    EXPECT_EQ(m.gWarning, warning);
    EXPECT_EQ(m.gWindow, 1);
    EXPECT_EQ(m.gBoxNumber, box);
    EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(box) + 2);
    EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
    EXPECT_EQ(m.controls.okayButton.caption, "Okay");
    ASSERT_FALSE(p.host.rects.empty());
    const RectRequest band = p.host.rects.back();
    EXPECT_EQ(band.x, 0);
    EXPECT_EQ(band.y, bandTop);
    EXPECT_EQ(band.w, m.width());
    EXPECT_EQ(band.h, 25);
    const DrawOp* shown = paint().findText(warning);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->y1, warningBaseline);
    EXPECT_EQ(shown->color, ResultHighlightColor);
    // 14 points, or smaller for a message wider than the window.
    EXPECT_EQ(shown->size, std::max<Int64>(9, std::min<Int64>(14, 2 * m.width() / static_cast<Int64>(warning.size()))));
    EXPECT_GE(shown->x1, 0);
  }

  TestProgram p;
};
