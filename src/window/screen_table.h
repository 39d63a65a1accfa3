#pragma once
// The per-program-code table through which each calculator plugs into the
// frame: its entry-screen set-up, its paint method, its main-button flow, its
// radio and extra-button actions and its radio groups. The
// shared dispatchers (start-up of a calculator, paint, main button, buttons,
// help) look the current code up here; a calculator family registers itself
// once, from the list in calc/all_calculators.cpp.

#include <functional>
#include <string>
#include <vector>

#include "window/array1.h"

struct MainWindow;
class DrawContext;

struct CalculatorEntry {
  // Builds the calculator's own part of its entry screen (after the shared
  // prologue of the set-up, before its tail).
  std::function<void(MainWindow&)> setUp;
  // Draws the current screen of the calculator.
  std::function<void(MainWindow&, DrawContext&)> paint;
  // One press of the main button on any screen of the calculator.
  std::function<void(MainWindow&)> press;
  // The user selected radio button `index` (0..8).
  std::function<void(MainWindow&, Int64 index)> radio;
  // The user pressed ColorButton `index` (0..3).
  std::function<void(MainWindow&, Int64 index)> extraButton;
  // The exclusive set radio button `index` belongs to on the current screen;
  // buttons of one set clear each other. Unset: all shown buttons form one set.
  std::function<Int64(const MainWindow&, Int64 index)> radioGroup;
};

// Registers (or replaces) the entry of a program code.
void registerCalculator(Int64 code, CalculatorEntry entry);
// The entry of a program code, or nullptr where none is registered.
const CalculatorEntry* findCalculator(Int64 code);
// Removes every entry (tests start from a known table).
void clearCalculators();
// The program codes that have an entry, in increasing order.
std::vector<Int64> registeredCodes();
