#pragma once
// Technical Analysis entered from its menu command, with the user's moves:
// the SignalButtons, the chart picks by mouse and the ReasonButtons.

#include <cmath>
#include <string>
#include <vector>

#include "calc/technical/price_series.h"
#include "calc/technical/technical_screens.h"
#include "calc/technical/technical_state.h"
#include "support/screen_fixture.h"

struct DrawnLine {
  Int64 x = 0, y = 0;
  std::string text;
  friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

inline void PrintTo(const DrawnLine& l, std::ostream* os) { *os << "{" << l.x << ", " << l.y << ", \"" << l.text << "\"}"; }

class TechnicalScreens : public CalculatorScreens {
 protected:
  TechnicalScreens() : CalculatorScreens("Technical") {}

  // The exercise's own state, as the calculator keeps it.
  TechnicalState& game() { return p.w.calculator.get<TechnicalState>(); }
  // The series chart k shows, back in cents: day d's close at point d, its
  // low at d + 100 and its high at d + 200.
  PriceDays shownSeries(Int64 k) {
    const GraphModule& gm = p.w.graphModule;
    const auto cents = [&](Int64 i) { return static_cast<Int64>(std::llround(gm.gYToGraph(i, k) * 100.0)); };
    PriceDays days{};
    for (Int64 d = 1; d <= 100; ++d) days[static_cast<std::size_t>(d - 1)] = {cents(d + 200), cents(d + 100), cents(d)};
    return days;
  }
  void signal(Int64 i) { ColorButton_Action(p.w, i); }
  void click(Int64 x, Int64 y) { Event_MouseDown(p.w, x, y); }
  // A click in the middle of the upper (1) or lower (2) turn chart.
  void pickChart(Int64 k) { click(150, k == 1 ? 90 : 240); }
  void pickReason(Int64 i) { choiceButtonClicked(p.w, i); }
  // One turn: chart, then reason, then the main button.
  void playTurn(Int64 chart, Int64 reason) {
    pickChart(chart);
    pickReason(reason);
    press();
  }
  bool okayShown() { return p.w.controls.okayButton.visible; }
  bool printEnabled() {
    p.app.Event_EnableMenuItems();
    return p.app.menuBar().item("Print")->enabled;
  }
  // The text lines a paint drew at size 12, in order.
  static std::vector<DrawnLine> textLines(const RecordingContext& g) {
    std::vector<DrawnLine> out;
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Text && op.size == 12) out.push_back({op.x1, op.y1, op.text});
    }
    return out;
  }
};
