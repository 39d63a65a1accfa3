// The help texts of Accumulating Wealth.

#include "calc/common/help_phrases.h"
#include "calc/planning/accumulating_screens.h"

std::vector<ScreenHelp> accumulatingHelp() {
  return {
      {1, choiceText()},
      {2, solvedValueText()},
  };
}
