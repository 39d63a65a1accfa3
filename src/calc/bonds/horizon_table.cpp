#include <optional>
#include <string>
#include <vector>

#include "calc/bonds/bond_screens.h"
#include "calc/bonds/reinvestment.h"
#include "flow/table_scroll.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/numeric.h"
#include "render/table_columns.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

const std::vector<TableColumn> kColumns = {
    {0, 59, "coupon", "number", 0, 59, JustifyCentre},
    {90, 179, "future value", "of coupons ($)", 60, 169},
    {210, 279, "bond", "price ($)", 170, 279},
    {310, 399, "total", "future value ($)", 280, 389},
    {420, 509, "realized rate", "of return (%)", 390, 499},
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

  drawColumnHeads(g, x, w.gY(w.gLast(5)) + 30, kColumns);

  // Every row is computed on its own, so only the rows shown are computed.
  const Int64 n = w.graphModule.gN;
  const TableRowWindow rows = tableRowWindow(w, 5, n);
  drawTableRules(w, g, rows);
  for (Int64 t = rows.first; t <= rows.last; ++t) {
    const HorizonRow row = horizonRow(w, t);
    drawTableRow(g, x, rows.baseline(t), kColumns,
                 {numberText(t), cellText(row.futureValue), cellText(row.bondPrice), cellText(row.total),
                  cellText(row.realizedRate)});
  }
  w.gFV = horizonFutureValue(w);
}
