/*
 * Adds the two bonds calculators to the Valuation menu, Bonds at place 50 and Term Structure at
 * place 60. Each entry gives its help, set-up, paint and main-button handlers, plus a factory for
 * the state those handlers later read back. Only Bonds adds the radio, extra-button and help-text
 * hooks, which its results and table screens rely on.
 */
#include "calc/bonds/bonds_family.h"

#include "calc/bonds/bond_results.h"
#include "calc/bonds/bond_screens.h"
#include "calc/bonds/term_structure_results.h"
#include "calc/bonds/term_structure_screens.h"
#include "input/buttons.h"
#include "window/screen_table.h"

void registerBondsFamily() {
  // makeState<BondsState> creates the state that paintHorizonTable and bondsHelpText read with
  // get<BondsState>. A different type here would break those reads.
  registerCalculator(kBondsCode, {.menu = CalculatorMenu::Valuation,
                                  .menuPlace = 50,
                                  .itemName = "Bonds",
                                  .itemText = "Bonds",
                                  .help = bondsHelp(),
                                  .setUp = setUpBonds,
                                  .paint = paintBonds,
                                  .press = bondsPress,
                                  .radio = chooseBox5Or6,  // 0 solves the yield (box 5 hidden), 1 the price
                                  .extraButton = bondsExtraButton,
                                  .helpText = bondsHelpText,
                                  .makeState = makeState<BondsState>});
  // Term Structure has a title distinct from its menu text. It registers no radio, extra-button or
  // help-text hook, because its screens have no price/yield choice, Data button or table.
  registerCalculator(kTermStructureCode, {.menu = CalculatorMenu::Valuation,
                                          .menuPlace = 60,
                                          .itemName = "TermStructure",
                                          .itemText = "Term Structure",
                                          .title = "Term Structure of Interest Rates",
                                          .help = termStructureHelp(),
                                          .setUp = setUpTermStructure,
                                          .paint = paintTermStructure,
                                          .press = termStructurePress,
                                          .makeState = makeState<TermStructureState>});
}
