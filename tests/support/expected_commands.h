#pragma once
// Checks what a family registers for the frame's menus and commands.

#include <gtest/gtest.h>

#include <initializer_list>

#include "window/screen_table.h"

// One calculator's command as the menus show it.
struct ExpectedCommand {
  Int64 code;
  CalculatorMenu menu;
  Int64 menuPlace;  // the Planning and Valuation items stand in the order of the menus
  const char* itemName;
  const char* itemText;
  const char* title;
};

// The table holds these calculators and no others, each registered with its
// command and with help texts.
inline void expectCommands(std::initializer_list<ExpectedCommand> commands) {
  ASSERT_EQ(registeredCodes().size(), commands.size());
  for (const ExpectedCommand& c : commands) {
    SCOPED_TRACE(c.itemName);
    const CalculatorEntry* calc = findCalculator(c.code);
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->menu, c.menu);
    EXPECT_EQ(calc->menuPlace, c.menuPlace);
    EXPECT_EQ(calc->itemName, c.itemName);
    EXPECT_EQ(calc->itemText, c.itemText);
    EXPECT_EQ(calc->title, c.title);
    EXPECT_FALSE(calc->help.empty());
  }
}
