#include <string>

#include "calc/cashflow/annuity_results.h"
#include "calc/cashflow/annuity_screens.h"
#include "calc/cashflow/cash_flow_grid.h"
#include "calc/common/duration_note.h"
#include "calc/common/period_word.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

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

struct ResultLine {
  std::string label;
  std::string value;
  bool atBoxEdge = false;  // right-aligned at the box column's edge, not the margin
  bool highlighted = false;
};

void paintResults(const MainWindow& w, DrawContext& g) {
  const Annuity& a = w.calculator.get<AnnuityState>().annuity;
  drawTextBlock(w, g, 2);
  const Int64 y0 = annuityFirstResultLine(w);
  const Int64 margin = w.width() - w.rightMargin();
  const Int64 edge = w.gBoxLeft(4) + w.gWidth + 30 - w.rightMargin();
  const ResultLine lines[8] = {
      {"Size of first " + periodWord(a.perYear) + " payment:", dollarAmount(a.payment)},
      {"Annual growth rate of annuity payment:", formatNumber(a.growthPercent, 2) + "%"},
      {"Number of payments per year:", numberText(a.perYear)},
      {"Total number of payments:", numberText(a.count)},
      {"Effective annual interest rate:", formatNumber(a.ratePercent, 2) + "%"},
      {"Present value of this cash flow:", dollarAmount(a.presentValue), true, true},
      {"Future value of this cash flow in " + yearsText(a) + " years:", dollarAmount(a.futureValue), true, true},
      {"Duration of this cash flow:", formatNumber(a.durationYears, 2) + " years", true},
  };
  for (Int64 k = 0; k < 8; ++k) {
    const ResultLine& line = lines[k];
    const Int64 y = y0 + 30 * k;
    if (line.highlighted) g.setColor(ResultHighlightColor);
    textPrinter(g, line.label, 30, w.width(), y, JustifyLeft);
    textPrinter(g, line.value, 30, line.atBoxEdge ? edge : margin, y, JustifyRight);
    g.setColor(kBlack);
  }

  // The duration note under the duration; the Table button's advice under
  // it on screen only (both placed by the press).
  drawDurationNote(w, g);
  if (w.gPrinting == 1) return;
  g.setColor(ResultHighlightColor);
  drawTextBlock(w, g, 3);
  g.setColor(kBlack);
}

}  // namespace

void paintAnnuities(const MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintEntry(w, g);
  } else if (w.gWindow == kAnnuityResultsScreen) {
    paintResults(w, g);
  } else if (w.gWindow == TableScreen) {
    paintAnnuityTable(w, g);
  }
}
