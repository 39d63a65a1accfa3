#pragma once
// The menu bar: File, Planning, Valuation and Help, built once. The Planning
// and Valuation items are those of the registered calculators, each on its
// menu at its place (window/screen_table.h). Items are found by their Name;
// only Enabled changes at run time.

#include <string>
#include <vector>

enum class MenuItemKind { Plain, Quit, About };

struct MenuItem {
  std::string name;
  std::string text;
  MenuItemKind kind = MenuItemKind::Plain;
  bool enabled = true;
};

struct Menu {
  std::string name;
  std::string text;
  std::vector<MenuItem> items;
};

class MenuBar {
 public:
  // Registers every calculator first, unless they all are already.
  MenuBar();

  const std::vector<Menu>& menus() const { return menus_; }
  // The item with this Name, or nullptr.
  MenuItem* item(const std::string& name);

 private:
  std::vector<Menu> menus_;
};
