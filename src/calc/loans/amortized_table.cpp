#include <string>
#include <vector>

#include "calc/loans/amortization_schedule.h"
#include "calc/loans/amortized_results.h"
#include "calc/loans/amortized_screens.h"
#include "flow/table_scroll.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/table_columns.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

const std::vector<TableColumn> kColumns = {
    {0, 59, "payment", "number", 0, 59, JustifyCentre},
    {90, 179, "total", "payment ($)", 60, 169},
    {210, 279, "interest", "payment ($)", 170, 279},
    {310, 399, "principal", "payment ($)", 280, 389},
    {420, 509, "unpaid", "balance ($)", 390, 499},
};


// On paper the schedule stands this much further left: five pixels more than
// the other tables (kPrintedTableShift).
constexpr Int64 kPrintedScheduleShift = 80;

std::string dollars(Int64 cents) { return formatNumber(static_cast<double>(cents) / 100, 2); }

}  // namespace

void paintAmortizationTable(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 5);
  // The table is centred in the window; on paper it stands further left.
  const Int64 centred = centredTableLeft(w.width());
  const Int64 x = w.gPrinting == 1 ? centred - kPrintedScheduleShift : centred;

  drawColumnHeads(g, x, w.gY(w.gLast(5)) + 30, kColumns);

  const AmortizedState& state = w.calculator.get<AmortizedState>();
  const Int64 n = state.loan.terms.payments;
  const TableRowWindow rows = tableRowWindow(w, 5, n + 1);
  drawTableRules(w, g, rows);
  if (!state.walk) return;  // the Table button walks the schedule before it shows the table
  const SchedulePage page = state.walk->page(rows.first, rows.last);
  for (const ScheduleRow& r : page.rows) {
    drawTableRow(g, x, rows.baseline(r.number), kColumns,
                 {numberText(r.number), dollars(r.payment), dollars(r.interest), dollars(r.principal),
                  dollars(r.balance)});
  }
  if (page.totals) {
    drawTableRow(g, x, rows.baseline(n + 1), kColumns,
                 {"Total", dollars(page.totals->payments), dollars(page.totals->interest),
                  dollars(page.totals->principal)});
  }
}
