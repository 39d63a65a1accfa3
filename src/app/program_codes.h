#pragma once
// The nineteen calculator commands: menu, item name and text, program code
// and window title, in menu order.

#include <string>
#include <vector>

#include "core/int64.h"

struct CalculatorCommand {
  std::string menu;
  std::string itemName;
  std::string itemText;
  Int64 code;
  std::string title;
};

const std::vector<CalculatorCommand>& calculatorCommands();
// The command of a program code, or nullptr.
const CalculatorCommand* commandForCode(Int64 code);
