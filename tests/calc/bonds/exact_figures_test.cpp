// Bonds and Term Structure driven from the menu at entries from the far ends
// of what the boxes accept: counts up to 99,999,999, 1,300 years of coupons,
// rates near -100% and in the thousands of percent, amounts up to 10^300.
// Every figure checked is the text of its exact value, rounded by the
// program's rule; where the exact value lies within 1e-15 (relative) of a
// rounding boundary, both neighbours are listed and either passes.
// Reference values: tests/oracles/bonds.py, tests/oracles/forward_rate.py

#include <algorithm>
#include <string>
#include <vector>

#include "bond_screen_fixture.h"
#include "flow/table_scroll.h"

namespace {

using Texts = std::vector<std::string>;

class BondFigures : public BondScreens {};

bool oneOf(const std::string& shown, const Texts& allowed) {
  return std::find(allowed.begin(), allowed.end(), shown) != allowed.end();
}

// Typed m, n, C, F and yield: the price and the duration shown.
struct PriceCase {
  const char *m, *n, *c, *f, *yield;
  Texts price, duration;
};

TEST_F(BondFigures, SolvedPricesAndDurationsAreTheirExactValues) {
  const PriceCase cases[] = {
      {"52", "15600", "0", "26.17646", "-7.87314", {"$482,467,440,966.95"}, {"300.00 years"}},
      {"52", "99747536", "0", "41.24187", "-0.00124", {"$881,955,758,065.82"}, {"1,918,221.85 years"}},
      {"12", "95837967", "0", "191495.5", "-0.00019", {"$745,235,091,743.36"}, {"7,986,497.25 years"}},
      {"1", "15600", "-2.12627", "173027.6", "-0.09103", {"$252,521,517,603.51"}, {"15,615.02 years"}},
      {"12", "10403", "0", "9181548", "-1.32899", {"$931,746,607,978.98"}, {"866.92 years"}},
      {"2", "99999999", "0", "33090886", "-2.1e-5", {"$1.20171270e+12"}, {"49,999,999.50 years"}},
      {"99999999", "99999999", "99999999", "99999999", "2.43", {"$9.87947810e+15"}, {"0.50 years"}},
      {"1", "3", "1", "1", "-99.9999", {"$2.00000100e+18"}, {"3.00 years"}},
      {"12", "15600", "1300", "0", "1", {"$1,559,996.45"}, {"100.08 years"}},
      {"99999999", "99999999", "1", "0", "3652.63", {"$2,737,753.32"}, {"0.03 years"}},
      {"1", "99", "10", "100", "-50", {"$7.60590360e+31"}, {"98.83 years"}},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(std::string(c.m) + " " + c.n + " " + c.c + " " + c.f + " " + c.yield);
    p.app.choose("Bonds");
    priceBond(c.m, c.n, c.c, c.f, c.yield);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    const RecordingContext& g = paint();
    const std::string price = shownLine(g, "Price of bond:").value;
    const std::string duration = shownLine(g, "Duration of this bond:").value;
    EXPECT_TRUE(oneOf(price, c.price)) << price;
    EXPECT_TRUE(oneOf(duration, c.duration)) << duration;
  }
}

constexpr bool kPriceSolved = true;
constexpr bool kYieldSolved = false;

// A bond with its price solved from the typed yield, or its yield from the
// typed price; its table at the typed rate; the cells of row t.
struct RowCase {
  bool priceSolved;
  const char *m, *n, *c, *f, *yieldOrPrice, *rate;
  Int64 t;
  Texts futureValue, bondPrice, total, realized;
};

// The cells after the coupon number of the row that shows coupon t.
Texts cellsOfCoupon(const RecordingContext& g, Int64 t) {
  const std::string number = std::to_string(t);
  for (const DrawOp& op : g.ops) {
    if (op.kind != DrawOp::Text || op.text != number) continue;
    Texts cells;
    for (const DrawOp& cell : g.ops) {
      if (cell.kind == DrawOp::Text && cell.y1 == op.y1 && cell.x1 > op.x1) cells.push_back(cell.text);
    }
    if (cells.size() == 4) return cells;
  }
  return {};
}

TEST_F(BondFigures, ReinvestmentRowsAreTheirExactValues) {
  const RowCase cases[] = {
      {kPriceSolved, "1", "4", "697.68", "8.16", "-99.9717", "-99.99", 2, {"697.75"}, {"70,590,976,800.00"}, {"70,590,977,497.75"}, {"-99.92"}},
      {kPriceSolved, "1", "75", "1153.3", "400", "141.0333", "-99.99", 73, {"1,153.42"}, {"155,341,533,000.00"}, {"155,341,534,153.42"}, {"29.84"}},
      {kYieldSolved, "1", "108", "103.09", "-0.28", "14.1469", "-15.8854", 6, {"419.06"}, {"30,022,482,095.46"}, {"30,022,482,514.52"}, {"3,484.79"}},
      {kPriceSolved, "13", "387", "0.43", "80886", "96.73198", "3652.63", 21, {"241,851,782,195.93"}, {"0.15"}, {"241,851,782,196.09"}, {"2,866.15"}},
      // $1,300 a month reinvested at 1% for 1,300 years.
      {kPriceSolved, "12", "15600", "1300", "0", "1", "1", 15600, {"686,437,109,308.70"}, {"0.00"}, {"686,437,109,308.70"}, {"1.00"}},
      // Bought at its payments' sum, reinvested at 0.54% over 99,999,999 coupons
      // a year: -0.134999999986% on the second coupon.
      {kYieldSolved, "99999999", "4", "1904.45", "0", "7617.8", "0.535659", 2, {"3,808.90"}, {"3,808.90"}, {"7,617.80"}, {"-0.13"}},
      {kYieldSolved, "2", "20", "5", "100", "77.70", "8.25", 1, {"5.00"}, {"111.37"}, {"116.37"}, {"99.54"}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(std::string(c.m) + " " + c.n + " " + c.c + " " + c.f + " " + c.yieldOrPrice + " at " + c.rate +
                 ", row " + std::to_string(c.t));
    p.app.choose("Bonds");
    if (c.priceSolved) {
      priceBond(c.m, c.n, c.c, c.f, c.yieldOrPrice);
    } else {
      yieldBond(c.m, c.n, c.c, c.f, c.yieldOrPrice);
    }
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    type(c.rate);
    press();
    ASSERT_EQ(w().gWindow, TableScreen) << w().gWarning;
    ScrollBar& bar = w().controls.resultsScrollBar;
    if (bar.visible) {
      bar.value = std::min(c.t, bar.maximum);
      ResultsScrollBar_ValueChanged(w());
    }
    const Texts cells = cellsOfCoupon(paint(), c.t);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_TRUE(oneOf(cells[0], c.futureValue)) << cells[0];
    EXPECT_TRUE(oneOf(cells[1], c.bondPrice)) << cells[1];
    EXPECT_TRUE(oneOf(cells[2], c.total)) << cells[2];
    EXPECT_TRUE(oneOf(cells[3], c.realized)) << cells[3];
  }
}

class TermStructureFigures : public CalculatorScreens {
 protected:
  TermStructureFigures() : CalculatorScreens("TermStructure") {}
};

// Typed T1, r1, T2, r2: the forward rate shown.
struct ForwardCase {
  const char *t1, *r1, *t2, *r2;
  Texts rate;
};

TEST_F(TermStructureFigures, ForwardRatesAreTheirExactValues) {
  const ForwardCase cases[] = {
      {"158328.7", "70.43274", "158328.5", "70.42267", {"3.51472754e+22%"}},
      {"37.13", "1.548479", "37.13001", "1.554506", {"5.12139674e+97%"}},
      {"565.1114", "54.24244", "565.11", "54.15776", {"2.86407890e+98%"}},
      {"56.03", "-21.5216", "56.03002", "-21.521", {"157,293,855,461.63%"}},
      {"5.890943", "-11.3878", "5.890925", "-11.3915", {"76,274,883.94%"}},
      {"72671.36", "44.11187", "72671.19", "44.10611", {"3,794,282,943.67%"}},
      {"6682.700", "122.1985", "6682.697", "122.1963", {"841,906,509,092.98%"}},
      {"1.770530", "174.1597", "1.770529", "174.1574", {"774,106,811.00%"}},
      {"332.0091", "-63.4929", "332.0092", "-63.4928", {"324,993.38%"}},
      {"4927.961", "-60.3305", "4927.962", "-60.3304", {"9,851,192.88%"}},
      {"1", "-99.9999", "2", "-99.999", {"-99.99%"}},
      {"0.000001", "99999999", "0.000002", "99999999", {"99,999,999.00%"}},
      {"1300", "2.43", "1299.99", "2.43", {"2.43%"}},
      {"99999999", "3652.63", "99999998", "3652.64", {"-100.00%"}},
  };
  for (const ForwardCase& c : cases) {
    SCOPED_TRACE(std::string(c.t1) + " " + c.r1 + " " + c.t2 + " " + c.r2);
    p.app.choose("TermStructure");
    fill({{1, c.t1}, {2, c.r1}, {3, c.t2}, {4, c.r2}});
    press();
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    const RecordingContext& g = paint();
    std::string rate;
    for (const DrawOp& op : g.ops) {
      if (op.kind == DrawOp::Text && op.text.rfind("Implied forward rate on a ", 0) == 0) {
        rate = shownLine(g, op.text).value;
      }
    }
    EXPECT_TRUE(oneOf(rate, c.rate)) << rate;
  }
}

}  // namespace
