#include "calc/technical/technical_family.h"

#include <gtest/gtest.h>

#include "calc/technical/technical_screens.h"
#include "support/expected_commands.h"
#include "support/registered_calculators.h"

// Each calculator of the family: its code, its menu and place there, its
// item's name and text, and the window title its command sets.
TEST(TechnicalFamily, RegistersEachCommandWithItsMenuItemAndTitle) {
  RegisteredCalculators table(registerTechnicalFamily);
  expectCommands({
      {kTechnicalCode, CalculatorMenu::Valuation, 100, "Technical", "Technical Analysis", "Technical Analysis"},
  });
}
