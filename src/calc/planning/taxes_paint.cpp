#include "calc/planning/planning_shared_screens.h"
#include "calc/planning/taxes_results.h"
#include "calc/planning/taxes_screens.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// Text size of the window; the page has its own.
constexpr Int64 kScreenTextSize = 12;

const Control& statusButton(const MainWindow& w, Int64 i) { return w.controls.choiceButton[static_cast<std::size_t>(i)]; }

// The baseline of the label beside filing-status button i.
Int64 labelBaseline(const MainWindow& w, Int64 i, Int64 textSize) { return textSize + statusButton(w, i).top; }

// The bottom of the box area as the warning line reads it at text size
// `textSize`: 10 pixels below the baseline of the lower row of filing-status
// labels.
Int64 taxesBoxAreaBottom(const MainWindow& w, Int64 textSize) { return labelBaseline(w, 3, textSize) + 10; }

void paintEntry(const MainWindow& w, DrawContext& g) {
  const Int64 size = g.textSize();
  for (Int64 i = 0; i < kFilingStatuses; ++i) {
    const Int64 left = statusButton(w, i).left;
    textPrinter(g, filingStatusText(i), left + 20, left + 110, labelBaseline(w, i, size), JustifyLeft);
  }
  paintEntryScreen(w, g,
                   {.texts = {"Taxable income (if $45,000, enter 45000):", "Filing status:"},
                    .left = 20,
                    .firstBaseline = w.gY(w.gLast(1)) + 35},
                   taxesBoxAreaBottom(w, size) + 30);
}

void paintResults(const MainWindow& w, DrawContext& g) {
  const TaxResult& r = w.calculator.get<TaxState>().result;
  drawTextBlock(w, g, 2);
  drawResultRows(w, g,
                  {{"Filing status:", filingStatusText(r.entries.status)},
                   {"Taxable income:", dollars(r.entries.income)},
                   {"Taxes:", dollars(r.tax), true},
                   {"Average tax rate:", formatNumber(r.averagePercent, 2) + "%", true},
                   {"Marginal tax rate:", formatNumber(100 * r.marginalRate, 2) + "%", true}},
                  w.gY(w.gLast(2)) + 50, 30);
}

}  // namespace

void placeTaxesWarningLine(MainWindow& w) { w.gMaxY = taxesBoxAreaBottom(w, kScreenTextSize); }

void paintTaxes(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults); }
