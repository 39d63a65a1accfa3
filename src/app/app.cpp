/*
 * Binds menu item names to the commands they run and keeps the menu's enabled flags in step with
 * the window. The constructor fills a name-to-closure map, and choose runs the closure found for a
 * name. Closures read window_ only when run, and choose runs nothing until attachWindow is called.
 * Event_EnableMenuItems derives three flags from gPrint and gProgram, and MenuBar registers the
 * calculators before building its menus from them.
 */
#include "app/app.h"

#include "calc/all_calculators.h"
#include "help/about.h"
#include "help/help_screen.h"
#include "help/print.h"
#include "input/setup.h"
#include "window/main_window.h"
#include "window/screen_table.h"

App::App() {
  handlers_["AboutTVX"] = [this] { aboutCommand(*window_); };
  handlers_["Print"] = [this] { printCommand(*window_); };
  handlers_["WindowHelp"] = [this] {
    // The flags are refreshed first, so Help runs only when gProgram is a calculator code at the
    // moment of the choice.
    Event_EnableMenuItems();
    if (menuBar_.item("WindowHelp")->enabled) helpCommand(*window_);
  };
  // A calculator's menu command: its entry screen.
  for (Int64 code : commandCodes()) {
    handlers_[findCalculator(code)->itemName] = [this, code] {
      // The calculator is looked up again at run time; one that is missing or on no menu leaves
      // the window untouched.
      const CalculatorEntry* calc = findCalculator(code);
      if (calc == nullptr || calc->menu == CalculatorMenu::None) return;
      window_->gProgram = code;
      window_->controls.window.title = calc->title;
      startProgram(*window_);
    };
  }
}

bool App::choose(const std::string& itemName) {
  auto it = handlers_.find(itemName);
  // Names without a handler, and any name while no window is attached, run nothing.
  if (it != handlers_.end() && window_ != nullptr) it->second();
  return false;
}

void App::Event_EnableMenuItems() {
  if (window_ == nullptr) return;
  const MainWindow& w = *window_;
  menuBar_.item("Print")->enabled = (w.gPrint == 1);
  menuBar_.item("WindowHelp")->enabled = isCalculatorCode(w.gProgram);
  menuBar_.item("AboutTVX")->enabled = (w.gProgram != 2);
}

namespace {

// A calculator menu: the items of the calculators registered on it, in the
// order of their places.
Menu calculatorMenu(const std::string& name, CalculatorMenu which) {
  Menu menu{name, name, {}};
  for (Int64 code : menuCodes(which)) {
    const CalculatorEntry& calc = *findCalculator(code);
    menu.items.push_back({calc.itemName, calc.itemText});
  }
  return menu;
}

}  // namespace

MenuBar::MenuBar() {
  // The calculator menus are built from the registrations.
  registerAllCalculators();
  menus_.push_back({"File", "File", {{"Print", "Print"}, {"FileQuit", "Quit", MenuItemKind::Quit}}});
  menus_.push_back(calculatorMenu("Planning", CalculatorMenu::Planning));
  menus_.push_back(calculatorMenu("Valuation", CalculatorMenu::Valuation));
  menus_.push_back({"HelpMenu",
                    "Help",
                    {{"WindowHelp", "Help With this Window"},
                     {"UntitledMenu4", ""},
                     {"AboutTVX", "About Torva's Financial Package ...", MenuItemKind::About}}});
}

MenuItem* MenuBar::item(const std::string& name) {
  for (Menu& m : menus_)
    for (MenuItem& i : m.items)
      if (i.name == name) return &i;
  return nullptr;
}
