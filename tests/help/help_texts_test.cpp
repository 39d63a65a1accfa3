/*
 * Checks the text the Help screen shows over each calculator screen. showHelpOver picks a
 * calculator, forces its screen and any shown results, sets gCheck and chooses Help; helpFragments
 * then gives the fragments, where a leading "\r" opens a paragraph. A case table drives the
 * fragment counts, opening words and paragraph marks, and it is reused for the sensitivity-advice
 * and invalid-entry tests. Other tests walk the calculator registry, check screens without text
 * and check the painted layout. The fixture tests enter real data to reach texts that are built
 * from the calculator's state.
 */
#include "help/help_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "calc/bonds/bond_screen_fixture.h"
#include "calc/cashflow/future_value_results.h"
#include "calc/cashflow/future_value_screens.h"
#include "calc/equity/multistage_screen_fixture.h"
#include "calc/equity/stock_pe_results.h"
#include "calc/equity/stock_pe_screens.h"
#include "support/screen_fixture.h"
#include "support/test_program.h"
#include "window/screen_table.h"

namespace {

// Kept without the trailing blank that every painted line carries, so painted lines are compared
// with kInvalidEntry + " ".
const std::string kInvalidEntry = "You need to change the invalid entry.  Otherwise, the calculations are meaningless.";

// The screen under the Help screen: a calculator, its screen and what Help
// reads of its state (a type of 2: for Stocks (Price/Earnings), its result
// rows are shown; for Present/Future Value, values at the date x).
struct Under {
  Int64 code;
  Int64 screen;
  // Only 2 changes anything in showHelpOver; types 0, 1 and 3 leave the state untouched, so the
  // cases expect them to give the same text.
  Int64 type = 1;
  // Becomes valuationYears of the shown future value. In the cases only 0 and -0.0 give the
  // 4-fragment text; 10.5, -5, 1e-300 and NaN all give 5.
  double x = 0;
};

// Shows Help over a calculator's screen as the Help command does.
void showHelpOver(TestProgram& p, const Under& u, Int64 check = -1) {
  // Choosing the calculator comes first; gWindow and the shown results are set after it, so the
  // screen is forced without any entries being made.
  p.app.choose(findCalculator(u.code)->itemName);
  p.w.gWindow = u.screen;
  // Only whether a result is shown varies here; the default-built value's contents are never
  // looked at by these tests.
  if (u.code == kStocksPECode && u.type == 2) p.w.calculator.get<StocksPEState>().shown = PriceEarningsReturn{};
  if (u.code == kFutureValueCode && u.type == 2) {
    p.w.calculator.get<FutureValueState>().shown = CashFlowValue{.valuationYears = u.x};
  }
  // Set after the calculator is chosen and just before Help: -1 means no rejected entry, and 0 or
  // more makes Help add the invalid-entry line.
  p.w.gCheck = check;
  p.app.choose("WindowHelp");
  // A failed ASSERT inside a void helper only returns from the helper, so the calling test keeps
  // running on whatever screen is showing.
  ASSERT_EQ(p.w.gProgram, 2);
}

std::vector<std::string> helpOver(const Under& u) {
  // A fresh program for each call, so no case inherits screens or state from another.
  TestProgram p;
  showHelpOver(p, u);
  return helpFragments(p.w);
}

// rfind from position 0 can only match at the start, e.g. startsWith("\rIn the", "\r") is true and
// startsWith("a\r", "\r") is false.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The words of a text in order, whatever the blanks and paragraph marks
// between them.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  // Blanks and "\r" both end a word, and runs of them produce no empty words: "a  \rb " gives
  // {"a", "b"}.
  for (char c : text) {
    if (c == ' ' || c == '\r') {
      if (!word.empty()) out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  // The last word has no separator after it, so it is pushed here.
  if (!word.empty()) out.push_back(word);
  return out;
}

std::string joined(const std::vector<std::string>& fragments) {
  std::string all;
  // Every fragment, the last included, is followed by one blank: {"a", "b"} gives "a b ". The
  // extra blanks vanish wherever the result goes through words().
  for (const std::string& f : fragments) all += f + " ";
  return all;
}

// Used as a date x to show that NaN is treated like any nonzero date.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One expected Help text: how many fragments it has, a prefix of its first fragment, and its
// paragraph marks.
struct Case {
  Under under;
  std::size_t fragments;
  const char* firstWords;
  std::vector<std::size_t> paragraphs;  // the fragments, from 1, that begin a paragraph
  bool planningResults = false;         // reached only after accepted entries
};

const std::vector<Case>& everyCase() {
  // Built once on first use; the returned reference stays valid for every test that loops over it.
  static const std::vector<Case> cases = {
      {{3, 1}, 3, "Select one of these variables by clicking", {}},
      {{3, 2}, 4, "Here (in blue) is the value of the variable you selected", {}, true},
      {{4, 1}, 3, "Select one of these variables by clicking", {}},
      {{4, 2}, 4, "Here (in blue) is the value of the variable you selected", {}, true},
      {{5, 1}, 2, "The program will determine your federal taxes", {}},
      {{5, 2}, 3, "Here (in blue) are your tax, your average tax rate", {}, true},
      {{6, 1}, 2, "The program will determine a monthly saving plan", {}},
      {{6, 2}, 5, "Here (in blue) are the estimated future cost of college", {}, true},
      {{7, 1}, 3, "The program will project the value of your wealth", {}},
      {{7, 2}, 5, "Here are the projections of your annual income", {}, true},
      {{7, 3}, 5, "Here is a graph of the projected annual income", {}, true},
      {{8, 1}, 3, "The program will calculate the interest rate that is implicit in a car lease", {}},
      {{8, 2}, 5, "Here (in blue) is the interest rate implicit in the lease", {}, true},
      {{10, 1}, 3, "The program will calculate the implicit interest rate on a loan", {}},
      {{10, 2}, 5, "The table shows the implicit interest rate on the loan", {}, true},
      // Present/Future Value by whether values are shown, then by their date.
      {{11, 1, 1}, 7, "In the top row of boxes", {5}},
      {{11, 1, 0}, 7, "In the top row of boxes", {5}},
      {{11, 1, 3, 0}, 7, "In the top row of boxes", {5}},
      {{11, 1, 2, 0}, 4, "Here (in blue) is the present value of the cash flow", {}},
      {{11, 1, 2, -0.0}, 4, "Here (in blue) is the present value of the cash flow", {}},
      {{11, 1, 2, 10.5}, 5, "Shown at the bottom of the window are the present value", {}},
      {{11, 1, 2, -5}, 5, "Shown at the bottom of the window are the present value", {}},
      {{11, 1, 2, 1e-300}, 5, "Shown at the bottom of the window are the present value", {}},
      {{11, 1, 2, kNaN}, 5, "Shown at the bottom of the window are the present value", {}},
      {{11, 2, 2, 0}, 4, "Here (in blue) is the present value of the cash flow", {}},  // gWindow is not read
      {{12, 1}, 5, "In the first row of each set of boxes", {5}},
      {{12, 2}, 6, "The blue line in the graph shows the present value", {}},
      {{13, 1}, 4, "The program will calculate the present value and future value of an annuity", {}},
      {{13, 2}, 10, "Here (in blue) are the present value and future value of your annuity", {5, 7}},
      {{13, 5}, 3, "The first column of the table gives the number of each payment", {}},
      {{14, 1}, 3, "Select one of these variables by clicking", {}},
      {{14, 2}, 10, "Here (in blue) is the value of the variable you selected", {5, 7}},
      {{14, 5}, 4, "The first column of the table gives the payment number", {}},
      {{15, 1}, 3, "Select the variable to be calculated, the bond's price or its yield", {}},
      {{15, 2}, 7, "Here (in blue) is the value of the variable you selected, the bond's price", {6}},
      {{15, 5}, 7, "The first column of the table numbers the coupons", {5}},
      {{16, 1}, 9, "The program will calculate the implicit future value of an interest rate", {5, 9}},
      {{16, 2}, 4, "Here is the implicit future interest rate", {}},
      {{17, 1}, 5, "To use the constant-dividend-growth model", {}},
      {{17, 2}, 4, "Here (in blue) is the value of the variable you chose", {}},
      {{18, 1}, 4, "The multi-stage dividend-discount model allows up to 5 stages", {}},
      {{18, 2}, 5, "To implement the model, you need to specify these numerical values", {}},
      {{18, 3}, 4, "Here (in blue) is the value of the variable you chose", {}},
      // Stocks (Price/Earnings) by whether its result rows are shown.
      {{19, 1, 1}, 2, "This program will calculate the implicit rate of return on a stock", {}},
      {{19, 1, 0}, 2, "This program will calculate the implicit rate of return on a stock", {}},
      {{19, 1, 2}, 7, "Shown in blue are the price of the stock at the end of your planning horizon", {}},
      {{20, 1}, 3, "This exercise tests your skill at spotting useful patterns", {}},
      {{20, 2}, 4, "The two charts show the prices of two stocks over 100 days", {}},
      {{20, 3}, 4, "The stock prices in this exercise were not real", {}},
      {{21, 1}, 4, "Enter the number of risky assets", {}},
      {{21, 2}, 2, "After you enter the data needed for mean-variance analysis", {}},
      {{21, 3}, 6, "The table gives the means and standard deviations of efficient portfolios", {}},
      {{21, 4}, 2, "Here is a graph of the Markowitz frontier of efficient portfolios", {}},
      {{22, 1}, 3, "Select the variable to be calculated, the standard deviation", {}},
      {{22, 2}, 4, "Shown in blue are your answer and the value of a put option", {}},
  };
  return cases;
}

std::string describe(const Under& u) {
  // std::to_string prints a double with six decimals, so x 10.5 shows as "10.500000" in the trace.
  return std::to_string(u.code) + "/" + std::to_string(u.screen) + " type " + std::to_string(u.type) + " x " +
         std::to_string(u.x);
}

}  // namespace

TEST(HelpTexts, EveryScreenHasItsTextWithItsParagraphs) {
  for (const Case& c : everyCase()) {
    SCOPED_TRACE(describe(c.under));
    const std::vector<std::string> f = helpOver(c.under);
    // This ASSERT ends the whole test, so the cases after a count mismatch are not checked.
    ASSERT_EQ(f.size(), c.fragments);
    EXPECT_TRUE(startsWith(f[0], c.firstWords)) << f[0];
    for (std::size_t i = 0; i < f.size(); ++i) {
      // Paragraph numbers count from 1, hence i + 1. No case lists 1, so no first fragment is
      // expected to open with "\r".
      const bool mark = std::find(c.paragraphs.begin(), c.paragraphs.end(), i + 1) != c.paragraphs.end();
      EXPECT_EQ(startsWith(f[i], "\r"), mark) << "fragment " << i + 1;
    }
  }
}

// Every screen a calculator's registration gives a help text shows that
// text under Help, and after a rejected entry the invalid-entry line below
// it: the calculators come from the registry, so a new one is checked here
// without a line of its own. (Texts built from the state by a helpText hook,
// and the screens keyed by a helpScreen hook, are checked above.)
TEST(HelpTexts, EveryRegisteredScreenShowsItsRegisteredText) {
  Int64 screens = 0;
  for (Int64 code : registeredCodes()) {
    const CalculatorEntry* calc = findCalculator(code);
    // Calculators with a helpScreen hook are skipped here; their screens are in the case table.
    if (calc->helpScreen) continue;
    for (const ScreenHelp& h : calc->help) {
      SCOPED_TRACE(describe({code, h.screen}));
      TestProgram p;
      showHelpOver(p, {code, h.screen});
      const std::vector<std::string> shown = helpFragments(p.w);
      EXPECT_FALSE(shown.empty());
      // The text is compared exactly only when no helpText hook exists or the hook yields nothing
      // for this screen; otherwise the text comes from state and only non-emptiness is checked.
      if (!calc->helpText || !calc->helpText(p.w, h.screen)) {
        EXPECT_EQ(shown, h.text);
      }
      TestProgram refused;
      // A gCheck of 1 stands for a rejected entry, so the last painted text must be the
      // invalid-entry line.
      showHelpOver(refused, {code, h.screen}, 1);
      EXPECT_EQ(refused.paint().texts().back().text, kInvalidEntry + " ");
      ++screens;
    }
  }
  // The lower bound keeps an empty or shrunken registry from passing with nothing checked.
  EXPECT_GE(screens, 40);
}

TEST(HelpTexts, ScreensWithoutATextShowAnEmptyHelpScreen) {
  // Annuities, Amortized Loans and Bonds pass through screens 3 and 4 only
  // while building their results; the others are past each calculator's last.
  for (const Under& u : std::vector<Under>{{13, 3}, {14, 4}, {15, 3}, {3, 3}, {7, 4}, {12, 5}, {20, 4}, {21, 5}}) {
    SCOPED_TRACE(describe(u));
    TestProgram p;
    showHelpOver(p, u);
    EXPECT_TRUE(helpFragments(p.w).empty());
    // Lines may still be painted, but none may hold a word.
    for (const DrawOp& line : p.paint().texts()) EXPECT_EQ(words(line.text).size(), 0u) << line.text;
  }
}

TEST(HelpTexts, SharedTextsAreTheSame) {
  // Whole fragment vectors are compared, so the shared texts must match fragment by fragment, not
  // just in wording.
  EXPECT_EQ(helpOver({14, 1}), helpOver({3, 1}));
  EXPECT_EQ(helpOver({4, 1}), helpOver({3, 1}));
  EXPECT_EQ(helpOver({4, 2}), helpOver({3, 2}));
  EXPECT_EQ(helpOver({18, 3}), helpOver({17, 2}));
}

TEST(HelpTexts, ResultsTextsCloseWithTheSensitivityAdvice) {
  for (const Case& c : everyCase()) {
    const std::vector<std::string> f = helpOver(c.under);
    const std::string all = joined(f);
    // Only texts that mention sensitivity analysis are checked; the rest pass silently.
    if (all.find("sensitivity analysis") == std::string::npos) continue;
    SCOPED_TRACE(describe(c.under));
    // The advice ends the text or its first paragraph.
    std::size_t closing = 0;
    while (closing + 1 < f.size() && !startsWith(f[closing + 1], "\r")) ++closing;
    // The walk above stops at the last fragment before the first "\r", or at the last fragment.
    // With paragraphs {5, 7} it stops at index 3, the fourth fragment.
    EXPECT_NE(f[closing].find("depends critically on certain key assumptions.)"), std::string::npos);
    // Where a results tail follows, the fragment before it opens its sentence.
    for (std::size_t i = 1; i < f.size(); ++i) {
      // Starts at 1 because fragment i - 1 is read.
      if (startsWith(f[i], "you can change the assumed values")) {
        EXPECT_TRUE(f[i - 1].ends_with("If you click the Data button,")) << f[i - 1];
      }
    }
  }
}

TEST(HelpTexts, InvalidEntryLineFollowsAnyTextAfterARejectedEntry) {
  for (const Case& c : everyCase()) {
    SCOPED_TRACE(describe(c.under));
    // The planning calculators show their results only after accepted
    // entries, with gCheck -1.
    const std::vector<Int64> checks = c.planningResults ? std::vector<Int64>{-1} : std::vector<Int64>{-1, 0, 4};
    // 0 and 4 are both rejected-entry values; planning calculators are checked with -1 only.
    for (Int64 check : checks) {
      TestProgram p;
      showHelpOver(p, c.under, check);
      const std::vector<DrawOp> lines = p.paint().texts();
      ASSERT_FALSE(lines.empty());
      const DrawOp& last = lines.back();
      if (check < 0) {
        EXPECT_EQ(last.text.find("invalid entry"), std::string::npos);
      } else {
        // The invalid-entry line is placed relative to the line above it, so at least two lines
        // are needed.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(last.text, kInvalidEntry + " ");
        EXPECT_EQ(last.x1, 30);
        EXPECT_EQ(last.y1, lines[lines.size() - 2].y1 + 40);  // after the empty "BLANK" line
      }
    }
  }
}

TEST(HelpTexts, FederalTaxesEntryTextLineByLine) {
  TestProgram p;
  // gCheck 2 is a rejected entry, so the invalid-entry line follows the three text lines.
  showHelpOver(p, {5, 1}, 2);
  // Six pixels a character: a line holds what measures under 580 pixels. The
  // second fragment's leading blank doubles the blank at the join, here at
  // the end of the first line.
  struct Line {
    Int64 y;
    const char* text;
  };
  // 110 is 70 plus 40: the empty line takes the baseline at 90, and the sentence goes 20 below it.
  const Line expected[] = {
      {30, "The program will determine your federal taxes, based on your filing status and your taxable  "},
      {50, "income (your income net of all adjustments such as mortgage interest and charitable "},
      {70, "contributions). "},
      {110, "You need to change the invalid entry.  Otherwise, the calculations are meaningless. "},
  };
  const std::vector<DrawOp> lines = p.paint().texts();
  // An exact count also proves that nothing else is painted, such as a title.
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].text, expected[i].text);
    EXPECT_EQ(lines[i].y1, expected[i].y);
    EXPECT_EQ(lines[i].x1, 30);
    EXPECT_EQ(lines[i].size, 12);
    EXPECT_EQ(lines[i].color, kBlack);
  }
}

TEST(HelpTexts, LongestTextsWithTheInvalidEntryLineDrawEveryLine) {
  // At six pixels a character, with the empty line: 12 and 13 display lines,
  // the last on baseline 250 and 270.
  for (const auto& [u, lastY] : {std::pair{Under{13, 2}, 250}, std::pair{Under{14, 2}, 270}}) {
    SCOPED_TRACE(describe(u));
    // For 13/2, ten text lines fall on 30 to 210 in steps of 20; the unpainted empty line and one
    // more step of 20 put the invalid-entry line on 250. For 14/2 one more text line gives 270.
    TestProgram p;
    showHelpOver(p, u, 1);
    const std::vector<std::string> f = helpFragments(p.w);
    const std::vector<DrawOp> lines = p.paint().texts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().y1, lastY);

    std::string drawn;
    for (const DrawOp& line : lines) drawn += line.text;
    // Comparing by words ignores where the wrapping split the text and how the blanks fell at each
    // join.
    EXPECT_EQ(words(drawn), words(joined(f) + kInvalidEntry));

    // One line every 20 pixels, the empty one before the last included; a
    // paragraph's first line indented to 50; every line inside its column.
    Int64 indented = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The last painted line is the invalid-entry line, 40 below the one before it because of the
      // empty line.
      const Int64 gap = i + 1 == lines.size() ? 40 : 20;
      EXPECT_EQ(lines[i].y1, i == 0 ? 30 : lines[i - 1].y1 + gap);
      if (lines[i].x1 == 50) {
        ++indented;
      } else {
        EXPECT_EQ(lines[i].x1, 30);
      }
      std::string text = lines[i].text;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      // Trailing blanks are dropped before measuring: a line at x 30 must measure under 580
      // pixels, and an indented one at 50 under 560.
      EXPECT_LT(6 * static_cast<Int64>(text.size()), 610 - lines[i].x1) << text;
    }
    // Both texts open paragraphs at fragments 5 and 7, so exactly two lines should be indented.
    EXPECT_EQ(indented, 2);
    for (std::size_t k : {5u, 7u}) {
      // words() removes the leading "\r", so this is the word that should open the indented line.
      const std::string opening = words(f[k - 1]).front();
      bool found = false;
      for (const DrawOp& line : lines) found = found || (line.x1 == 50 && startsWith(line.text, opening));
      EXPECT_TRUE(found) << "fragment " << k;
    }
  }
}

class HelpOverMultiStage : public MultiStageScreens {};

TEST_F(HelpOverMultiStage, StagesDataTextNamesTheChosenFrequency) {
  struct Frequency {
    Int64 button;  // 0: none clicked, the default
    const char* adjective;
    const char* noun;
  };
  for (const Frequency& q :
       {Frequency{0, "annual", "years"}, Frequency{6, "semi-annual", "half-years"},
        Frequency{7, "quarterly", "quarters"}, Frequency{8, "monthly", "months"}, Frequency{5, "annual", "years"}}) {
    SCOPED_TRACE(q.adjective);
    p.app.choose("StocksMulti");
    choiceButtonClicked(p.w, 1);
    if (q.button > 0) choiceButtonClicked(p.w, q.button);
    // Pressing the main button leads on to the second entry screen, whose Help text names the
    // chosen frequency.
    press();
    ASSERT_EQ(w().gWindow, SecondEntryScreen);
    p.app.choose("WindowHelp");
    const std::vector<std::string> f = helpFragments(w());
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0],
              std::string("To implement the model, you need to specify these numerical values: the size of next ") +
                  q.adjective + " dividend");
    EXPECT_EQ(f[1], std::string("(or other cash payment), the number of ") + q.noun +
                        " in each stage and the ANNUAL growth rate");
    // This leaves Help, so the next pass can choose the calculator again in the same fixture.
    press();
  }
}

class HelpOverBonds : public BondScreens {};

TEST_F(HelpOverBonds, TableTextNamesThePriceAsTheTableHeadingShowsIt) {
  priceBond("2", "20", "60", "1000", "8");
  type("9");
  press();
  ASSERT_EQ(w().gWindow, TableScreen);
  const std::string heading = w().gMsg(w().gFirst(TableScreen));
  const std::string before = "The future value of a ";
  ASSERT_TRUE(startsWith(heading, before)) << heading;
  // The price is what lies between the prefix and " bond"; here "$1,271.81".
  const std::string price = heading.substr(before.size(), heading.find(" bond") - before.size());
  EXPECT_EQ(price, "$1,271.81");

  p.app.choose("WindowHelp");
  const std::vector<std::string> f = helpFragments(w());
  ASSERT_EQ(f.size(), 7u);
  EXPECT_EQ(f[6], "total future value to the initial price: " + price + "*(1 + R)^t = column 4");
  std::string drawn;
  for (const DrawOp& line : paint().texts()) drawn += line.text;
  // The price and the formula must appear unbroken in the painted text, though wrapping could
  // split them across two lines.
  EXPECT_NE(drawn.find(price + "*(1 + R)^t = column 4"), std::string::npos);
}

class HelpOverPriceEarnings : public CalculatorScreens {
 protected:
  HelpOverPriceEarnings() : CalculatorScreens("StockPE") {}
  // Box 1 takes the horizon; the other five boxes are fixed, so only the horizon decides whether
  // the entry is accepted.
  void compute(const char* horizon) {
    fill({{1, horizon}, {2, "3"}, {3, "5"}, {4, "5"}, {5, "20"}, {6, "20"}});
    press();
  }
  // Help over the screen as it stands, painted; then back to the calculator.
  std::vector<std::string> helpShown(std::vector<DrawOp>& lines) {
    // Help is chosen over the screen as it stands; lines is filled from the paint, and the press
    // then returns to the calculator so the next compute works on it.
    p.app.choose("WindowHelp");
    const std::vector<std::string> f = helpFragments(w());
    lines = paint().texts();
    press();
    return f;
  }
};

TEST_F(HelpOverPriceEarnings, ResultsTextAfterAnAcceptedPressEntryTextAndTheLineAfterARejectedOne) {
  std::vector<DrawOp> lines;
  compute("10");
  ASSERT_EQ(w().gCheck, -1);
  // After an accepted entry the results text shows, with 7 fragments.
  EXPECT_EQ(helpShown(lines).size(), 7u);
  EXPECT_EQ(lines.back().text.find("invalid entry"), std::string::npos);

  compute("-1");  // a horizon that is refused
  ASSERT_EQ(w().gCheck, 1);
  // After the refused horizon Help falls back to the 2-fragment entry text and adds the
  // invalid-entry line.
  EXPECT_EQ(helpShown(lines).size(), 2u);
  EXPECT_EQ(lines.back().text, kInvalidEntry + " ");
}
