#include "calc/bonds/bonds_family.h"

#include <gtest/gtest.h>

#include "calc/bonds/bond_screens.h"
#include "calc/bonds/term_structure_screens.h"
#include "support/expected_commands.h"
#include "support/registered_calculators.h"

// Each calculator of the family: its code, its menu and place there, its
// item's name and text, and the window title its command sets.
TEST(BondsFamily, RegistersEachCommandWithItsMenuItemAndTitle) {
  RegisteredCalculators table(registerBondsFamily);
  expectCommands({
      {kBondsCode, CalculatorMenu::Valuation, 50, "Bonds", "Bonds", "Bonds"},
      {kTermStructureCode, CalculatorMenu::Valuation, 60, "TermStructure", "Term Structure",
       "Term Structure of Interest Rates"},
  });
}
