#include <string>
#include <vector>

#include "calc/planning/buy_lease_results.h"
#include "calc/planning/buy_lease_screens.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "window/main_window.h"

namespace {

// The prompts' left edge.
constexpr Int64 kPromptLeft = 20;

void paintEntry(const MainWindow& w, DrawContext& g) {
  paintEntryScreen(w, g,
                   {.texts = {"Price of car, if purchased with cash (e.g., 25000):",
                              "Immediate payment, if lease (e.g., $1000):",
                              "Number of periodic lease payments per year (1 if annual, 12 if monthly):",
                              "Total number of periodic lease payments (e.g., 36):",
                              "Size of periodic lease payments (e.g., 500):", "Final residual payment (e.g., 12500):"},
                    .left = kPromptLeft,
                    .firstBaseline = w.gY(w.gLast(1)) + 35},
                   w.gMaxY + 30);
}

// Amounts are written "$" and then the number, a minus sign included.
std::string money(double amount) { return "$" + formatNumber(amount, 2); }

// A whole count with all its digits, or, beyond the digits a double holds,
// in the exponent form of the other large figures.
std::string count(double n) { return n < 1e15 ? numberText(n) : formatNumber(n, 0); }

void paintResults(const MainWindow& w, DrawContext& g) {
  const LeaseAnalysis& lease = w.calculator.get<BuyLeaseState>().lease;
  drawTextBlock(w, g, kBuyLeaseResults);
  const std::vector<ResultRow> rows = {
      {"Price of car:", money(lease.price)},
      {"Immediate lease payment:", money(lease.immediate)},
      {"Number of lease payments per year:", count(lease.perYear)},
      {"Total number of " + lease.periodWord + "payments:", count(lease.count)},
      {"Periodic lease payments:", money(lease.payment)},
      {"Final residual payment:", money(lease.residual)},
      {"Implicit interest rate on lease:", formatNumber(lease.annualRate, 2) + "%", true},
  };
  drawResultRows(w, g, rows, w.gY(w.gLast(kBuyLeaseResults)) + 30);
}

}  // namespace

void paintBuyLease(const MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    paintEntry(w, g);
  } else if (w.gWindow == kBuyLeaseResults) {
    paintResults(w, g);
  }
}
