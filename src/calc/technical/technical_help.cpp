// The help texts of Technical Analysis: the examples, a turn of the exercise, the debriefing.

#include "calc/technical/technical_screens.h"

// Each entry pairs a screen number with its help lines: 1 the example screen, 2 a turn, 3 the
// debriefing, so these numbers must follow the gWindow values that technical_screens.h gives
// TurnScreen and DebriefingScreen.
std::vector<ScreenHelp> technicalHelp() {
  // The turn's help says the Okay button appears after a chart and a reason are picked, which is
  // when technicalReason and technicalChartPick make it visible.
  return {
      {1,
       {"This exercise tests your skill at spotting useful patterns in stock prices.  To see an example of a",
        "bull, bear, support or resistance pattern, click the Bull, Bear, Support or Resist button.  When you",
        "are ready to take the test, click the Begin button."}},
      {2,
       {"The two charts show the prices of two stocks over 100 days, scaled so that each is 50 on day 100.",
        "Predict which stock will do better over the next 30 days: click on its chart, and then click the",
        "button that best explains your choice.  The Okay button will then appear; click it to get two new",
        "stocks for the next turn."}},
      {3,
       {"The stock prices in this exercise were not real: they were generated at random, to show that",
        "patterns turn up even in random data if you look hard enough.  A professional technical analyst was",
        "once given charts that students had made by flipping real coins.  After studying them, the analyst",
        "concluded that coin flips follow predictable patterns."}},
  };
}
