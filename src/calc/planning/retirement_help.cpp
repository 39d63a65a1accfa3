// The help texts of Retirement Planner: its table (main button "Graph") and its graph (main button "Table").

#include "calc/common/help_phrases.h"
#include "calc/planning/retirement_screens.h"

std::vector<ScreenHelp> retirementHelp() {
  return {
      {1,
       joinTexts({{"The program will project the value of your wealth over the rest of your lifetime"}, entryTail()})},
      {2,
       joinTexts({{"Here are the projections of your annual income, spending and wealth, based on the assumptions",
                   "that you entered.  To see them as a graph, click the Graph button.  If you click the Data button,"},
                  resultsTail()})},
      {3,
       joinTexts({{"Here is a graph of the projected annual income, spending and wealth, based on the assumptions that",
                   "you entered.  To see the numbers, click the Table button.  If you click the Data button,"},
                  resultsTail()})},
  };
}
