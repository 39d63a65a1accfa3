#include "calc/planning/planning_family.h"

#include "calc/planning/accumulating_screens.h"
#include "calc/planning/college_screens.h"
#include "calc/planning/planning_screens.h"
#include "calc/planning/spending_screens.h"
#include "calc/planning/taxes_screens.h"
#include "window/screen_table.h"

void registerPlanningFamily() {
  CalculatorEntry accumulating;
  accumulating.setUp = setUpAccumulating;
  accumulating.paint = paintAccumulating;
  accumulating.press = accumulatingPress;
  accumulating.radio = solveForRadio;
  accumulating.boxWidth = 100;
  accumulating.fieldLength = 10;
  registerCalculator(kAccumulatingCode, accumulating);

  CalculatorEntry spending;
  spending.setUp = setUpSpending;
  spending.paint = paintSpending;
  spending.press = spendingPress;
  spending.radio = solveForRadio;
  spending.boxWidth = 100;
  spending.fieldLength = 10;
  registerCalculator(kSpendingCode, spending);

  CalculatorEntry taxes;
  taxes.setUp = setUpTaxes;
  taxes.paint = paintTaxes;
  taxes.press = taxesPress;
  taxes.radio = taxesRadio;
  taxes.fieldLength = 12;  // an income of up to twelve characters
  registerCalculator(kTaxesCode, taxes);

  CalculatorEntry college;
  college.setUp = setUpCollege;
  college.paint = paintCollege;
  college.press = collegePress;
  registerCalculator(kCollegeCode, college);
}
