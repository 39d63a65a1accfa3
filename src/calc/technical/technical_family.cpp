#include "calc/technical/technical_family.h"

#include "calc/technical/technical_screens.h"
#include "window/screen_table.h"

void registerTechnicalFamily() {
  CalculatorEntry technical;
  technical.setUp = setUpTechnical;
  technical.paint = paintTechnical;
  technical.press = technicalPlay;
  technical.radio = technicalReason;
  technical.extraButton = technicalSignal;
  technical.mouseDown = technicalChartPick;
  registerCalculator(kTechnicalCode, technical);
}
