#include "calc/loans/loans_family.h"

#include <gtest/gtest.h>

#include "calc/loans/amortized_screens.h"
#include "calc/loans/loan_shop_screens.h"
#include "support/expected_commands.h"
#include "support/registered_calculators.h"

// Each calculator of the family: its code, its menu and place there, its
// item's name and text, and the window title its command sets.
TEST(LoansFamily, RegistersEachCommandWithItsMenuItemAndTitle) {
  RegisteredCalculators table(registerLoansFamily);
  expectCommands({
      {kLoanShopCode, CalculatorMenu::Planning, 70, "LoanShop", "Loan Shopper", "Loan Shopper"},
      {kAmortizedCode, CalculatorMenu::Valuation, 40, "AmortizedLoans", "Amortized Loans", "Amortized Loans"},
  });
}
