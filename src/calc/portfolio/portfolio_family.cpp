/*
 * Registers Mean-Variance Analysis under its code. It hands the table its menu place, help texts,
 * screen handlers, radio grouping, state factory, box decimals and data entry screen.
 */
#include "calc/portfolio/portfolio_family.h"

#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
#include "window/screen_table.h"

void registerPortfolioFamily() {
  // The state comes from makeState<MeanVarState>, which holds the answers and the last frontier
  // between events. Its boxes show four decimals, and the data grid is its second entry screen.
  registerCalculator(kMeanVarianceCode, {.menu = CalculatorMenu::Valuation,
                                         .menuPlace = 110,
                                         .itemName = "MeanVariance",
                                         .itemText = "Mean-Variance Analysis",
                                         .help = meanVarianceHelp(),
                                         .setUp = setUpMeanVariance,
                                         .paint = paintMeanVariance,
                                         .press = meanVariancePress,
                                         .radio = meanVarianceRadio,
                                         .extraButton = meanVarianceExtraButton,
                                         .radioGroup = meanVarianceRadioGroup,
                                         .makeState = makeState<MeanVarState>,
                                         .boxDecimals = 4,
                                         .dataEntryScreen = SecondEntryScreen});
}
