/*
 * Registers program code 18 with only its callbacks and its data-entry screen set, leaving every
 * other CalculatorEntry field at its default.
 */
#include "calc/equity/multistage_family.h"

#include "calc/equity/multistage_screens.h"
#include "window/screen_table.h"

void registerMultiStageStock() {
  CalculatorEntry multiStage;
  multiStage.setUp = setUpMultiStage;
  multiStage.paint = paintStocksMulti;
  multiStage.press = multiStagePress;
  multiStage.radio = multiStageRadio;
  multiStage.radioGroup = multiStageRadioGroup;
  multiStage.dataEntryScreen = SecondEntryScreen;  // the stage grid; screen 1 asks the questions
  registerCalculator(kMultiStageCode, multiStage);
}
