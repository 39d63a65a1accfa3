#include "calc/equity/equity_family.h"

#include <gtest/gtest.h>

#include "calc/equity/multistage_screens.h"
#include "calc/equity/option_screens.h"
#include "calc/equity/stock_div_screens.h"
#include "calc/equity/stock_pe_screens.h"
#include "support/expected_commands.h"
#include "support/registered_calculators.h"

// Each calculator of the family: its code, its menu and place there, its
// item's name and text, and the window title its command sets.
TEST(EquityFamily, RegistersEachCommandWithItsMenuItemAndTitle) {
  RegisteredCalculators table(registerEquityFamily);
  expectCommands({
      {kStocksCode, CalculatorMenu::Valuation, 70, "Stocks", "Stocks (Dividend-Discount)",
       "The Constant-Dividend-Growth Model"},
      {kMultiStageCode, CalculatorMenu::Valuation, 80, "StocksMulti", "Stocks (Multi-Stage)",
       "The Multi-Stage Dividend-Discount Model"},
      {kStocksPECode, CalculatorMenu::Valuation, 90, "StockPE", "Stocks (Price/Earnings)", "A Price-Earnings Model"},
      {kOptionsCode, CalculatorMenu::Valuation, 120, "Options", "Options", "Option Valuation"},
  });
}
