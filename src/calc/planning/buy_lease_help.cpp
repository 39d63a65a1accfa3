// The help texts of Buy or Lease a Car?.

#include "calc/common/help_phrases.h"
#include "calc/planning/buy_lease_screens.h"

// Screen 1 joins the calculator's opening sentence to the shared entry tail; screen 2's two lines
// stop after mentioning the Data button and end with the shared results tail.
std::vector<ScreenHelp> buyLeaseHelp() {
  return {
      {1, joinTexts({{"The program will calculate the interest rate that is implicit in a car lease"}, entryTail()})},
      {2, joinTexts(
              {{"Here (in blue) is the interest rate implicit in the lease.  You can compare it with the interest rate",
                "on a car loan or with the return that you can earn on your savings.  If you click the Data button,"},
               resultsTail()})},
  };
}
