#include "calc/bonds/bonds_family.h"

#include "calc/bonds/bond_screens.h"
#include "calc/bonds/bond_state.h"
#include "calc/bonds/term_structure_results.h"
#include "calc/bonds/term_structure_screens.h"
#include "window/screen_table.h"

void registerBondsFamily() {
  registerCalculator(kBondsCode, {.setUp = setUpBonds, .paint = paintBonds, .press = bondsPress, .radio = bondsRadio,
                                  .extraButton = bondsExtraButton, .helpText = bondsHelpText,
                                  .makeState = makeState<BondsState>});
  registerCalculator(kTermStructureCode,
                     {.setUp = setUpTermStructure, .paint = paintTermStructure, .press = termStructurePress,
                      .makeState = makeState<TermStructureState>});
}
