// The help texts of Technical Analysis (20) and Mean-Variance Analysis (21).

#include "help/help_texts_parts.h"

// Builds the help cases for programs 20 and 21 on the first call and hands back the same list on
// every later call; the language makes that first initialization happen once, even with several
// threads.
const std::vector<HelpCase>& analysisHelpCases() {
  // Each case gives a program number, a screen number and that screen's text as a list of
  // fragments. Mean-Variance screen 3 builds its text with joinTexts, so its last sentence about
  // the Data button runs on into the fragments that resultsTail returns.
  static const std::vector<HelpCase> cases = {
      // Technical Analysis: the examples, a turn of the exercise, the debriefing.
      {20,
       1,
       {"This exercise tests your skill at spotting useful patterns in stock prices.  To see an example of a",
        "bull, bear, support or resistance pattern, click the Bull, Bear, Support or Resist button.  When you",
        "are ready to take the test, click the Begin button."}},
      {20,
       2,
       {"The two charts show the prices of two stocks over 100 days, scaled so that each is 50 on day 100.",
        "Predict which stock will do better over the next 30 days: click on its chart, and then click the",
        "button that best explains your choice.  The Okay button will then appear; click it to get two new",
        "stocks for the next turn."}},
      {20,
       3,
       {"The stock prices in this exercise were not real: they were generated at random, to show that",
        "patterns turn up even in random data if you look hard enough.  A professional technical analyst was",
        "once given charts that students had made by flipping real coins.  After studying them, the analyst",
        "concluded that coin flips follow predictable patterns."}},

      // Mean-Variance Analysis: the choices, the asset data, the table of
      // efficient portfolios and the graph of the frontier.
      {21,
       1,
       {"Enter the number of risky assets, and click the \"yes\" radio button if there is also a safe asset.",
        "For each risky asset you will need its standard deviation (or variance), and you will need the",
        "correlation coefficients (or covariances) of the assets.  Set the radio buttons to show which you",
        "will enter, and then click the Okay button."}},
      {21,
       2,
       {"After you enter the data needed for mean-variance analysis, click the Okay button.  (Don't",
        "enter $ signs, % signs, or commas.)"}},
      {21, 3,
       joinTexts({{"The table gives the means and standard deviations of efficient portfolios of the risky assets, and",
                   "the combinations of assets that make up each of them.  To see a graph of the Markowitz frontier of",
                   "efficient portfolios, click the Graph button.  If you click the Data button,"},
                  resultsTail()})},
      {21,
       4,
       {"Here is a graph of the Markowitz frontier of efficient portfolios.  Each portfolio identifed on",
        "the results page is on this frontier."}},
  };
  // Returning a reference to the static list means no call copies it, and the reference stays
  // valid for the rest of the program.
  return cases;
}
