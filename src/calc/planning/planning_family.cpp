#include "calc/planning/planning_family.h"

#include "calc/planning/accumulating_screens.h"
#include "calc/planning/buy_lease_screens.h"
#include "calc/planning/college_screens.h"
#include "calc/planning/planning_shared_screens.h"
#include "calc/planning/retirement_screens.h"
#include "calc/planning/spending_screens.h"
#include "calc/planning/taxes_screens.h"
#include "window/screen_table.h"

void registerPlanningFamily() {
  registerCalculator(kAccumulatingCode, {.setUp = setUpAccumulating, .paint = paintAccumulating,
                                         .press = accumulatingPress, .radio = solveForRadio,
                                         .makeState = makeState<AccumulatingState>, .boxWidth = 100,
                                         .fieldLength = 10});
  registerCalculator(kSpendingCode, {.setUp = setUpSpending, .paint = paintSpending, .press = spendingPress,
                                     .radio = solveForRadio, .makeState = makeState<SpendingState>,
                                     .boxWidth = 100, .fieldLength = 10});
  // An income of up to twelve characters.
  registerCalculator(kTaxesCode, {.setUp = setUpTaxes, .paint = paintTaxes, .press = taxesPress,
                                  .radio = taxesRadio, .makeState = makeState<TaxState>, .fieldLength = 12});
  registerCalculator(kCollegeCode, {.setUp = setUpCollege, .paint = paintCollege, .press = collegePress,
                                    .makeState = makeState<CollegeState>});
  registerCalculator(kRetirementCode, {.setUp = setUpRetirement, .paint = paintRetirement, .press = retirementPress,
                                       .extraButton = retirementExtraButton,
                                       .makeState = makeState<RetirementState>});
  registerCalculator(kBuyLeaseCode, {.setUp = setUpBuyLease, .paint = paintBuyLease, .press = buyLeasePress,
                                     .makeState = makeState<BuyLeaseState>});
}
