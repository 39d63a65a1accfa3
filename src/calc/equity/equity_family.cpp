/*
 * Puts the four equity calculators into the per-code table, each through one registerCalculator
 * call with a CalculatorEntry built from designated initializers. Each entry supplies the menu
 * item, title, help list and the set-up, paint and Okay-button callbacks. Its makeState<T> gives
 * the calculator its own state type, which the flow code reads back through w.calculator.get<T>().
 * Fields an entry leaves out keep CalculatorEntry's defaults.
 */
#include "calc/equity/equity_family.h"

#include "calc/equity/multistage_results.h"
#include "calc/equity/multistage_screens.h"
#include "calc/equity/option_results.h"
#include "calc/equity/option_screens.h"
#include "calc/equity/stock_div_results.h"
#include "calc/equity/stock_div_screens.h"
#include "calc/equity/stock_pe_results.h"
#include "calc/equity/stock_pe_screens.h"
#include "input/buttons.h"
#include "window/screen_table.h"

void registerEquityFamily() {
  // The four menuPlace values (70, 80, 90, 120) rise in the order of registration, all under the
  // Valuation menu.
  registerCalculator(kStocksCode, {.menu = CalculatorMenu::Valuation,
                                   .menuPlace = 70,
                                   .itemName = "Stocks",
                                   .itemText = "Stocks (Dividend-Discount)",
                                   .title = "The Constant-Dividend-Growth Model",
                                   .help = stocksHelp(),
                                   .setUp = setUpStocks,
                                   .paint = paintStocks,
                                   .press = stocksPress,
                                   .radio = stocksRadio,
                                   .makeState = makeState<StocksState>});
  // Its data are entered on the stage grid; screen 1 asks the questions.
  registerCalculator(kMultiStageCode, {.menu = CalculatorMenu::Valuation,
                                       .menuPlace = 80,
                                       .itemName = "StocksMulti",
                                       .itemText = "Stocks (Multi-Stage)",
                                       .title = "The Multi-Stage Dividend-Discount Model",
                                       .help = multiStageHelp(),
                                       .setUp = setUpMultiStage,
                                       .paint = paintStocksMulti,
                                       .press = multiStagePress,
                                       .radio = multiStageRadio,
                                       .radioGroup = multiStageRadioGroup,
                                       .helpText = multiStageHelpText,
                                       .makeState = makeState<MultiStageState>,
                                       .dataEntryScreen = SecondEntryScreen});
  // This is the only entry with no radio callback and the only one with a helpScreen, since its
  // help list is keyed by what the screen shows rather than by screen number.
  registerCalculator(kStocksPECode, {.menu = CalculatorMenu::Valuation,
                                     .menuPlace = 90,
                                     .itemName = "StockPE",
                                     .itemText = "Stocks (Price/Earnings)",
                                     .title = "A Price-Earnings Model",
                                     .help = stocksPEHelp(),
                                     .setUp = setUpStocksPE,
                                     .paint = paintStocksPE,
                                     .press = stocksPEPress,
                                     .helpScreen = stocksPEHelpScreen,
                                     .makeState = makeState<StocksPEState>});
  // The option model's radio buttons go to chooseBox5Or6, shared code rather than a callback of
  // its own.
  registerCalculator(kOptionsCode, {.menu = CalculatorMenu::Valuation,
                                    .menuPlace = 120,
                                    .itemName = "Options",
                                    .itemText = "Options",
                                    .title = "Option Valuation",
                                    .help = optionsHelp(),
                                    .setUp = setUpOptions,
                                    .paint = paintOptions,
                                    .press = optionsPress,
                                    .radio = chooseBox5Or6,
                                    .makeState = makeState<OptionsState>});
}
