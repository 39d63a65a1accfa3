// The help texts of Federal Income Taxes.

#include "calc/planning/taxes_screens.h"

// Help texts keyed by screen number: 1 is the entry screen, 2 the results screen.
std::vector<ScreenHelp> taxesHelp() {
  // Screen 2's text explains the three figures shown in blue and points to the Data button for
  // trying other entries.
  return {
      {1,
       {"The program will determine your federal taxes, based on your filing status and your taxable",
        " income (your income net of all adjustments such as mortgage interest and charitable contributions)."}},
      {2,
       {"Here (in blue) are your tax, your average tax rate (your tax divided by your taxable income) and",
        "your marginal tax rate (the tax rate on one more dollar of income).  If you click the Data button,",
        "you can change your taxable income and filing status and see how these changes affect your tax."}},
  };
}
