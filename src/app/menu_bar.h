#pragma once
// The menu bar: four menus and their 24 items, built once. Items are found by
// their Name; only Enabled changes at run time.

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
  MenuBar();

  const std::vector<Menu>& menus() const { return menus_; }
  // The item with this Name, or nullptr.
  MenuItem* item(const std::string& name);
  const MenuItem* item(const std::string& name) const;

 private:
  std::vector<Menu> menus_;
};
