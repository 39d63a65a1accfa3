#include "app/app.h"

#include "help/about.h"
#include "help/help_screen.h"
#include "help/print.h"
#include "input/setup.h"
#include "window/main_window.h"
#include "window/screen_table.h"

App::App() { addMenuHandlers(); }

void App::addMenuHandlers() {
  handlers_["AboutTVX"] = [this] { aboutCommand(*window_); };
  handlers_["Print"] = [this] { printCommand(*window_); };
  handlers_["WindowHelp"] = [this] {
    Event_EnableMenuItems();
    if (menuBar_.item("WindowHelp")->enabled) helpCommand(*window_);
  };
  for (Int64 code : commandCodes()) {
    handlers_[findCalculator(code)->itemName] = [this, code] { calculatorCommand(code); };
  }
}

bool App::choose(const std::string& itemName) {
  auto it = handlers_.find(itemName);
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

bool App::calculatorCommand(Int64 code) {
  const CalculatorEntry* calc = findCalculator(code);
  if (calc == nullptr || calc->menu == CalculatorMenu::None) return false;
  MainWindow& w = *window_;
  w.gProgram = code;
  w.controls.window.title = calc->title;
  startProgram(w);
  return false;
}
