/*
 * Paints the Bonds table screen and its help text. Both read the BondsState kept from the last
 * accepted press: the bond's terms and price, and the reinvestment rate. Each visible row is built
 * from horizonRow and turned into five cells of text. The help text quotes the bond's price as a
 * dollar amount.
 */
#include <optional>
#include <string>
#include <vector>

#include "calc/bonds/bond_results.h"
#include "calc/bonds/bond_screens.h"
#include "calc/bonds/reinvestment.h"
#include "flow/table_scroll.h"
#include "render/number_format.h"
#include "render/table_columns.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// Five columns, each with two heading lines and its own horizontal ranges. Only the coupon-number
// column sets a justification, centred.
const std::vector<TableColumn> kColumns = {
    {0, 59, "coupon", "number", 0, 59, JustifyCentre},
    {90, 179, "future value", "of coupons ($)", 60, 169},
    {210, 279, "bond", "price ($)", 170, 279},
    {310, 399, "total", "future value ($)", 280, 389},
    {420, 509, "realized rate", "of return (%)", 390, 499},
};

// A cell without a real value shows "-".
std::string cellText(const std::optional<double>& v) { return v ? formatNumber(*v, 2) : "-"; }

}  // namespace

void paintHorizonTable(const MainWindow& w, DrawContext& g) {
  const BondsState& s = w.calculator.get<BondsState>();
  // Every row is computed on its own, so only the rows shown are computed.
  paintPagedTable(w, g, 5, centredTableLeft(w.width()), kColumns, s.bond.terms.coupons, [&s](Int64 t) {
    // horizonRow clamps t into 1..n. A value it leaves empty (no real realized rate, or too large
    // to hold) shows as "-". Every other cell has two decimals.
    const HorizonRow row = horizonRow(s.bond.terms, s.bond.price, s.reinvestPercent, t);
    // The coupon number goes through the Int64 overload, so it prints as a whole number such as
    // "20".
    return std::vector<std::string>{numberText(t), cellText(row.futureValue), cellText(row.bondPrice),
                                    cellText(row.total), cellText(row.realizedRate)};
  });
}

std::optional<std::vector<std::string>> bondsHelpText(const MainWindow& w, Int64 key) {
  // Only the table screen gets a generated text. Every other key yields nullopt.
  if (key != TableScreen) return std::nullopt;
  const double price = w.calculator.get<BondsState>().bond.price;
  // The last line inserts the kept price through dollarText, so a price of 986.75 reads
  // "$986.75*(1 + R)^t = column 4".
  return std::vector<std::string>{
      "The first column of the table numbers the coupons.  The second column gives the cumulative value of",
      "the coupons, including the interest they earn once they are reinvested.  The third column gives the",
      "market value of the bond at the interest rate you chose, which falls to the bond's maturity value",
      "as the coupons are paid.",
      "\rThe fourth column is the total of columns 2 and 3, the total future value of your investment.",
      "The fifth column gives the implicit rate of return R, found by comparing, after t years, the",
      "total future value to the initial price: " + dollarText(price) + "*(1 + R)^t = column 4"};
}
