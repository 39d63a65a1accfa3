/*
 * Registers the Technical Analysis calculator under its code, wiring its set-up, paint, main
 * button, button handlers, chart clicks and pick zones into the calculator table.
 */
#include "calc/technical/technical_family.h"

#include "calc/technical/technical_screens.h"
#include "calc/technical/technical_state.h"
#include "window/screen_table.h"

void registerTechnicalFamily() {
  // Radio events go to technicalReason and extra-button events to technicalSignal, each with the
  // button's index, which those handlers check against their own button counts and screen.
  registerCalculator(kTechnicalCode, {.menu = CalculatorMenu::Valuation,
                                      .menuPlace = 100,
                                      .itemName = "Technical",
                                      .itemText = "Technical Analysis",
                                      .help = technicalHelp(),
                                      .setUp = setUpTechnical,
                                      .paint = paintTechnical,
                                      .press = technicalPlay,
                                      .radio = technicalReason,
                                      .extraButton = technicalSignal,
                                      .mouseDown = technicalChartPick,
                                      .pickZones = technicalPickZones,
                                      .makeState = makeState<TechnicalState>});
}
