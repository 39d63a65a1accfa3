#pragma once
// The Mean-Variance screens driven as a user drives them: the count and the
// three answers on the first page, the data typed box by box into the grid.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/portfolio/mean_var_state.h"
#include "support/screen_fixture.h"

class MeanVarScreens : public CalculatorScreens {
 protected:
  MeanVarScreens() : CalculatorScreens("MeanVariance") {}

  // The first page: radio buttons clicked in order, the count typed, Okay.
  void answer(const std::string& count, std::initializer_list<Int64> radios = {}) {
    for (Int64 r : radios) choiceButtonClicked(p.w, r);
    type(count);
    press();
  }

  // Types every text into its box (box 1, 2, ... in order), then Okay.
  void enterGrid(const std::vector<std::string>& texts) {
    Int64 box = 0;
    for (const std::string& t : texts) {
      ++box;
      if (p.w.gBoxNumber != box) clickBox(box);
      type(t);
    }
    press();
  }

  // Count, answers and data in one go.
  void calculate(const std::string& count, std::initializer_list<Int64> radios, const std::vector<std::string>& grid) {
    answer(count, radios);
    enterGrid(grid);
  }

  // The texts drawn on baseline y, left to right.
  static std::vector<std::string> textsOn(const RecordingContext& g, Int64 y) {
    std::vector<std::pair<Int64, std::string>> found;
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Text && op.y1 == y) found.emplace_back(op.x1, op.text);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> texts;
    for (auto& f : found) texts.push_back(f.second);
    return texts;
  }

  static Int64 count(const RecordingContext& g, DrawOp::Kind kind) {
    return std::count_if(g.ops.begin(), g.ops.end(), [kind](const DrawOp& op) { return op.kind == kind; });
  }

  // The calculator's own state.
  MeanVarState& state() { return p.w.calculator.get<MeanVarState>(); }

  // The last line of the description.
  Int64 lastLineY() { return p.w.gY(p.w.gLast(1)); }
};
