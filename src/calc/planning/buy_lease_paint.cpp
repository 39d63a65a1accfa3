#include <string>
#include <vector>

#include "calc/planning/buy_lease_screens.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "window/main_window.h"

namespace {

void paintEntry(MainWindow& w, DrawContext& g) {
  paintEntryScreen(w, g,
                   {.texts = {"Price of car, if purchased with cash (e.g., 25000):",
                              "Immediate payment, if lease (e.g., $1000):",
                              "Number of periodic lease payments per year (1 if annual, 12 if monthly):",
                              "Total number of periodic lease payments (e.g., 36):",
                              "Size of periodic lease payments (e.g., 500):", "Final residual payment (e.g., 12500):"},
                    .left = w.gXpixel,
                    .firstBaseline = w.gY(w.gLast(1)) + 35},
                   w.gMaxY + 30);
}

// Amounts are written "$" and then the number, a minus sign included.
std::string money(double amount) { return "$" + formatNumber(amount, 2); }

void paintResults(MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, kBuyLeaseResults);
  const std::vector<ResultRow> rows = {
      {"Price of car:", money(w.gPV)},
      {"Immediate lease payment:", money(w.gWealth)},
      {"Number of lease payments per year:", numberText(w.gK)},
      {"Total number of " + w.gName1 + "payments:", numberText(w.graphModule.gN)},
      {"Periodic lease payments:", money(w.gX)},
      {"Final residual payment:", money(w.gFV)},
      {"Implicit interest rate on lease:", formatNumber(w.gR, 2) + "%", true},
  };
  drawResultRows(w, g, rows, w.gY(w.gLast(kBuyLeaseResults)) + 30);
}

}  // namespace

void paintBuyLease(MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintEntry(w, g);
  } else if (w.gWindow == kBuyLeaseResults) {
    paintResults(w, g);
  }
}
