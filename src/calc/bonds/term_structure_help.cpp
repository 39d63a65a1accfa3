// The help texts of Term Structure.

#include "calc/bonds/term_structure_screens.h"

// Help keyed by screen: 1 is the entry screen, 2 the results screen. Each string is one line of
// the shown text.
std::vector<ScreenHelp> termStructureHelp() {
  // The example follows from equal growth of the two zeros: 1.05^2 / 1.04 = 1.1025 / 1.04 ≈
  // 1.0601, a forward rate near 6.01%. That is why the text says "about 6%", and why an expected
  // 7% favours rolling over the 1-year bond.
  return {
      {1,
       {"The program will calculate the implicit future value of an interest rate: the future rate at which",
        "two zero-coupon bonds of different maturities turn out to be equally profitable.  If you believe",
        "that the future interest rate will be different from this implicit rate, you are expecting one of",
        "the two bonds to be more profitable than the other.",
        "\rFor example, if the interest rate is 4% on a 1-year bond and 5% on a 2-year bond, the implicit",
        "1-year interest rate one year from now is about 6%.  If you expect that rate to be 7%, you should",
        "prefer to buy the 1-year bond and roll it over into a new 1-year bond after a year; if you expect a",
        "rate below 6%, you should prefer the 2-year bond.",
        "\rEnter the values for the two bonds in their boxes and then click the Okay button."}},
      {2,
       {"Here is the implicit future interest rate: the rate at which the two zero-coupon bonds turn out to",
        "be equally profitable.  If you expect the future interest rate to be different from this one, you",
        "are expecting one of the bonds to be more profitable than the other: a higher rate favours rolling",
        "over the shorter bond, a lower rate favours the longer bond."}},
  };
}
