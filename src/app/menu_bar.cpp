#include "app/menu_bar.h"

#include "app/program_codes.h"

MenuBar::MenuBar() {
  menus_.push_back({"File", "File", {{"Print", "Print"}, {"FileQuit", "Quit", MenuItemKind::Quit}}});

  Menu planning{"Planning", "Planning", {}};
  Menu valuation{"Valuation", "Valuation", {}};
  for (const CalculatorCommand& cmd : calculatorCommands()) {
    (cmd.menu == "Planning" ? planning : valuation).items.push_back({cmd.itemName, cmd.itemText});
  }
  menus_.push_back(planning);
  menus_.push_back(valuation);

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

const MenuItem* MenuBar::item(const std::string& name) const {
  return const_cast<MenuBar*>(this)->item(name);
}
