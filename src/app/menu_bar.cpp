#include "app/menu_bar.h"

#include "calc/all_calculators.h"
#include "window/screen_table.h"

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
