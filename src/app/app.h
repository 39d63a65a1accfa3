#pragma once
// The application object: the menu bar, the binding of menu items to their
// commands, the menu-enabling rules and the commands themselves.

#include <functional>
#include <map>
#include <string>
#include <vector>

struct MainWindow;

// The menu bar: File, Planning, Valuation and Help, built once. The Planning
// and Valuation items are those of the registered calculators, each on its
// menu at its place (window/screen_table.h). Items are found by their Name;
// only Enabled changes at run time.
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

class App {
 public:
  App();

  // The window the commands act on (the program's one main window).
  void attachWindow(MainWindow& w) { window_ = &w; }

  MenuBar& menuBar() { return menuBar_; }

  // Runs the command bound to a menu item's Name; items without a binding
  // (Quit, the untitled Help item, menu titles) run nothing. Always false.
  bool choose(const std::string& itemName);
  bool isBound(const std::string& itemName) const { return handlers_.count(itemName) != 0; }

  // Sets Enabled of every bound item from gPrint and gProgram.
  void Event_EnableMenuItems();

 private:
  MenuBar menuBar_;
  std::map<std::string, std::function<void()>> handlers_;
  MainWindow* window_ = nullptr;
};
