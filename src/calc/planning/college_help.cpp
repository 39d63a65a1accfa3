// The help texts of College Planner.

#include "calc/common/help_phrases.h"
#include "calc/planning/college_screens.h"

// Screen 1 is the entry screen and screen 2 the results screen. The results help joins its own two
// lines with the shared Data button advice from dataButtonAdvice.
std::vector<ScreenHelp> collegeHelp() {
  return {
      {1,
       {"The program will determine a monthly saving plan that will pay for college.  Enter",
        "values for all of the variables in their boxes and then click the Okay button."}},
      {2, joinTexts({{"Here (in blue) are the estimated future cost of college and two monthly saving plans that will",
                      "pay for it, projected from the values that you entered in the boxes.  If"},
                     dataButtonAdvice()})},
  };
}
