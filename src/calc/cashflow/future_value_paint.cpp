/*
 * Paints Present/Future Value: the description, then fixed prompts placed from the same table top
 * that set-up uses, then the two-row grid. It then draws the warning when gCheck is not negative,
 * and any stored result below the boxes. Both the warning and the results are placed from gMaxY,
 * inside the band that a refused press refreshes.
 */
#include <string>

#include "calc/cashflow/cash_flow_grid.h"
#include "calc/cashflow/future_value_results.h"
#include "calc/cashflow/future_value_screens.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

struct Prompt {
  const char* text;
  Int64 x;
  Int64 dy;  // baseline below the top of the date row
};

// Rows dy 0 and 50 match the two table rows at gMinY and gMinY + 50. Rows dy 110 and 130/145 sit
// beside the rate box (+95) and the date box (+125).
constexpr Prompt kPrompts[9] = {
    {"Years from now:", 15, 0},
    {"(+ if future, 0 if", 15, 15},
    {"present, - if past)", 15, 30},
    {"Cash flow:", 15, 50},
    {"(+ if income,", 15, 65},
    {"- if payment)", 15, 80},
    {"Annual required return (if 14.25%, enter 14.25):", 20, 110},
    {"Date for present/future value calculation (enter 0 If present value,", 20, 130},
    {"10.5 if value in 10.5 years, -5 if value 5 years ago)", 20, 145},
};

void drawResults(const MainWindow& w, DrawContext& g, Int64 columns, const CashFlowValue& v) {
  // Values are right-aligned 30 pixels past the valuation-date box's right edge, less the window's
  // right margin.
  const Int64 right = w.gBoxLeft(valuationDateBox(columns)) + w.gWidth + 30 - w.rightMargin();
  const double when = v.valuationYears;
  // The present-value line is highlighted only when the date is 0; otherwise the second line
  // carries the highlight.
  drawResultLine(g, {"Present value of this cash flow:", dollarAmount(v.presentValue), when == 0}, 20, right,
                 w.gMaxY + 30);
  if (when == 0) return;
  // Example: when = -5 gives "Value of this cash flow 5 years ago:", while when = 10.5 gives
  // "Future value of this cash flow in 10.5 years:".
  const std::string label = when > 0 ? "Future value of this cash flow in " + numberText(when) + " years:"
                                     : "Value of this cash flow " + numberText(-when) + " years ago:";
  drawResultLine(g, {label, dollarAmount(v.valueAtDate), true}, 20, right, w.gMaxY + 50);
}

}  // namespace

void paintFutureValue(const MainWindow& w, DrawContext& g) {
  const FutureValueState& state = w.calculator.get<FutureValueState>();
  drawTextBlock(w, g, 1);
  const Int64 y0 = w.gY(w.gLast(1)) + 30;
  g.setColor(kBlack);
  for (const Prompt& p : kPrompts) textPrinter(g, p.text, p.x, w.width(), y0 + p.dy, JustifyLeft);
  showGrid(w, g, {.columns = state.columns, .rows = 2});
  if (w.gCheck >= 0) printWarning(w, g, w.gMaxY + 40);
  if (state.shown) drawResults(w, g, state.columns, *state.shown);
}
