#pragma once
// The multi-stage screens as a user drives them: the questions answered, the
// stage grid filled, the main button pressed.

#include <cstdlib>
#include <string>
#include <utility>

#include "calc/equity/multistage_results.h"
#include "support/screen_fixture.h"

class MultiStageScreens : public CalculatorScreens {
 protected:
  MultiStageScreens() : CalculatorScreens("StocksMulti") {}

  // The calculator's own state, which entering it from the menu made.
  const MultiStageState& state() { return std::as_const(w()).calculator.get<MultiStageState>(); }

  // The questions screen answered (radio button stages - 1 and a frequency
  // button 5..8), then Okay to the grid.
  void toGrid(Int64 stages, Int64 frequencyButton = 5) {
    choiceButtonClicked(p.w, stages - 1);
    choiceButtonClicked(p.w, frequencyButton);
    press();
  }

  // The worked three-stage grid: quarterly, $0.50, 8 quarters at 12%, 12 at
  // 8%, 5% after, a required return of 10%: price $48.39, 20.85 years.
  void priceThreeStages() {
    toGrid(3, 7);
    fill({{1, "0.5"}, {2, "8"}, {3, "12"}, {4, "12"}, {5, "8"}, {7, "5"}, {11, "10"}});
    press();
  }

  // Text drawn at (x, y), or nullptr.
  static const DrawOp* textAt(const RecordingContext& g, const std::string& text, Int64 x, Int64 y) {
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Text && op.text == text && op.x1 == x && op.y1 == y) return &op;
    }
    return nullptr;
  }

  // Text centred between left and right on baseline y (to the pixel the
  // rounding of a half leaves), or nullptr.
  static const DrawOp* centredAt(const RecordingContext& g, const std::string& text, Int64 left, Int64 right,
                                 Int64 y) {
    for (const DrawOp& op : g.ops) {
      if (op.kind != DrawOp::Text || op.text != text || op.y1 != y) continue;
      if (std::abs(op.x1 + textRight(op) - (left + right)) <= 1) return &op;
    }
    return nullptr;
  }

  static Int64 count(const RecordingContext& g, DrawOp::Kind kind) {
    Int64 n = 0;
    for (const DrawOp& op : g.ops) n += op.kind == kind ? 1 : 0;
    return n;
  }
};
