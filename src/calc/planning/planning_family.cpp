/*
 * Registers the six calculators of the Planning menu with registerCalculator, one call each, keyed
 * by their codes. Each entry gives the menu item's name and text, its help texts, its set-up,
 * paint and main-button functions, and a makeState that creates that calculator's own state type.
 * The menuPlace values run from 10 to 60 in steps of 10. Accumulating and Spending share
 * solveForPress and chooseVariable, each instantiated with its own plan type and solver.
 * Retirement is the only one given an extra button.
 */
#include "calc/planning/planning_family.h"

#include "calc/planning/accumulating_screens.h"
#include "calc/planning/buy_lease_screens.h"
#include "calc/planning/college_screens.h"
#include "calc/planning/planning_shared_screens.h"
#include "calc/planning/retirement_screens.h"
#include "calc/planning/spending_screens.h"
#include "calc/planning/taxes_screens.h"
#include "flow/data_return.h"
#include "input/buttons.h"
#include "window/screen_table.h"

// The help functions (solveForHelp, taxesHelp and the others) are called while the registration
// values are built, so each help text is produced once, when this function runs.
void registerPlanningFamily() {
  // Accumulating and Spending differ only in their codes, menu places, names, set-up, paint,
  // solver and state. Both use a box width of 100 and a field length of 10.
  registerCalculator(kAccumulatingCode, {.menu = CalculatorMenu::Planning,
                                         .menuPlace = 10,
                                         .itemName = "Accumulating",
                                         .itemText = "Accumulating Wealth",
                                         .help = solveForHelp(),
                                         .setUp = setUpAccumulating,
                                         .paint = paintAccumulating,
                                         .press = solveForPress<SavingPlan, solveSavingPlan>,
                                         .radio = chooseVariable,
                                         .makeState = makeState<AccumulatingState>,
                                         .boxWidth = 100,
                                         .fieldLength = 10});
  // solveForPress is instantiated with SpendingPlan and solveSpendingPlan, so the same press logic
  // solves for the chosen variable with Spending's own solver.
  registerCalculator(kSpendingCode, {.menu = CalculatorMenu::Planning,
                                     .menuPlace = 20,
                                     .itemName = "Spending",
                                     .itemText = "Spending Wealth",
                                     .help = solveForHelp(),
                                     .setUp = setUpSpending,
                                     .paint = paintSpending,
                                     .press = solveForPress<SpendingPlan, solveSpendingPlan>,
                                     .radio = chooseVariable,
                                     .makeState = makeState<SpendingState>,
                                     .boxWidth = 100,
                                     .fieldLength = 10});
  // An income of up to twelve characters.
  registerCalculator(kTaxesCode, {.menu = CalculatorMenu::Planning,
                                  .menuPlace = 30,
                                  .itemName = "TaxRates",
                                  .itemText = "Federal Income Taxes",
                                  .help = taxesHelp(),
                                  .setUp = setUpTaxes,
                                  .paint = paintTaxes,
                                  .press = taxesPress,
                                  .radio = taxesRadio,
                                  .makeState = makeState<TaxState>,
                                  .fieldLength = 12});
  // College and Buy or Lease set no radio, boxWidth or fieldLength, so those take the
  // registration's defaults. College's press is collegePress, which computes and keeps a
  // CollegePlan.
  registerCalculator(kCollegeCode, {.menu = CalculatorMenu::Planning,
                                    .menuPlace = 40,
                                    .itemName = "College",
                                    .itemText = "College Planner",
                                    .help = collegeHelp(),
                                    .setUp = setUpCollege,
                                    .paint = paintCollege,
                                    .press = collegePress,
                                    .makeState = makeState<CollegeState>});
  // Retirement's extra button is dataButton, instantiated with the table and graph screen
  // constants as template arguments.
  registerCalculator(kRetirementCode, {.menu = CalculatorMenu::Planning,
                                       .menuPlace = 50,
                                       .itemName = "Retirement",
                                       .itemText = "Retirement Planner",
                                       .help = retirementHelp(),
                                       .setUp = setUpRetirement,
                                       .paint = paintRetirement,
                                       .press = retirementPress,
                                       .extraButton = dataButton<kRetirementTable, kRetirementGraph>,
                                       .makeState = makeState<RetirementState>});
  // makeState creates a BuyLeaseState, whose lease field is the analysis that paintBuyLease reads
  // on the results screen.
  registerCalculator(kBuyLeaseCode, {.menu = CalculatorMenu::Planning,
                                     .menuPlace = 60,
                                     .itemName = "BuyLease",
                                     .itemText = "Buy or Lease a Car?",
                                     .help = buyLeaseHelp(),
                                     .setUp = setUpBuyLease,
                                     .paint = paintBuyLease,
                                     .press = buyLeasePress,
                                     .makeState = makeState<BuyLeaseState>});
}
