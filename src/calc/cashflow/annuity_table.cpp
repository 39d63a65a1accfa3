/*
 * Paints the annuity table from the Annuity held in AnnuityState. It draws heading block 5 and the
 * two-line column heads. It then draws only the rows tableRowWindow lets show, each computed on
 * its own by annuityValueAfter.
 */
#include "calc/cashflow/annuity_results.h"
#include "calc/cashflow/annuity_screens.h"
#include "flow/table_scroll.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kHeadingBlock = 5;
constexpr Int64 kNumberRight = 130;
constexpr Int64 kYearRight = 280;
constexpr Int64 kValueRight = 430;

// Every cell is right-justified against its column's right edge, 130, 280 or 430.
void cell(DrawContext& g, const std::string& text, Int64 right, Int64 y) {
  textPrinter(g, text, 30, right, y, JustifyRight);
}

}  // namespace

void paintAnnuityTable(const MainWindow& w, DrawContext& g) {
  const Annuity& a = w.calculator.get<AnnuityState>().annuity;
  drawTextBlock(w, g, kHeadingBlock);
  const Int64 y0 = w.gY(w.gLast(kHeadingBlock)) + 30;
  cell(g, "payment", kNumberRight, y0);
  cell(g, "number", kNumberRight, y0 + 15);
  cell(g, "year", kYearRight, y0 + 15);
  cell(g, "future", kValueRight, y0);
  cell(g, "value", kValueRight, y0 + 15);

  // Each row is a closed form of its own: only the rows shown are computed.
  const TableRowWindow rows = tableRowWindow(w, kHeadingBlock, a.count);
  drawTableRules(w, g, rows);
  const double perYear = static_cast<double>(a.perYear);
  for (Int64 i = rows.first; i <= rows.last; ++i) {
    const Int64 y = rows.baseline(i);
    cell(g, numberText(i), kNumberRight, y);
    // With several payments a year, the year is i over perYear: payment 18 at 12 a year gives
    // 1.50.
    cell(g, a.perYear == 1 ? numberText(i) : formatNumber(static_cast<double>(i) / perYear, 2), kYearRight, y);
    cell(g, formatNumber(annuityValueAfter(a, i), 2), kValueRight, y);
  }
}
