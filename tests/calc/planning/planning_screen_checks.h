#pragma once
// What the planning calculators' screens are checked for: result lines (a
// label and its value on one baseline, both black or both highlighted), the
// box frames drawn, and the refusal's warning band.

#include <string>
#include <vector>

#include "support/screen_fixture.h"

struct ExpectedLine {
  std::string label;
  std::string value;
  bool highlighted = false;
  Int64 labelX = 30;
};

// Checks every line in order on baselines y0, y0 + spacing, ...; the values
// end at valueRight. Returns the number of lines found.
inline int expectResultLines(const RecordingContext& g, const std::vector<ExpectedLine>& lines, Int64 y0,
                             Int64 spacing, Int64 valueRight) {
  int found = 0;
  Int64 y = y0;
  for (const ExpectedLine& e : lines) {
    SCOPED_TRACE(e.label);
    const ShownLine s = shownLine(g, e.label);
    EXPECT_TRUE(s.found);
    if (s.found) ++found;
    EXPECT_EQ(s.y, y);
    EXPECT_EQ(s.labelX, e.labelX);
    const Rgb colour = e.highlighted ? ResultHighlightColor : kBlack;
    EXPECT_EQ(s.labelColor, colour);
    EXPECT_EQ(s.value, e.value);
    if (!e.value.empty()) {
      EXPECT_EQ(s.valueColor, colour);
      EXPECT_EQ(s.valueRight, valueRight);
    }
    y += spacing;
  }
  return found;
}

inline int countOps(const RecordingContext& g, DrawOp::Kind kind) {
  int n = 0;
  for (const DrawOp& op : g.ops) n += op.kind == kind ? 1 : 0;
  return n;
}

// The last repaint asked for is the warning band from `top`, 25 high, full width.
inline void expectWarningBand(const FakeHost& host, Int64 top) {
  ASSERT_FALSE(host.rects.empty());
  const RectRequest band = host.rects.back();
  EXPECT_EQ(band.x, 0);
  EXPECT_EQ(band.y, top);
  EXPECT_EQ(band.w, 640);
  EXPECT_EQ(band.h, 25);
}

// A refused press: the entry screen stays, the field goes back to `box`, the
// warning band under the boxes is repainted and the next paint shows the
// warning there, in the highlight colour.
inline void expectRefusedUnderBoxes(TestProgram& p, Int64 box, const std::string& warning) {
  const MainWindow& m = p.w;
  EXPECT_EQ(m.gCheck, box);
  EXPECT_EQ(m.gWarning, warning);
  EXPECT_EQ(m.gBoxNumber, box);
  EXPECT_EQ(m.gWindow, 1);
  EXPECT_EQ(m.controls.okayButton.caption, "Okay");
  EXPECT_TRUE(m.controls.editBox.visible && m.controls.editBoxFocused);
  expectWarningBand(p.host, m.gMaxY + 10);
  const DrawOp* shown = p.paint().findText(warning);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->y1, m.gMaxY + 30);
  EXPECT_EQ(shown->color, ResultHighlightColor);
  EXPECT_EQ(shown->size, 14);
}

