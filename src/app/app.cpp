#include "app/app.h"

#include "help/about.h"
#include "help/help_screen.h"
#include "help/print.h"
#include "input/setup.h"
#include "window/main_window.h"
#include "window/screen_table.h"

App::App() { addMenuHandlers(); }

void App::addMenuHandlers() {
  handlers_["AboutTVX"] = [this] { return AboutTVX_Action(); };
  handlers_["Print"] = [this] { return Print_Action(); };
  handlers_["WindowHelp"] = [this] { return WindowHelp_Action(); };
  for (Int64 code : commandCodes()) {
    handlers_[findCalculator(code)->itemName] = [this, code] { return calculatorCommand(code); };
  }
}

bool App::choose(const std::string& itemName) {
  auto it = handlers_.find(itemName);
  if (it == handlers_.end() || window_ == nullptr) return false;
  return it->second();
}

void App::Event_EnableMenuItems() {
  if (window_ == nullptr) return;
  const MainWindow& w = *window_;
  menuBar_.item("Print")->enabled = (w.gPrint == 1);
  for (Int64 code : commandCodes()) menuBar_.item(findCalculator(code)->itemName)->enabled = true;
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

bool App::AboutTVX_Action() {
  aboutCommand(*window_);
  return false;
}

bool App::WindowHelp_Action() {
  Event_EnableMenuItems();
  if (!menuBar_.item("WindowHelp")->enabled) return false;
  helpCommand(*window_);
  return false;
}

bool App::Print_Action() {
  printCommand(*window_);
  return false;
}
