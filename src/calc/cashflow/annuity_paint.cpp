#include <string>
#include <vector>

#include "calc/cashflow/annuity_results.h"
#include "calc/cashflow/annuity_screens.h"
#include "calc/cashflow/cash_flow_grid.h"
#include "calc/common/duration_note.h"
#include "calc/common/period_word.h"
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

constexpr Int64 kTableHeadingBlock = 5;
// Every head and cell stands right-aligned at its column's right edge.
const std::vector<TableColumn> kColumns = {
    {30, 130, "payment", "number", 30, 130, JustifyRight, JustifyRight},
    {30, 280, "", "year", 30, 280, JustifyRight, JustifyRight},
    {30, 430, "future", "value", 30, 430, JustifyRight, JustifyRight},
};

void paintEntry(const MainWindow& w, DrawContext& g) {
  const Int64 y0 = w.gY(w.gLast(1)) + 30;
  paintEntryScreen(w, g,
                   {.texts = {"Size of first payment (if $1,000/month, enter 1000):",
                              "Annual growth rate of annuity payment (if 5% a year, enter 5):",
                              "Number of payments per year (if monthly, enter 12):",
                              "Total number of payments (if 60 monthly payments, enter 60):",
                              "Effective annual interest rate (if 7.25%, enter 7.25):"},
                    .firstBaseline = y0},
                   w.gMaxY + 30);
}

// The years until the last payment: whole years as a plain number, else two
// decimals without a final ".00".
std::string yearsText(const Annuity& a) {
  if (a.perYear == 1) return numberText(a.count);
  std::string text = formatNumber(static_cast<double>(a.count) / static_cast<double>(a.perYear), 2);
  if (text.size() >= 3 && text.compare(text.size() - 3, 3, ".00") == 0) text.resize(text.size() - 3);
  return text;
}

void paintResults(const MainWindow& w, DrawContext& g) {
  const Annuity& a = w.calculator.get<AnnuityState>().annuity;
  drawTextBlock(w, g, 2);
  const Int64 y0 = annuityFirstResultLine(w);
  drawResultRows(w, g,
                 {{"Size of first " + periodWord(a.perYear) + " payment:", dollarAmount(a.payment)},
                  {"Annual growth rate of annuity payment:", formatNumber(a.growthPercent, 2) + "%"},
                  {"Number of payments per year:", numberText(a.perYear)},
                  {"Total number of payments:", numberText(a.count)},
                  {"Effective annual interest rate:", formatNumber(a.ratePercent, 2) + "%"}},
                 y0, 30);
  // The values of the cash flow stand right-aligned at the box column's edge.
  const Int64 edge = w.gBoxLeft(4) + w.gWidth + 30 - w.rightMargin();
  const ResultRow values[3] = {
      {"Present value of this cash flow:", dollarAmount(a.presentValue), true},
      {"Future value of this cash flow in " + yearsText(a) + " years:", dollarAmount(a.futureValue), true},
      {"Duration of this cash flow:", formatNumber(a.durationYears, 2) + " years"},
  };
  for (Int64 k = 0; k < 3; ++k) drawResultLine(g, values[k], 30, edge, y0 + 30 * (5 + k));

  // The duration note under the duration; the Table button's advice under
  // it on screen only (both placed by the press).
  drawDurationNote(w, g);
  if (w.gPrinting == 1) return;
  g.setColor(ResultHighlightColor);
  drawTextBlock(w, g, 3);
  g.setColor(kBlack);
}

// The future value after each payment (rows chosen by the scroll bar); the
// table keeps its place on paper.
void paintTable(const MainWindow& w, DrawContext& g) {
  const Annuity& a = w.calculator.get<AnnuityState>().annuity;
  // Each row is a closed form of its own: only the rows shown are computed.
  paintPagedTable(
      w, g, kTableHeadingBlock, 0, kColumns, a.count,
      [&a](Int64 i) {
        const std::string year =
            a.perYear == 1 ? numberText(i) : formatNumber(static_cast<double>(i) / static_cast<double>(a.perYear), 2);
        return std::vector<std::string>{numberText(i), year, formatNumber(annuityValueAfter(a, i), 2)};
      },
      0);
}

}  // namespace

void paintAnnuities(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults, paintTable); }
