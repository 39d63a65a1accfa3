#include <gtest/gtest.h>

#include "app/program_codes.h"
#include "support/test_program.h"

TEST(Startup, OpensOnTheAboutScreenWithEveryControlHidden) {
  TestProgram p;
  const MainWindow& w = p.w;
  EXPECT_EQ(w.gProgram, 1);
  EXPECT_EQ(w.gPrevProgram, 0);
  EXPECT_EQ(w.gPrinting, 0);
  EXPECT_EQ(w.gWindow, kNoScreen);  // no calculator screen yet
  EXPECT_EQ(w.gCheck, 0);  // set to -1 by every calculator's set-up
  EXPECT_EQ(w.controls.window.title, "Torva's Financial Package");
  const Controls& c = w.controls;
  EXPECT_FALSE(c.okayButton.visible);
  EXPECT_FALSE(c.resultsScrollBar.visible);
  EXPECT_FALSE(c.editBox.visible);
  for (const auto& b : c.choiceButton) EXPECT_FALSE(b.visible);
  for (const auto& b : c.colorButton) EXPECT_FALSE(b.visible);
  for (Int64 k = 1; k <= 3; ++k) EXPECT_EQ(w.graphModule.gGraphTextHeight(k), 9);
  EXPECT_EQ(App::kVersion, std::string("2.9.0"));

  RecordingContext& g = p.paint();
  ASSERT_FALSE(g.ops.empty());
  EXPECT_EQ(g.ops[0].kind, DrawOp::Line);  // the top rule
  EXPECT_EQ(g.ops[0].color, ResultHighlightColor);
  EXPECT_TRUE(g.hasText("Torva's Financial Package"));
}

TEST(Startup, ControlsHaveTheirDesignValues) {
  Controls c;
  c.createControls();
  EXPECT_EQ(c.okayButton.caption, "Okay");
  EXPECT_EQ(c.okayButton.left, 570);
  EXPECT_EQ(c.okayButton.top, 450);
  EXPECT_EQ(c.okayButton.width, 60);
  EXPECT_EQ(c.resultsScrollBar.left, 624);
  EXPECT_EQ(c.resultsScrollBar.height, 260);
  EXPECT_EQ(c.resultsScrollBar.minimum, 1);
  EXPECT_EQ(c.resultsScrollBar.maximum, 12);
  EXPECT_EQ(c.resultsScrollBar.value, 1);
  EXPECT_EQ(c.editBox.height, 15);
  EXPECT_EQ(c.editBox.limitText, 2);
  const Int64 radioLefts[9] = {310, 331, 350, 372, 393, 414, 435, 455, 474};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(c.choiceButton[i].left, radioLefts[i]);
    EXPECT_EQ(c.choiceButton[i].top, 9);
    EXPECT_FALSE(c.choiceButton[i].value);
  }
  const char* captions[4] = {"Yellow", "Green", "Blue", "Red"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(c.colorButton[i].caption, captions[i]);
    EXPECT_EQ(c.colorButton[i].top, 450);
  }
  EXPECT_EQ(c.groupBox[2].left, 6);
  EXPECT_EQ(c.groupBox[2].top, 76);
  EXPECT_EQ(c.window.width, 640);
  EXPECT_EQ(c.window.height, 480);
}

struct FitCase {
  Int64 screenW, screenH, width, height, left, top, okayTop;
};

TEST(Startup, FitsAndCentresTheWindowOnThePrimaryScreen) {
  const FitCase cases[] = {
      {1024, 768, 640, 480, 192, 144, 450}, {1023, 767, 640, 480, 191, 143, 450},
      {640, 480, 640, 480, 0, 0, 450},      {619, 768, 640, 480, -11, 144, 450},
      {599, 439, 559, 399, 20, 20, 369},
  };
  for (const FitCase& fc : cases) {
    TestProgram p(false);
    p.host.screenW = fc.screenW;
    p.host.screenH = fc.screenH;
    Event_Open(p.w);
    const WindowFrame& f = p.w.controls.window;
    SCOPED_TRACE(std::to_string(fc.screenW) + "x" + std::to_string(fc.screenH));
    EXPECT_EQ(f.width, fc.width);
    EXPECT_EQ(f.height, fc.height);
    EXPECT_EQ(f.left, fc.left);
    EXPECT_EQ(f.top, fc.top);
    EXPECT_EQ(p.w.controls.okayButton.top, fc.okayTop);
  }
}

TEST(Startup, ChoosesTheFirstInstalledFontOfItsList) {
  struct Case {
    std::vector<std::string> installed;
    std::string font;
  };
  const Case cases[] = {
      {{"DejaVu Sans", "ARIAL"}, "arial"},
      {{"Geneva", "MS Sans Serif"}, "MS Sans Serif"},
      {{"geneva"}, "geneva"},
      {{"DejaVu Sans Mono"}, "Courier New"},
      {{}, "Courier New"},
      // Arial's metric-compatible twins stand for it.
      {{"DejaVu Sans", "Liberation Sans", "Geneva"}, "arial"},
      {{"arimo"}, "arial"},
      {{"Liberation Serif", "Liberation Mono"}, "Courier New"},
  };
  for (const Case& c : cases) {
    TestProgram p(false);
    p.host.fonts = c.installed;
    Event_Open(p.w);
    EXPECT_EQ(p.w.gFont, c.font);
  }
}

TEST(Startup, AdvancesTheRandomSequenceByTheClock) {
  for (auto [seconds, draws] : {std::pair<Int64, int>{2000, 1}, {1999, 1000}, {5, 6}}) {
    TestProgram p(false);
    p.host.seconds = seconds;
    Event_Open(p.w);
    EXPECT_EQ(p.host.rndCalls, draws) << seconds;
  }
}

TEST(Startup, PaintOfAScreenWithoutAPaintMethodDrawsOnlyTheTopRule) {
  for (Int64 code : {0, 9, 23, -4}) {
    TestProgram p;
    p.w.gProgram = code;
    RecordingContext& g = p.paint();
    ASSERT_EQ(g.ops.size(), 1u) << code;
    EXPECT_EQ(g.ops[0].kind, DrawOp::Line);
    EXPECT_EQ(g.ops[0].x2, 640);
  }
}

TEST(Menus, HoldFourMenusOfTwentyFourItemsInOrder) {
  App app;
  const auto& menus = app.menuBar().menus();
  ASSERT_EQ(menus.size(), 4u);
  EXPECT_EQ(menus[0].text, "File");
  EXPECT_EQ(menus[1].text, "Planning");
  EXPECT_EQ(menus[2].text, "Valuation");
  EXPECT_EQ(menus[3].text, "Help");
  EXPECT_EQ(menus[3].name, "HelpMenu");
  std::size_t items = 0;
  for (const auto& m : menus) items += m.items.size();
  EXPECT_EQ(items, 24u);
  EXPECT_EQ(menus[0].items[0].text, "Print");
  EXPECT_EQ(menus[0].items[1].kind, MenuItemKind::Quit);
  ASSERT_EQ(menus[3].items.size(), 3u);
  EXPECT_EQ(menus[3].items[0].text, "Help With this Window");
  EXPECT_EQ(menus[3].items[1].text, "");
  EXPECT_EQ(menus[3].items[2].text, "About Torva's Financial Package ...");
  EXPECT_EQ(menus[3].items[2].kind, MenuItemKind::About);
  const char* planning[] = {"Accumulating Wealth", "Spending Wealth",    "Federal Income Taxes", "College Planner",
                            "Retirement Planner",  "Buy or Lease a Car?", "Loan Shopper"};
  ASSERT_EQ(menus[1].items.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(menus[1].items[i].text, planning[i]);
  ASSERT_EQ(menus[2].items.size(), 12u);
  EXPECT_EQ(menus[2].items[0].name, "FutureValue");
  EXPECT_EQ(menus[2].items[0].text, "Present/Future Value");
  EXPECT_EQ(menus[2].items[11].text, "Options");
  // Items are found by name, and the same item each time.
  EXPECT_EQ(app.menuBar().item("IRR"), app.menuBar().item("IRR"));
  EXPECT_EQ(app.menuBar().item("IRR")->text, "Implicit Return");
  // Quit and the untitled item run nothing of the program.
  EXPECT_FALSE(app.isBound("FileQuit"));
  EXPECT_FALSE(app.isBound("UntitledMenu4"));
  EXPECT_TRUE(app.isBound("TaxRates"));
}

TEST(Menus, EnablePrintHelpAndAboutByScreen) {
  TestProgram p;
  MenuBar& bar = p.app.menuBar();
  auto state = [&] {
    p.app.Event_EnableMenuItems();
    return std::tuple(bar.item("Print")->enabled, bar.item("WindowHelp")->enabled, bar.item("AboutTVX")->enabled,
                      bar.item("Options")->enabled);
  };
  EXPECT_EQ(state(), std::tuple(false, false, true, true));  // About at start-up
  p.app.choose("Bonds");
  EXPECT_EQ(state(), std::tuple(false, true, true, true));
  p.w.gPrint = 1;
  EXPECT_EQ(state(), std::tuple(true, true, true, true));
  p.w.gPrint = 2;
  EXPECT_FALSE(std::get<0>(state()));
  p.w.gPrint = 1;
  p.app.choose("WindowHelp");
  EXPECT_EQ(state(), std::tuple(false, false, false, true));  // Help shown
}

TEST(CalculatorCommands, SetTheirCodeAndTitleAndStartTheEntryScreen) {
  const std::pair<const char*, std::pair<Int64, const char*>> expected[] = {
      {"Accumulating", {3, "Accumulating Wealth"}},
      {"Spending", {4, "Spending Wealth"}},
      {"TaxRates", {5, "Federal Income Taxes"}},
      {"College", {6, "College Planner"}},
      {"Retirement", {7, "Retirement Planner"}},
      {"BuyLease", {8, "Buy or Lease a Car?"}},
      {"LoanShop", {10, "Loan Shopper"}},
      {"FutureValue", {11, "Present Value"}},
      {"IRR", {12, "Implicit Rate of Return"}},
      {"Annuities", {13, "Annuities"}},
      {"AmortizedLoans", {14, "Amortized Loans"}},
      {"Bonds", {15, "Bonds"}},
      {"TermStructure", {16, "Term Structure of Interest Rates"}},
      {"Stocks", {17, "The Constant-Dividend-Growth Model"}},
      {"StocksMulti", {18, "The Multi-Stage Dividend-Discount Model"}},
      {"StockPE", {19, "A Price-Earnings Model"}},
      {"Technical", {20, "Technical Analysis"}},
      {"MeanVariance", {21, "Mean-Variance Analysis"}},
      {"Options", {22, "Option Valuation"}},
  };
  ASSERT_EQ(calculatorCommands().size(), std::size(expected));
  for (const auto& [item, codeTitle] : expected) {
    TestProgram p;
    p.w.gPrint = 1;
    p.w.gPrevProgram = 7;
    int before = p.host.refreshes;
    EXPECT_FALSE(p.app.choose(item));
    SCOPED_TRACE(item);
    EXPECT_EQ(p.w.gProgram, codeTitle.first);
    EXPECT_EQ(p.w.controls.window.title, codeTitle.second);
    EXPECT_EQ(p.w.gPrevProgram, 7);
    EXPECT_EQ(p.w.gPrint, 0);
    EXPECT_EQ(p.w.gWindow, 1);
    EXPECT_EQ(p.w.gCheck, -1);
    EXPECT_GT(p.host.refreshes, before);
    EXPECT_TRUE(p.w.controls.okayButton.visible || item == std::string("Technical"));
  }
}
