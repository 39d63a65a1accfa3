#include <optional>
#include <string>
#include <vector>

#include "calc/loans/amortization_schedule.h"
#include "calc/loans/amortized_screens.h"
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
    {0, 59, "payment", "number", 0, 59, JustifyCentre},
    {90, 179, "total", "payment ($)", 60, 169},
    {210, 279, "interest", "payment ($)", 170, 279},
    {310, 399, "principal", "payment ($)", 280, 389},
    {420, 509, "unpaid", "balance ($)", 390, 499},
};

// On paper the columns stand this much further left; the heading stays.
constexpr Int64 kPrintShift = 80;

std::string dollars(Int64 cents) { return formatNumber(static_cast<double>(cents) / 100, 2); }

// The last schedule walked, with the loan it belongs to.
std::optional<AmortizationWalk>& lastWalk() {
  static std::optional<AmortizationWalk> walk;
  return walk;
}

LoanTerms storedLoan(const MainWindow& w) { return {w.gPV, w.gR, w.gK, w.graphModule.gN, w.gX}; }

}  // namespace

const AmortizationWalk& walkAmortization(const MainWindow& w) { return lastWalk().emplace(storedLoan(w)); }

const AmortizationWalk& amortizationWalk(const MainWindow& w) {
  const std::optional<AmortizationWalk>& kept = lastWalk();
  if (kept && kept->terms() == storedLoan(w)) return *kept;
  return walkAmortization(w);
}

void paintAmortizationTable(MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 5);
  w.gXpixel = roundToInt64(static_cast<double>(w.width() - 500) / 2.0);
  const Int64 x = w.gPrinting == 1 ? w.gXpixel - kPrintShift : w.gXpixel;

  drawColumnHeads(g, x, w.gY(w.gLast(5)) + 30, kColumns);

  const Int64 n = w.graphModule.gN;
  const TableRowWindow rows = tableRowWindow(w, 5, n + 1);
  drawTableRules(w, g, rows);
  const SchedulePage page = amortizationWalk(w).page(rows.first, rows.last);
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
