/*
 * Paints Loan Shopper's two screens through paintScreens: the six prompts beside the box column,
 * then the results text, four right-aligned column heads and one row per horizon from the kept
 * LoanShopTable.
 */
#include <string>
#include <vector>

#include "calc/loans/loan_shop_results.h"
#include "calc/loans/loan_shop_screens.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/table_columns.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// Left edge of the entry screen's prompts and of the table's columns.
constexpr Int64 kLeft = 20;

// Headings and cells right-aligned at each column's right edge.
const std::vector<TableColumn> kColumns = {
    {0, 99, "year", "repaid", 0, 99, JustifyRight, JustifyRight},
    {0, 229, "annual", "payment ($)", 0, 229, JustifyRight, JustifyRight},
    {0, 359, "loan", "balance ($)", 0, 359, JustifyRight, JustifyRight},
    {0, 489, "implicit loan", "rate (%)", 0, 489, JustifyRight, JustifyRight},
};

void paintEntry(const MainWindow& w, DrawContext& g) {
  // The prompts follow the box order: amount, rate, years, payments a year, fees, penalty.
  paintBoxColumnEntry(w, g,
                      {"Amount borrowed (e.g., 100000):", "Annual interest rate on loan (if 7.75%, enter 7.75):",
                       "Length of loan, in years (e.g., 30):", "Number of payments per year (if monthly, enter 12):",
                       "Points, closing costs, and other loan fees (e.g., 4500):",
                       "Prepayment penalty on loan (e.g., 5000):"});
}

void paintResults(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 2);
  // When printing (gPrinting of 1) the table moves left by kPrintedTableShift; on screen it starts
  // at kLeft.
  const Int64 x = w.gPrinting == 1 ? kLeft - kPrintedTableShift : kLeft;
  // Heads start 30 below w.gY(w.gLast(2)), the first row 30 below the heads, and each later row 15
  // lower.
  const Int64 headY = w.gY(w.gLast(2)) + 30;
  drawColumnHeads(g, x, headY, kColumns);

  const LoanShopTable& table = w.calculator.get<LoanShopState>().table;
  const double perYear = static_cast<double>(table.perYear);
  Int64 y = headY + 30;
  for (const LoanShopRow& row : table.rows) {
    // The year column is payments over payments a year, so 60 payments at 12 a year show 5.00; a
    // horizon whose rate was not found shows a dash.
    drawTableRow(g, x, y, kColumns,
                 {formatNumber(static_cast<double>(row.payments) / perYear, 2), formatNumber(row.annualPayment, 2),
                  formatNumber(row.balance, 2), row.ratePercent ? formatNumber(*row.ratePercent, 2) : "-"});
    y += 15;
  }
}

}  // namespace

void paintLoanShop(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults); }
