/*
 * Keeps the program-wide table of calculators: a map by program code, held in a function-local
 * static made on first use, plus a flag for complete registration. registerCalculator checks for
 * clashes before storing and clears the flag. Lookups give a pointer into the map or a shared
 * default entry. The menu lists read the map in ascending code order.
 */
#include "window/screen_table.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// The program's calculators: configuration filled at start-up, not the
// state of any window.
struct Table {
  std::map<Int64, CalculatorEntry> entries;
  bool complete = false;
};

Table& registry() {
  static Table t;
  return t;
}

std::map<Int64, CalculatorEntry>& table() { return registry().entries; }

}  // namespace

void registerCalculator(Int64 code, CalculatorEntry entry) {
  const std::string name = std::to_string(code);
  for (const auto& [other, e] : table()) {
    // Existing entries without an item name never clash, so a nameless entry can be replaced under
    // any name; re-registering a code under its own name replaces it.
    if (e.itemName.empty()) continue;
    if (other == code && e.itemName != entry.itemName) {
      throw std::logic_error("program code " + name + " is taken by " + e.itemName + ": choose a free code");
    }
    if (other != code && e.itemName == entry.itemName) {
      throw std::logic_error("item name " + e.itemName + " is taken by program code " + std::to_string(other));
    }
  }
  if (entry.title.empty()) entry.title = entry.itemText;
  registry().complete = false;
  table()[code] = std::move(entry);
}

bool allRegistered() { return registry().complete; }

void markAllRegistered() { registry().complete = true; }

const CalculatorEntry* findCalculator(Int64 code) {
  auto it = table().find(code);
  // The pointer stays valid until clearCalculators; a later registration of the same code
  // overwrites what it points to.
  return it == table().end() ? nullptr : &it->second;
}

const CalculatorEntry& entryOrDefault(Int64 code) {
  // One default-constructed entry serves every unregistered code for the program's whole run.
  static const CalculatorEntry defaults;
  const CalculatorEntry* calc = findCalculator(code);
  return calc != nullptr ? *calc : defaults;
}

void paintCalculator(const MainWindow& w, DrawContext& g) {
  const CalculatorEntry* calc = findCalculator(w.gProgram);
  if (calc != nullptr && calc->paint) calc->paint(w, g);
}

void clearCalculators() {
  registry().complete = false;
  table().clear();
}

std::vector<Int64> registeredCodes() {
  std::vector<Int64> codes;
  for (const auto& [code, entry] : table()) codes.push_back(code);
  return codes;
}

std::vector<Int64> menuCodes(CalculatorMenu menu) {
  std::vector<Int64> codes;
  // Calculators registered with no menu never appear in any list, even when None is asked for.
  if (menu == CalculatorMenu::None) return codes;
  // The map yields codes in ascending order, which the stable sort keeps among equal places: codes
  // 3 (place 1), 5 (place 2), 8 (place 1) give 3, 8, 5.
  for (const auto& [code, entry] : table())
    if (entry.menu == menu) codes.push_back(code);
  // Items of one place stand in the order of their codes.
  std::stable_sort(codes.begin(), codes.end(),
                   [](Int64 a, Int64 b) { return table().at(a).menuPlace < table().at(b).menuPlace; });
  return codes;
}

std::vector<Int64> commandCodes() {
  std::vector<Int64> codes = menuCodes(CalculatorMenu::Planning);
  const std::vector<Int64> valuation = menuCodes(CalculatorMenu::Valuation);
  codes.insert(codes.end(), valuation.begin(), valuation.end());
  return codes;
}
