#include "window/screen_table.h"

#include <map>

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
  registry().complete = false;
  table()[code] = std::move(entry);
}

bool allRegistered() { return registry().complete; }

void markAllRegistered() { registry().complete = true; }

const CalculatorEntry* findCalculator(Int64 code) {
  auto it = table().find(code);
  return it == table().end() ? nullptr : &it->second;
}

const CalculatorEntry& entryOrDefault(Int64 code) {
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
