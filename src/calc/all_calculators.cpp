#include "calc/all_calculators.h"

void registerAllCalculators() {}
