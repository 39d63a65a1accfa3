// The help texts of Mean-Variance Analysis: the choices, the asset data, the table of efficient portfolios and the
// graph of the frontier.

#include "calc/common/help_phrases.h"
#include "calc/portfolio/mean_var_screens.h"

// Builds the help for each screen afresh on every call, as a list of entries. Each entry pairs a
// screen number (1 to 4) with its help lines, one string per line, in the order they are given.
std::vector<ScreenHelp> meanVarianceHelp() {
  // Screen 3's own lines stop mid-sentence after "If you click the Data button,". joinTexts then
  // appends the shared resultsTail() lines to finish that sentence, so a change to either part
  // must keep the sentence whole.
  return {
      {1,
       {"Enter the number of risky assets, and click the \"yes\" radio button if there is also a safe asset.",
        "For each risky asset you will need its standard deviation (or variance), and you will need the",
        "correlation coefficients (or covariances) of the assets.  Set the radio buttons to show which you",
        "will enter, and then click the Okay button."}},
      {2,
       {"After you enter the data needed for mean-variance analysis, click the Okay button.  (Don't",
        "enter $ signs, % signs, or commas.)"}},
      {3,
       joinTexts({{"The table gives the means and standard deviations of efficient portfolios of the risky assets, and",
                   "the combinations of assets that make up each of them.  To see a graph of the Markowitz frontier of",
                   "efficient portfolios, click the Graph button.  If you click the Data button,"},
                  resultsTail()})},
      {4,
       {"Here is a graph of the Markowitz frontier of efficient portfolios.  Each portfolio identifed on",
        "the results page is on this frontier."}},
  };
}
