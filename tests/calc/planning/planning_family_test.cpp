#include "calc/planning/planning_family.h"

#include <gtest/gtest.h>

#include "calc/planning/accumulating_screens.h"
#include "calc/planning/buy_lease_screens.h"
#include "calc/planning/college_screens.h"
#include "calc/planning/retirement_screens.h"
#include "calc/planning/spending_screens.h"
#include "calc/planning/taxes_screens.h"
#include "support/expected_commands.h"
#include "support/registered_calculators.h"

// Each calculator of the family: its code, its menu and place there, its
// item's name and text, and the window title its command sets.
TEST(PlanningFamily, RegistersEachCommandWithItsMenuItemAndTitle) {
  RegisteredCalculators table(registerPlanningFamily);
  expectCommands({
      {kAccumulatingCode, CalculatorMenu::Planning, 10, "Accumulating", "Accumulating Wealth", "Accumulating Wealth"},
      {kSpendingCode, CalculatorMenu::Planning, 20, "Spending", "Spending Wealth", "Spending Wealth"},
      {kTaxesCode, CalculatorMenu::Planning, 30, "TaxRates", "Federal Income Taxes", "Federal Income Taxes"},
      {kCollegeCode, CalculatorMenu::Planning, 40, "College", "College Planner", "College Planner"},
      {kRetirementCode, CalculatorMenu::Planning, 50, "Retirement", "Retirement Planner", "Retirement Planner"},
      {kBuyLeaseCode, CalculatorMenu::Planning, 60, "BuyLease", "Buy or Lease a Car?", "Buy or Lease a Car?"},
  });
}
