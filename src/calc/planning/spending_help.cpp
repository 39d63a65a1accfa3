// The help texts of Spending Wealth.

#include "calc/common/help_phrases.h"
#include "calc/planning/spending_screens.h"

std::vector<ScreenHelp> spendingHelp() {
  return {
      {1, choiceText()},
      {2, solvedValueText()},
  };
}
