#include <optional>
#include <string>

#include "calc/bonds/bond_screens.h"
#include "calc/bonds/reinvestment.h"
#include "flow/table_scroll.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/numeric.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// One column: its heading (two lines, centred in its own span) and its
// cells (in the cell span, with the cell justification), relative to the
// table's left edge.
struct Column {
  Int64 headLeft, headRight;
  const char* head1;
  const char* head2;
  Int64 cellLeft, cellRight, cellJustify;
};

constexpr Column kColumns[5] = {
    {0, 59, "coupon", "number", 0, 59, JustifyCentre},
    {90, 179, "future value", "of coupons ($)", 60, 169, JustifyRight},
    {210, 279, "bond", "price ($)", 170, 279, JustifyRight},
    {310, 399, "total", "future value ($)", 280, 389, JustifyRight},
    {420, 509, "realized rate", "of return (%)", 390, 499, JustifyRight},
};

// A cell without a real value shows "-".
std::string cellText(const std::optional<double>& v) { return v ? formatNumber(*v, 2) : "-"; }

}  // namespace

double horizonFutureValue(const MainWindow& w) {
  return horizonRow(w, w.graphModule.gN).futureValue.value_or(0);
}

void paintHorizonTable(MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 5);
  w.gXpixel = roundToInt64(static_cast<double>(w.width() - 500) / 2.0);
  // On paper the columns move left; the heading stays.
  const Int64 x = w.gPrinting == 1 ? w.gXpixel - 75 : w.gXpixel;

  const Int64 headY = w.gY(w.gLast(5)) + 30;
  for (const Column& c : kColumns) {
    textPrinter(g, c.head1, x + c.headLeft, x + c.headRight, headY, JustifyCentre);
    textPrinter(g, c.head2, x + c.headLeft, x + c.headRight, headY + 15, JustifyCentre);
  }

  // Every row is computed on its own, so only the rows shown are computed.
  const Int64 n = w.graphModule.gN;
  const TableRowWindow rows = tableRowWindow(w, 5, n);
  drawTableRules(w, g, rows);
  for (Int64 t = rows.first; t <= rows.last; ++t) {
    const HorizonRow row = horizonRow(w, t);
    const std::string cells[5] = {numberText(t), cellText(row.futureValue), cellText(row.bondPrice),
                                  cellText(row.total), cellText(row.realizedRate)};
    for (std::size_t k = 0; k < 5; ++k) {
      const Column& c = kColumns[k];
      textPrinter(g, cells[k], x + c.cellLeft, x + c.cellRight, rows.baseline(t), c.cellJustify);
    }
  }
  w.gFV = horizonFutureValue(w);
}
