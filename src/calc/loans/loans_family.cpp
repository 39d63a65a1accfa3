#include "calc/loans/loans_family.h"

#include "calc/loans/amortized_screens.h"
#include "calc/loans/loan_shop_screens.h"
#include "window/screen_table.h"

void registerLoansFamily() {
  CalculatorEntry amortized;
  amortized.setUp = setUpAmortized;
  amortized.paint = paintAmortized;
  amortized.press = amortizedPress;
  amortized.radio = amortizedRadio;
  amortized.extraButton = amortizedExtraButton;
  amortized.boxWidth = 100;
  amortized.fieldLength = 10;
  registerCalculator(kAmortizedCode, amortized);

  CalculatorEntry shopper;
  shopper.setUp = setUpLoanShop;
  shopper.paint = paintLoanShop;
  shopper.press = loanShopPress;
  registerCalculator(kLoanShopCode, shopper);
}
