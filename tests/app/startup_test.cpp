/*
 * These tests check how the program starts and how its menus come from the calculator registry. A
 * TestProgram holds the window state `w`, a scripted `host` (screen size, installed fonts, clock,
 * refresh and random-draw counters) and the `app` with its menu bar. Tests built with
 * `TestProgram(false)` set host values first and then call Event_Open themselves, so the start-up
 * code sees those values. The menu tests check registration rules with registerCalculator, menu
 * order by place and then code, enable states by screen, and that each calculator command does the
 * same as setting its code and title and calling startProgram.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "help/about.h"
#include "input/setup.h"
#include "support/registered_calculators.h"
#include "support/test_program.h"
#include "window/screen_table.h"

// At start-up the About screen is code 1, no calculator screen is chosen, and every control stays
// hidden until a calculator's set-up shows its own.
TEST(Startup, OpensOnTheAboutScreenWithEveryControlHidden) {
  TestProgram p;
  const MainWindow& w = p.w;
  EXPECT_EQ(w.gProgram, 1);
  EXPECT_EQ(w.gPrevProgram, 0);
  EXPECT_EQ(w.gPrinting, 0);
  EXPECT_EQ(w.gWindow, kNoScreen);  // no calculator screen yet
  EXPECT_EQ(w.gCheck, 0);           // set to -1 by every calculator's set-up
  EXPECT_EQ(w.controls.window.title, "Torva's Financial Package");
  const Controls& c = w.controls;
  EXPECT_FALSE(c.okayButton.visible);
  EXPECT_FALSE(c.resultsScrollBar.visible);
  EXPECT_FALSE(c.editBox.visible);
  for (const auto& b : c.choiceButton) EXPECT_FALSE(b.visible);
  for (const auto& b : c.colorButton) EXPECT_FALSE(b.visible);
  // Each of the three graph text heights, indexed 1 to 3, starts at 9.
  for (Int64 k = 1; k <= 3; ++k) EXPECT_EQ(w.graphModule.gGraphTextHeight(k), 9);
  EXPECT_EQ(kVersion, std::string("2.9.0"));

  // paint() records draw calls in order, so index 0 is the first thing drawn.
  RecordingContext& g = p.paint();
  ASSERT_FALSE(g.ops.empty());
  EXPECT_EQ(g.ops[0].kind, DrawOp::Line);  // the top rule
  EXPECT_EQ(g.ops[0].color, ResultHighlightColor);
  EXPECT_TRUE(g.hasText("Torva's Financial Package"));
}

// createControls runs here without Event_Open, so these are the design values before any fitting
// to the screen.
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
  // The nine radio buttons share top 9; their lefts step by 19 to 22.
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
  EXPECT_EQ(c.window.width, 640);
  EXPECT_EQ(c.window.height, 480);
}

// A primary screen size, and the window frame and Okay button top that Event_Open should leave on
// it.
struct FitCase {
  Int64 screenW, screenH, width, height, left, top, okayTop;
};

TEST(Startup, FitsAndCentresTheWindowOnThePrimaryScreen) {
  // 1024x768 centres to (1024-640)/2 = 192 and (768-480)/2 = 144; 1023x767 gives 191 and 143, and
  // 619 wide gives -11 for a surplus of -21, so the half is taken rounded down. At 599x439 the
  // window shrinks by 40 each way, sits at 20,20, and the Okay button rises 81, the height lost.
  const FitCase cases[] = {
      {1024, 768, 640, 480, 192, 144, 450}, {1023, 767, 640, 480, 191, 143, 450}, {640, 480, 640, 480, 0, 0, 450},
      {619, 768, 640, 480, -11, 144, 450},  {599, 439, 559, 399, 20, 20, 369},
  };
  for (const FitCase& fc : cases) {
    TestProgram p(false);
    p.host.screenW = fc.screenW;
    p.host.screenH = fc.screenH;
    Event_Open(p.w);
    const WindowFrame& f = p.w.controls.window;
    // Labels any failure below with the screen size of the case.
    SCOPED_TRACE(std::to_string(fc.screenW) + "x" + std::to_string(fc.screenH));
    EXPECT_EQ(f.width, fc.width);
    EXPECT_EQ(f.height, fc.height);
    EXPECT_EQ(f.left, fc.left);
    EXPECT_EQ(f.top, fc.top);
    EXPECT_EQ(p.w.controls.okayButton.top, fc.okayTop);
  }
}

// Names are matched without regard to case but stored in the program's own spelling ("ARIAL" gives
// "arial"), MS Sans Serif is preferred to Geneva, and Courier New is used when nothing on the list
// is installed.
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

// The three cases fit one draw more than the clock's seconds modulo 1000: 2000 gives 1, 1999 gives
// 1000, 5 gives 6.
TEST(Startup, AdvancesTheRandomSequenceByTheClock) {
  for (auto [seconds, draws] : {std::pair<Int64, int>{2000, 1}, {1999, 1000}, {5, 6}}) {
    TestProgram p(false);
    p.host.seconds = seconds;
    Event_Open(p.w);
    EXPECT_EQ(p.host.rndCalls, draws) << seconds;
  }
}

TEST(Startup, PaintOfAScreenWithoutAPaintMethodDrawsOnlyTheTopRule) {
  TestProgram program;
  // Codes below About, and every code above Help that no calculator has, up
  // to one past the highest.
  std::vector<Int64> codes = {0, -4};
  const std::vector<Int64> registered = registeredCodes();
  // The loop below needs at least one registered code to take its upper bound from.
  ASSERT_FALSE(registered.empty());
  for (Int64 code = kHelpCode + 1; code <= registered.back() + 1; ++code)
    if (findCalculator(code) == nullptr) codes.push_back(code);
  for (Int64 code : codes) {
    TestProgram p;
    p.w.gProgram = code;
    RecordingContext& g = p.paint();
    // Exactly one op, a line to x 640, the full window width: nothing else is painted for such a
    // code.
    ASSERT_EQ(g.ops.size(), 1u) << code;
    EXPECT_EQ(g.ops[0].kind, DrawOp::Line);
    EXPECT_EQ(g.ops[0].x2, 640);
  }
}

// The menu bar holds File, then the two calculator menus, then Help.
TEST(Menus, HoldFileTheCalculatorMenusAndHelpInOrder) {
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
  // Two File items (Print, Quit), one item per calculator command and three Help items.
  EXPECT_EQ(items, 2 + commandCodes().size() + 3);
  EXPECT_EQ(menus[0].items[0].text, "Print");
  EXPECT_EQ(menus[0].items[1].kind, MenuItemKind::Quit);
  ASSERT_EQ(menus[3].items.size(), 3u);
  EXPECT_EQ(menus[3].items[0].text, "Help With this Window");
  EXPECT_EQ(menus[3].items[1].text, "");
  EXPECT_EQ(menus[3].items[2].text, "About Torva's Financial Package ...");
  EXPECT_EQ(menus[3].items[2].kind, MenuItemKind::About);
  // Each calculator menu holds the items of the calculators registered on
  // it, in the order of their places, no two at one place.
  for (const auto& [menu, which] :
       {std::pair{&menus[1], CalculatorMenu::Planning}, {&menus[2], CalculatorMenu::Valuation}}) {
    SCOPED_TRACE(menu->text);
    const std::vector<Int64> codes = menuCodes(which);
    EXPECT_FALSE(codes.empty());
    ASSERT_EQ(menu->items.size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const CalculatorEntry& calc = *findCalculator(codes[i]);
      EXPECT_EQ(calc.menu, which);
      EXPECT_EQ(menu->items[i].name, calc.itemName);
      EXPECT_EQ(menu->items[i].text, calc.itemText);
      EXPECT_EQ(menu->items[i].kind, MenuItemKind::Plain);
      if (i > 0) {
        EXPECT_LT(findCalculator(codes[i - 1])->menuPlace, calc.menuPlace) << calc.itemName;
      }
    }
  }
  // Items are found by name, and the same item each time.
  for (Int64 code : commandCodes()) {
    const std::string& name = findCalculator(code)->itemName;
    ASSERT_NE(app.menuBar().item(name), nullptr) << name;
    EXPECT_EQ(app.menuBar().item(name), app.menuBar().item(name));
    EXPECT_EQ(app.menuBar().item(name)->text, findCalculator(code)->itemText);
    EXPECT_TRUE(app.isBound(name));
  }
  // Quit and the untitled item run nothing of the program.
  EXPECT_FALSE(app.isBound("FileQuit"));
  EXPECT_FALSE(app.isBound("UntitledMenu4"));
}

TEST(Menus, EveryCalculatorHasACommandOfItsOwn) {
  TestProgram p;
  std::set<std::string> names, texts;
  // Each registered calculator needs a menu, a non-empty item name, item text and title;
  // set::insert returns false in `.second` for a repeat, so duplicate names or texts fail.
  for (Int64 code : registeredCodes()) {
    const CalculatorEntry& calc = *findCalculator(code);
    SCOPED_TRACE(code);
    EXPECT_TRUE(isCalculatorCode(code));
    EXPECT_NE(calc.menu, CalculatorMenu::None);
    EXPECT_FALSE(calc.itemName.empty());
    EXPECT_FALSE(calc.itemText.empty());
    EXPECT_FALSE(calc.title.empty());
    EXPECT_TRUE(names.insert(calc.itemName).second) << calc.itemName;
    EXPECT_TRUE(texts.insert(calc.itemText).second) << calc.itemText;
  }
  EXPECT_EQ(commandCodes().size(), registeredCodes().size());
}

TEST(Menus, ACodeOrItemNameTakenByAnotherCalculatorIsRefused) {
  // The table's lambda sets what is registered for this test: only codes 37 to 40 show up in
  // commandCodes below.
  RegisteredCalculators table([] {
    registerCalculator(40,
                       {.menu = CalculatorMenu::Valuation, .menuPlace = 10, .itemName = "First", .itemText = "First"});
  });
  // Code 40 with another item name, and item name "First" on another code, both throw
  // std::logic_error and leave the registry as it was.
  EXPECT_THROW(registerCalculator(40, {.menu = CalculatorMenu::Valuation, .itemName = "Second", .itemText = "Second"}),
               std::logic_error);
  EXPECT_THROW(registerCalculator(41, {.menu = CalculatorMenu::Planning, .itemName = "First", .itemText = "Again"}),
               std::logic_error);
  EXPECT_EQ(findCalculator(40)->itemName, "First");
  EXPECT_EQ(findCalculator(41), nullptr);
  // The same registration again replaces it, as a second start-up does.
  registerCalculator(40,
                     {.menu = CalculatorMenu::Valuation, .menuPlace = 20, .itemName = "First", .itemText = "First"});
  EXPECT_EQ(findCalculator(40)->menuPlace, 20);
  // Places order a menu; items of one place stand in the order of their codes.
  registerCalculator(39,
                     {.menu = CalculatorMenu::Valuation, .menuPlace = 30, .itemName = "Third", .itemText = "Third"});
  registerCalculator(38,
                     {.menu = CalculatorMenu::Valuation, .menuPlace = 20, .itemName = "Fourth", .itemText = "Fourth"});
  registerCalculator(37, {.menu = CalculatorMenu::Planning, .menuPlace = 5, .itemName = "Fifth", .itemText = "Fifth"});
  // Valuation orders 38 and 40 (both place 20) by code, then 39 at place 30; commandCodes takes
  // Planning's items before Valuation's.
  EXPECT_EQ(menuCodes(CalculatorMenu::Valuation), (std::vector<Int64>{38, 40, 39}));
  EXPECT_EQ(commandCodes(), (std::vector<Int64>{37, 38, 40, 39}));
}

TEST(Menus, EnablePrintHelpAndAboutByScreen) {
  TestProgram p;
  MenuBar& bar = p.app.menuBar();
  // Runs the enable pass and then reads the Print, WindowHelp, AboutTVX and Options items' enabled
  // flags.
  auto state = [&] {
    p.app.Event_EnableMenuItems();
    return std::tuple(bar.item("Print")->enabled, bar.item("WindowHelp")->enabled, bar.item("AboutTVX")->enabled,
                      bar.item("Options")->enabled);
  };
  EXPECT_EQ(state(), std::tuple(false, false, true, true));  // About at start-up
  p.app.choose("Bonds");
  EXPECT_EQ(state(), std::tuple(false, true, true, true));
  // On a calculator screen only gPrint 1 enables Print; 0 and 2 leave it off.
  p.w.gPrint = 1;
  EXPECT_EQ(state(), std::tuple(true, true, true, true));
  p.w.gPrint = 2;
  EXPECT_FALSE(std::get<0>(state()));
  p.w.gPrint = 1;
  p.app.choose("WindowHelp");
  // With Help shown, Help and About are both off and Print is off even with gPrint 1.
  EXPECT_EQ(state(), std::tuple(false, false, false, true));  // Help shown
}

TEST(CalculatorCommands, SetTheirCodeAndTitleAndStartTheEntryScreen) {
  ASSERT_FALSE(commandCodes().empty());
  for (Int64 code : commandCodes()) {
    const CalculatorEntry& calc = *findCalculator(code);
    SCOPED_TRACE(calc.itemName);
    TestProgram p;
    p.w.gPrint = 1;
    p.w.gPrevProgram = 7;
    // The host's refresh count before the choice; choosing must raise it.
    int before = p.host.refreshes;
    // choose returns false for each calculator item; it keeps gPrevProgram but clears gPrint, sets
    // gWindow to 1 and gCheck to -1.
    EXPECT_FALSE(p.app.choose(calc.itemName));
    EXPECT_EQ(p.w.gProgram, code);
    EXPECT_EQ(p.w.controls.window.title, calc.title);
    EXPECT_EQ(p.w.gPrevProgram, 7);
    EXPECT_EQ(p.w.gPrint, 0);
    EXPECT_EQ(p.w.gWindow, 1);
    EXPECT_EQ(p.w.gCheck, -1);
    EXPECT_GT(p.host.refreshes, before);
    // The command is the code, the title and the calculator's set-up.
    TestProgram q;
    q.w.gProgram = code;
    q.w.controls.window.title = calc.title;
    startProgram(q.w);
    // Compares every control, so the command may do nothing to the controls beyond startProgram
    // after setting the code and title.
    EXPECT_EQ(p.w.controls, q.w.controls);
  }
}
