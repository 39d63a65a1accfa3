#include "calc/all_calculators.h"

#include "calc/bonds/bonds_family.h"
#include "calc/planning/planning_family.h"

// One family a line.
void registerAllCalculators() {
  registerBondsFamily();
  registerPlanningFamily();
}
