#include "calc/portfolio/portfolio_family.h"

#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
#include "window/screen_table.h"

void registerPortfolioFamily() {
  CalculatorEntry meanVariance;
  meanVariance.setUp = setUpMeanVariance;
  meanVariance.paint = paintMeanVariance;
  meanVariance.press = meanVariancePress;
  meanVariance.radio = meanVarianceRadio;
  meanVariance.radioGroup = meanVarianceRadioGroup;
  meanVariance.extraButton = meanVarianceExtraButton;
  meanVariance.chartOverlay = frontierChartOverlay;
  meanVariance.boxDecimals = 4;
  meanVariance.dataEntryScreen = SecondEntryScreen;
  registerCalculator(kMeanVarianceCode, meanVariance);
}
