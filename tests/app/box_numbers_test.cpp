// Every calculator's input boxes: what each declares it takes, and that the
// warning of a text it refuses says what that box really takes, with the
// values on either side of each end of its range.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "flow/okay_button.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "support/test_program.h"

namespace {

// The boxes of one calculator's screen, box i taking what the i-th letter
// says: S numbers of either sign, N none below 0, W whole counts.
struct Screen {
  const char* item;
  std::function<void(TestProgram&)> reach;  // from its entry screen to the boxes; unset: there
  Int64 fieldLength;
  std::string kinds;
};

// What a box of one kind and field length takes: texts it takes, texts it
// refuses with their warning, and the warning of a text that is no number.
// Worked by hand: a field of L characters writes a negative number in L - 1
// of them after its minus sign (down to -(10^(L-1) - 1), and no nearer 0
// than 10^-(L-2)), any other in L (up to 10^L - 1, from 10^-(L-1)).
struct Rule {
  Int64 fieldLength;
  char kind;
  std::vector<const char*> taken;
  std::vector<std::pair<const char*, std::string>> refused;
};

const std::string kOneNumber = "This box takes one number, such as 20.75.";
const std::string kOneWhole = "This box takes one whole number, such as 12.";

std::string digits(int n) { return "This box takes at most " + std::to_string(n) + " digits."; }

const std::vector<Rule>& rules() {
  static const std::vector<Rule> all = [] {
    const std::string s5 = "This box takes numbers from -9,999 to 99,999.";
    const std::string s7 = "This box takes numbers from -999,999 to 9,999,999.";
    const std::string s8 = "This box takes numbers from -9,999,999 to 99,999,999.";
    const std::string s10 = "This box takes numbers from -999,999,999 to 9,999,999,999.";
    const std::string n7 = "This box takes numbers from 0.000001 to 9,999,999.";
    const std::string n8 = "This box takes numbers from 0.0000001 to 99,999,999.";
    const std::string n10 = "This box takes numbers from 0.000000001 to 9,999,999,999.";
    const std::string n12 = "This box takes numbers from 0.00000000001 to 999,999,999,999.";
    const std::string w8 = "This box takes whole numbers up to 99,999,999.";
    const std::string w10 = "This box takes whole numbers up to 9,999,999,999.";
    return std::vector<Rule>{
        {5, 'S', {"-9999", "-9,999", "-.001", "-0.5", "0", ".0001", "99999"},
         {{"-1e4", s5}, {"-10000", s5}, {"1e5", s5}, {"-1e-4", digits(5)}, {"1e-5", digits(5)},
          {"-99.99", digits(5)}, {"abc", kOneNumber}}},
        {7, 'S', {"-999999", "-.00001", ".000001", "9999999"},
         {{"-1e6", s7}, {"1e7", s7}, {"-1e-6", digits(7)}, {"1e-7", digits(7)}, {"abc", kOneNumber}}},
        {7, 'N', {"9999999", ".000001", "-999999"},
         {{"1e7", n7}, {"1e-7", n7}, {"-1e6", n7}, {"abc", kOneNumber}}},
        {8, 'S', {"-9999999", "-.000001", ".0000001", "99999999", "-9.9e6"},
         {{"-1e7", s8}, {"-9.9e7", s8}, {"1e8", s8}, {"-1e-7", digits(8)}, {"1e-8", digits(8)}, {"abc", kOneNumber}}},
        {8, 'N', {"99999999", ".0000001", "-9999999"},
         {{"1e8", n8}, {"1e-8", n8}, {"-1e7", n8}, {"abc", kOneNumber}}},
        {8, 'W', {"99999999", "12", "-9999999"},
         {{"1e8", w8}, {"1e9", w8}, {"1e-8", w8}, {"-1e7", w8}, {"abc", kOneWhole}, {"1 000", kOneWhole}}},
        {10, 'S', {"-999999999", "-.00000001", ".000000001", "9999999999"},
         {{"-1e9", s10}, {"1e10", s10}, {"-1e-9", digits(10)}, {"1e-10", digits(10)}, {"abc", kOneNumber}}},
        {10, 'N', {"9999999999", ".000000001", "-999999999"},
         {{"1e10", n10}, {"1e-10", n10}, {"-1e9", n10}, {"abc", kOneNumber}}},
        {10, 'W', {"9999999999", "-999999999"},
         {{"1e10", w10}, {"1e-10", w10}, {"-1e9", w10}, {"abc", kOneWhole}}},
        {12, 'N', {"999999999999", ".00000000001", "-99999999999"},
         {{"1e12", n12}, {"1e-12", n12}, {"-1e11", n12}, {"abc", kOneNumber}}},
    };
  }();
  return all;
}

const Rule* ruleFor(Int64 fieldLength, char kind) {
  for (const Rule& r : rules()) {
    if (r.fieldLength == fieldLength && r.kind == kind) return &r;
  }
  return nullptr;
}

void toStageGrid(TestProgram& p) {
  choiceButtonClicked(p.w, 4);  // five stages: every box of the grid
  OkayButton_Action(p.w);
}

void toAssetGrid(TestProgram& p) {
  p.w.controls.editBox.userEdit("3");  // three assets and the safe one
  OkayButton_Action(p.w);
}

// By box: the checks of each calculator's computation.
const std::vector<Screen> kScreens = {
    {"Accumulating", {}, 10, "WNSSN"},  // horizon, saving, growth, return, wealth
    {"Spending", {}, 10, "WNSSN"},      // horizon, wealth, return, growth, spending
    {"TaxRates", {}, 12, "N"},
    {"College", {}, 8, "NSNSS"},          // cost, growth, years, saved, return
    {"Retirement", {}, 8, "SNNSSSWWWS"},  // wealth .. three rates, three ages, return
    {"BuyLease", {}, 8, "NSWWSS"},        // price, immediate, a year, count, payment, residual
    {"LoanShop", {}, 8, "NSNNSS"},        // amount, rate, years, a year (its whole part), fees, penalty
    {"FutureValue", {}, 5, std::string(22, 'S')},  // ten dates, ten amounts, rate, date
    {"IRR", {}, 10, std::string(41, 'S')},         // twenty dates and amounts, price
    {"Annuities", {}, 8, "SSWWS"},                 // payment, growth, a year, count, rate
    {"AmortizedLoans", {}, 10, "NSWWN"},           // amount, rate, a year, count, payment
    {"Bonds", {}, 8, "WWSSSN"},                    // a year, count, coupon, face, yield, price
    {"TermStructure", {}, 8, "NSNS"},              // maturity and rate of each
    {"Stocks", {}, 8, "WNSSN"},                    // a year, dividend, growth, return, price
    {"StocksMulti", toStageGrid, 8, "NNSNSNSNSSSN"},  // dividend, lengths and growths, final, return, price
    {"StockPE", {}, 8, "NNSSNN"},                  // horizon, yield, growths, ratios
    {"Options", {}, 8, "NNNSNN"},                  // stock, strike, days, rate, deviation, call
    {"MeanVariance", toAssetGrid, 7, "SSSNNNSSSS"},  // means, deviations, correlations, safe return
};

TEST(BoxNumbers, EachBoxsWarningSaysWhatThatBoxTakes) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.item);
    TestProgram p;
    p.app.choose(screen.item);
    if (screen.reach) screen.reach(p);
    MainWindow& w = p.w;
    ASSERT_EQ(boxCount(w), static_cast<Int64>(screen.kinds.size()));
    ASSERT_EQ(w.controls.editBox.limitText, screen.fieldLength);
    for (Int64 n = 1; n <= boxCount(w); ++n) {
      SCOPED_TRACE("box " + std::to_string(n));
      const Rule* rule = ruleFor(screen.fieldLength, screen.kinds[static_cast<std::size_t>(n - 1)]);
      ASSERT_NE(rule, nullptr);
      for (const char* text : rule->taken) {
        putFieldOnBox(w, n);
        w.controls.editBox.userEdit(text);
        EXPECT_TRUE(getValue(w)) << text << ": " << w.gWarning;
      }
      for (const auto& [text, warning] : rule->refused) {
        putFieldOnBox(w, n);
        w.controls.editBox.userEdit(text);
        EXPECT_FALSE(getValue(w)) << text;
        EXPECT_EQ(w.gWarning, warning) << text;
      }
    }
  }
}

}  // namespace
