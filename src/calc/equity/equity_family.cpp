#include "calc/equity/equity_family.h"

#include "calc/equity/option_screens.h"
#include "calc/equity/stock_div_screens.h"
#include "calc/equity/stock_pe_screens.h"
#include "window/screen_table.h"

void registerEquityFamily() {
  CalculatorEntry stocks;
  stocks.setUp = setUpStocks;
  stocks.paint = paintStocks;
  stocks.press = stocksPress;
  stocks.radio = stocksRadio;
  registerCalculator(kStocksCode, stocks);

  CalculatorEntry priceEarnings;
  priceEarnings.setUp = setUpStocksPE;
  priceEarnings.paint = paintStocksPE;
  priceEarnings.press = stocksPEPress;
  registerCalculator(kStocksPECode, priceEarnings);

  CalculatorEntry options;
  options.setUp = setUpOptions;
  options.paint = paintOptions;
  options.press = optionsPress;
  options.radio = optionsRadio;
  registerCalculator(kOptionsCode, options);
}
