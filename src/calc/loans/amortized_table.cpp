#include <string>

#include "calc/loans/amortization_schedule.h"
#include "calc/loans/amortized_screens.h"
#include "flow/table_scroll.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/numeric.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// One column: its heading (two lines, centred in its own span) and its cells
// (in the cell span), relative to the table's left edge.
struct Column {
  Int64 headLeft, headRight;
  const char* head1;
  const char* head2;
  Int64 cellLeft, cellRight, cellJustify;
};

constexpr Column kColumns[5] = {
    {0, 59, "payment", "number", 0, 59, JustifyCentre},
    {90, 179, "total", "payment ($)", 60, 169, JustifyRight},
    {210, 279, "interest", "payment ($)", 170, 279, JustifyRight},
    {310, 399, "principal", "payment ($)", 280, 389, JustifyRight},
    {420, 509, "unpaid", "balance ($)", 390, 499, JustifyRight},
};

// On paper the columns stand this much further left; the heading stays.
constexpr Int64 kPrintShift = 80;

void drawRow(DrawContext& g, Int64 x, Int64 y, const std::string (&cells)[5]) {
  for (std::size_t k = 0; k < 5; ++k) {
    if (cells[k].empty()) continue;
    const Column& c = kColumns[k];
    textPrinter(g, cells[k], x + c.cellLeft, x + c.cellRight, y, c.cellJustify);
  }
}

}  // namespace

void paintAmortizationTable(MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 5);
  w.gXpixel = roundToInt64(static_cast<double>(w.width() - 500) / 2.0);
  const Int64 x = w.gPrinting == 1 ? w.gXpixel - kPrintShift : w.gXpixel;

  const Int64 headY = w.gY(w.gLast(5)) + 30;
  for (const Column& c : kColumns) {
    textPrinter(g, c.head1, x + c.headLeft, x + c.headRight, headY, JustifyCentre);
    textPrinter(g, c.head2, x + c.headLeft, x + c.headRight, headY + 15, JustifyCentre);
  }

  const Int64 n = w.graphModule.gN;
  const TableRowWindow rows = tableRowWindow(w, 5, n + 1);
  drawTableRules(w, g, rows);
  const SchedulePage page = amortizationPage({w.gPV, w.gR, w.gK, n, w.gX}, rows.first, rows.last);
  for (const ScheduleRow& r : page.rows) {
    const std::string cells[5] = {numberText(r.number), formatNumber(r.payment, 2), formatNumber(r.interest, 2),
                                  formatNumber(r.principal, 2), formatNumber(r.balance, 2)};
    drawRow(g, x, rows.baseline(r.number), cells);
  }
  if (page.totals) {
    const std::string cells[5] = {"Total", formatNumber(page.totals->payments, 2),
                                  formatNumber(page.totals->interest, 2), formatNumber(page.totals->principal, 2), ""};
    drawRow(g, x, rows.baseline(n + 1), cells);
  }
}
