#include "window/screen_table.h"

#include <map>

namespace {
std::map<Int64, CalculatorEntry>& table() {
  static std::map<Int64, CalculatorEntry> entries;
  return entries;
}
}  // namespace

void registerCalculator(Int64 code, CalculatorEntry entry) { table()[code] = std::move(entry); }

const CalculatorEntry* findCalculator(Int64 code) {
  auto it = table().find(code);
  return it == table().end() ? nullptr : &it->second;
}

const CalculatorEntry& entryOrDefault(Int64 code) {
  static const CalculatorEntry defaults;
  const CalculatorEntry* calc = findCalculator(code);
  return calc != nullptr ? *calc : defaults;
}

void clearCalculators() { table().clear(); }

std::vector<Int64> registeredCodes() {
  std::vector<Int64> codes;
  for (const auto& [code, entry] : table()) codes.push_back(code);
  return codes;
}
