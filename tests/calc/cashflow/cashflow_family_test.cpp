#include "calc/cashflow/cashflow_family.h"

#include <gtest/gtest.h>

#include "calc/cashflow/annuity_screens.h"
#include "calc/cashflow/future_value_screens.h"
#include "calc/cashflow/irr_screens.h"
#include "support/expected_commands.h"
#include "support/registered_calculators.h"

// Each calculator of the family: its code, its menu and place there, its
// item's name and text, and the window title its command sets.
TEST(CashflowFamily, RegistersEachCommandWithItsMenuItemAndTitle) {
  RegisteredCalculators table(registerCashflowFamily);
  expectCommands({
      {kFutureValueCode, CalculatorMenu::Valuation, 10, "FutureValue", "Present/Future Value", "Present Value"},
      {kImplicitReturnCode, CalculatorMenu::Valuation, 20, "IRR", "Implicit Return", "Implicit Rate of Return"},
      {kAnnuitiesCode, CalculatorMenu::Valuation, 30, "Annuities", "Annuities", "Annuities"},
  });
}
