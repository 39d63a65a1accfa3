#include <string>
#include <vector>

#include "calc/common/duration_note.h"
#include "calc/loans/amortization_schedule.h"
#include "calc/loans/amortized_results.h"
#include "calc/loans/amortized_screens.h"
#include "flow/table_scroll.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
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

void paintEntry(const MainWindow& w, DrawContext& g) {
  // Each prompt labels its box and the radio button beside it.
  paintEntryScreen(w, g,
                   {.texts = {"Amount borrowed (if $100,000, enter 100000):",
                              "Annual interest rate on loan (if 14.25%, enter 14.25):",
                              "Number of payments per year (if monthly, enter 12):",
                              "Total number of payments (if 60 monthly payments, enter 60):",
                              "Size of periodic payments (if $1,000/month, enter 1000):"},
                    .left = 60,
                    .firstBaseline = w.gMinY + 12,
                    .toMargin = true},
                   w.gY(w.gLast(1)) + 195);
}

void paintResults(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 2);

  const AmortizedState& state = w.calculator.get<AmortizedState>();
  const SolvedLoan& loan = state.loan;
  const LoanTerms& t = loan.terms;
  const Int64 c = w.gChoice;
  const std::vector<ResultRow> rows = {
      {"Amount borrowed:", dollarText(t.amount), c == kSolveAmount},
      {"Annual interest rate on loan:", formatNumber(t.rate, 2) + "%", c == kSolveRate},
      {"Number of payments per year:", numberText(t.perYear), c == kSolvePerYear},
      {"Total number of " + loan.periodWord + "payments:", numberText(t.payments), c == kSolveCount},
      {"Size of " + loan.periodWord + "payments:", dollarText(t.payment), c == kSolvePayment},
      {"Duration of this loan:", formatNumber(loan.durationYears, 2) + " years"},
  };
  drawResultRows(w, g, rows, w.gY(w.gLast(2)) + 30);

  drawDurationNote(w, g);
  // The hints speak of buttons: the page leaves them out.
  if (w.gPrinting == 1) return;
  drawTextBlock(w, g, 3);
  g.setColor(ResultHighlightColor);
  drawTextBlock(w, g, 4);
  g.setColor(kBlack);
  if (state.tableWarning) printWarning(w, g, tableWarningBaseline(w));
}

// The schedule of the table screen (rows chosen by the scroll bar), centred
// in the window; on paper it stands further left.
void paintTable(const MainWindow& w, DrawContext& g) {
  const AmortizedState& state = w.calculator.get<AmortizedState>();
  const Int64 n = state.loan.terms.payments;
  // The rows shown are computed together, from the checkpoint before the
  // first; the Table button walks the schedule before it shows the table.
  const TableRowWindow shown = tableRowWindow(w, 5, n + 1);
  const SchedulePage page = state.walk ? state.walk->page(shown.first, shown.last) : SchedulePage{};
  const auto cells = [&](Int64 row) -> std::vector<std::string> {
    if (row == n + 1 && page.totals) {
      return {"Total", dollars(page.totals->payments), dollars(page.totals->interest),
              dollars(page.totals->principal)};
    }
    const auto k = static_cast<std::size_t>(row - shown.first);
    if (k >= page.rows.size()) return {};
    const ScheduleRow& r = page.rows[k];
    return {numberText(r.number), dollars(r.payment), dollars(r.interest), dollars(r.principal), dollars(r.balance)};
  };
  paintPagedTable(w, g, 5, centredTableLeft(w.width()), kColumns, n + 1, cells, kPrintedScheduleShift);
}

}  // namespace

void paintAmortized(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults, paintTable); }
