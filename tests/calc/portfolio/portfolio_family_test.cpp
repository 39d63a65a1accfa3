#include "calc/portfolio/portfolio_family.h"

#include <gtest/gtest.h>

#include "calc/portfolio/mean_var_screens.h"
#include "support/expected_commands.h"
#include "support/registered_calculators.h"

// Each calculator of the family: its code, its menu and place there, its
// item's name and text, and the window title its command sets.
TEST(PortfolioFamily, RegistersEachCommandWithItsMenuItemAndTitle) {
  RegisteredCalculators table(registerPortfolioFamily);
  expectCommands({
      {kMeanVarianceCode, CalculatorMenu::Valuation, 110, "MeanVariance", "Mean-Variance Analysis",
       "Mean-Variance Analysis"},
  });
}
