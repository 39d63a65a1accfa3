#pragma once
// The application object: the menu bar, the binding of menu items to their
// commands, the menu-enabling rules and the commands themselves.

#include <functional>
#include <map>
#include <string>

#include "app/menu_bar.h"
#include "core/int64.h"

struct MainWindow;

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

  // A calculator's menu command: its entry screen.
  bool calculatorCommand(Int64 code);

  static constexpr const char* kVersion = "2.9.0";

 private:
  void addMenuHandlers();

  MenuBar menuBar_;
  std::map<std::string, std::function<void()>> handlers_;
  MainWindow* window_ = nullptr;
};
