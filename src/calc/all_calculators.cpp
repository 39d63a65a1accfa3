#include "calc/all_calculators.h"

#include "calc/bonds/bonds_family.h"
#include "calc/cashflow/cashflow_family.h"
#include "calc/equity/equity_family.h"
#include "calc/loans/loans_family.h"
#include "calc/planning/planning_family.h"
#include "calc/portfolio/portfolio_family.h"
#include "calc/technical/technical_family.h"
#include "window/screen_table.h"

// One family folder a line. Once they are all in the table, a second call
// leaves it as it is, so windows that start later only read it.
void registerAllCalculators() {
  if (allRegistered()) return;
  registerBondsFamily();
  registerCashflowFamily();
  registerEquityFamily();
  registerTechnicalFamily();
  registerPortfolioFamily();
  registerPlanningFamily();
  registerLoansFamily();
  markAllRegistered();
}
