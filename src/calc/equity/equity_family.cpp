#include "calc/equity/equity_family.h"

#include "calc/equity/multistage_results.h"
#include "calc/equity/multistage_screens.h"
#include "calc/equity/option_results.h"
#include "calc/equity/option_screens.h"
#include "calc/equity/stock_div_results.h"
#include "calc/equity/stock_div_screens.h"
#include "calc/equity/stock_pe_results.h"
#include "calc/equity/stock_pe_screens.h"
#include "window/screen_table.h"

void registerEquityFamily() {
  registerCalculator(kStocksCode, {.setUp = setUpStocks, .paint = paintStocks, .press = stocksPress,
                                   .radio = stocksRadio, .makeState = makeState<StocksState>});
  // Its data are entered on the stage grid; screen 1 asks the questions.
  registerCalculator(kMultiStageCode,
                     {.setUp = setUpMultiStage, .paint = paintStocksMulti, .press = multiStagePress,
                      .radio = multiStageRadio, .radioGroup = multiStageRadioGroup,
                      .helpText = multiStageHelpText, .makeState = makeState<MultiStageState>,
                      .dataEntryScreen = SecondEntryScreen});
  registerCalculator(kStocksPECode, {.setUp = setUpStocksPE, .paint = paintStocksPE, .press = stocksPEPress,
                                     .helpScreen = stocksPEHelpScreen, .makeState = makeState<StocksPEState>});
  registerCalculator(kOptionsCode, {.setUp = setUpOptions, .paint = paintOptions, .press = optionsPress,
                                    .radio = optionsRadio, .makeState = makeState<OptionsState>});
}
