#include "calc/all_calculators.h"

#include "calc/bonds/bonds_family.h"
#include "calc/equity/equity_family.h"
#include "calc/planning/planning_family.h"
#include "calc/technical/technical_family.h"

// One family a line.
void registerAllCalculators() {
  registerBondsFamily();
  registerEquityFamily();
  registerTechnicalFamily();
  registerPlanningFamily();
}
