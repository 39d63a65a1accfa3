#include "calc/bonds/bonds_family.h"

#include "calc/bonds/bond_screens.h"
#include "calc/bonds/term_structure_screens.h"
#include "window/screen_table.h"

void registerBondsFamily() {
  CalculatorEntry bonds;
  bonds.setUp = setUpBonds;
  bonds.paint = paintBonds;
  bonds.press = bondsPress;
  bonds.radio = bondsRadio;
  bonds.extraButton = bondsExtraButton;
  registerCalculator(kBondsCode, bonds);

  CalculatorEntry termStructure;
  termStructure.setUp = setUpTermStructure;
  termStructure.paint = paintTermStructure;
  termStructure.press = termStructurePress;
  registerCalculator(kTermStructureCode, termStructure);
}
