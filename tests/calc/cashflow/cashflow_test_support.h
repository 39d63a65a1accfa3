#pragma once
// Readers shared by the cash-flow screen tests.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "input/number_parse.h"
#include "render/recording_context.h"
#include "window/main_window.h"

// Frames of input boxes drawn.
inline Int64 boxFrames(const RecordingContext& g) {
  Int64 n = 0;
  for (const DrawOp& op : g.ops) n += op.kind == DrawOp::Rect ? 1 : 0;
  return n;
}

// A drawn text that shows a number which is not one.
inline bool showsNonNumber(const RecordingContext& g) {
  static const std::regex bad("\\b(nan|inf|infinity)\\b", std::regex::icase);
  for (const DrawOp& op : g.ops) {
    if (op.kind == DrawOp::Text && std::regex_search(op.text, bad)) return true;
  }
  return false;
}

// Whether a box of `limit` characters takes every one of the texts. The
// case tables serve the computations' tests too, with numbers beyond what
// a box takes; the screens type only the cases their boxes take.
inline bool boxesTake(const std::vector<std::string>& texts, Int64 limit) {
  for (const std::string& t : texts) {
    if (!readBoxText(t, limit).value) return false;
  }
  return true;
}

// Lines drawn below the window's top rule.
inline Int64 linesBelowTop(const RecordingContext& g) {
  Int64 n = 0;
  for (const DrawOp& op : g.ops) n += op.kind == DrawOp::Line && op.y1 > 0 ? 1 : 0;
  return n;
}

// A refused press: the box named with its message, still on the entry
// screen with the main button's caption "Okay", and the field back on that
// box, shown and focused.
inline void expectReopened(const MainWindow& m, Int64 box, const std::string& warning) {
  EXPECT_EQ(m.gCheck, box);
  EXPECT_EQ(m.gWarning, warning);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.gBoxNumber, box);
  EXPECT_EQ(m.controls.editBox.left, m.gBoxLeft(box) + 2);
  EXPECT_EQ(m.controls.editBox.top, m.gBoxTop(box) + 2);
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
}
