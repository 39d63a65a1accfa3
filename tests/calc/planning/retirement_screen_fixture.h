#pragma once
// The Retirement Planner driven from the menu, and readers for its table.

#include <algorithm>
#include <string>
#include <vector>

#include "support/screen_fixture.h"

class RetirementScreens : public CalculatorScreens {
 protected:
  RetirementScreens() : CalculatorScreens("Retirement") {}

  // Types the ten boxes and presses Okay.
  void project(const std::vector<std::string>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) fill({{static_cast<Int64>(i) + 1, boxes[i]}});
    press();
  }
  void projectExample() { project({"100000", "40000", "30000", "5", "5", "5", "25", "65", "80", "7"}); }

  void scrollTo(Int64 value) {
    p.w.controls.resultsScrollBar.value = value;
    ResultsScrollBar_ValueChanged(p.w);
  }

  // The texts drawn on baseline y, left to right (empty cells aside).
  static std::vector<DrawOp> textsOn(const RecordingContext& g, Int64 y) {
    std::vector<DrawOp> row;
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Text && op.y1 == y && !op.text.empty()) row.push_back(op);
    }
    std::sort(row.begin(), row.end(), [](const DrawOp& a, const DrawOp& b) { return a.x1 < b.x1; });
    return row;
  }
  // The age cells drawn in the first column (right edge `right`), top to bottom.
  static std::vector<std::string> ageColumn(const RecordingContext& g, Int64 right, Int64 below) {
    std::vector<std::pair<Int64, std::string>> cells;
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Text && textRight(op) == right && op.y1 > below && !op.text.empty()) {
        cells.push_back({op.y1, op.text});
      }
    }
    std::sort(cells.begin(), cells.end());
    std::vector<std::string> ages;
    for (const auto& c : cells) ages.push_back(c.second);
    return ages;
  }
};
