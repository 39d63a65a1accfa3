#include "calc/all_calculators.h"

#include "calc/bonds/bonds_family.h"

void registerAllCalculators() { registerBondsFamily(); }
