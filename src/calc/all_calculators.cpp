#include "calc/all_calculators.h"

#include "calc/bonds/bonds_family.h"
#include "calc/cashflow/cashflow_family.h"
#include "calc/equity/equity_family.h"
#include "calc/loans/loans_family.h"
#include "calc/planning/planning_family.h"
#include "calc/portfolio/portfolio_family.h"
#include "calc/technical/technical_family.h"

// One family folder a line.
void registerAllCalculators() {
  registerBondsFamily();
  registerCashflowFamily();
  registerEquityFamily();
  registerTechnicalFamily();
  registerPortfolioFamily();
  registerPlanningFamily();
  registerLoansFamily();
}
