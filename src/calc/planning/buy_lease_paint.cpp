/*
 * Paints the Buy or Lease a Car? screens: paintBuyLease passes an entry painter and a results
 * painter to paintScreens. The entry painter labels the six boxes in box order. The results
 * painter reads the last accepted LeaseAnalysis from the calculator's BuyLeaseState and lists the
 * typed entries below the results screen's text, ending with the implicit annual rate.
 */
#include <string>
#include <vector>

#include "calc/planning/buy_lease_results.h"
#include "calc/planning/buy_lease_screens.h"
#include "calc/planning/planning_shared_screens.h"
#include "input/entry_screen.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/result_lines.h"
#include "render/text_draw.h"
#include "window/main_window.h"

namespace {

// A whole count with all its digits, or, beyond the digits a double holds,
// in the exponent form of the other large figures.
std::string count(double n) { return n < 1e15 ? numberText(n) : formatNumber(n, 0); }

// The six labels follow box order 1 to 6, the same order as kPriceBox through kResidualBox in
// buy_lease_results.cpp.
void paintEntry(const MainWindow& w, DrawContext& g) {
  paintBoxColumnEntry(w, g,
                      {"Price of car, if purchased with cash (e.g., 25000):",
                       "Immediate payment, if lease (e.g., $1000):",
                       "Number of periodic lease payments per year (1 if annual, 12 if monthly):",
                       "Total number of periodic lease payments (e.g., 36):",
                       "Size of periodic lease payments (e.g., 500):", "Final residual payment (e.g., 12500):"});
}

void paintResults(const MainWindow& w, DrawContext& g) {
  const LeaseAnalysis& lease = w.calculator.get<BuyLeaseState>().lease;
  const LeaseEntries& e = lease.entries;
  drawTextBlock(w, g, kPlanningResultsScreen);
  // No space is added before "payments:" because periodWord carries its own trailing space (e.g.
  // "monthly "). The rate row adds only the percent sign, since annualRate is already a
  // percentage.
  const std::vector<ResultRow> rows = {
      {"Price of car:", dollars(e.price)},
      {"Immediate lease payment:", dollars(e.immediate)},
      {"Number of lease payments per year:", count(e.perYear)},
      {"Total number of " + lease.periodWord + "payments:", count(e.count)},
      {"Periodic lease payments:", dollars(e.payment)},
      {"Final residual payment:", dollars(e.residual)},
      {"Implicit interest rate on lease:", formatNumber(lease.annualRate, 2) + "%", true},
  };
  drawResultRows(w, g, rows, w.gY(w.gLast(kPlanningResultsScreen)) + 30);
}

}  // namespace

void paintBuyLease(const MainWindow& w, DrawContext& g) { paintScreens(w, g, paintEntry, paintResults); }
