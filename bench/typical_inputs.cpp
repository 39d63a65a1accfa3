#include "typical_inputs.h"

const std::vector<TypicalInput>& typicalInputs() {
  static const std::vector<TypicalInput> inputs = {
      {15, "a 10-year bond priced, then its horizon table",
       {box(1, "2"), box(2, "20"), box(3, "50"), box(4, "1000"), box(5, "8"), press(), field("8.25"), press()}},
      {15, "a 30-year bond's yield",
       {radio(0), box(1, "2"), box(2, "60"), box(3, "35"), box(4, "1000"), box(6, "950"), press()}},
      {16, "forward rate of 2- and 3-year zeros", {box(1, "2"), box(2, "5.25"), box(3, "3"), box(4, "4.65"), press()}},
      {17, "a quarterly dividend stock priced, then back to the data",
       {box(1, "4"), box(2, "2.65"), box(3, "4.5"), box(4, "9.25"), press(), press()}},
      {17, "the growth rate implied by a price",
       {radio(0), box(1, "4"), box(2, "2.65"), box(4, "9.25"), box(5, "56.75"), press()}},
      {19, "the return over 10 and 2.5 years",
       {box(1, "10"), box(2, "3"), box(3, "5"), box(4, "5"), box(5, "20"), box(6, "20"), press(), box(1, "2.5"),
        press()}},
      {22, "a one-year call valued", {box(1, "100"), box(2, "100"), box(3, "365"), box(4, "5"), box(5, "20"), press()}},
      {22, "the standard deviation implied by a 30-day call",
       {radio(0), box(1, "100"), box(2, "100"), box(3, "30"), box(4, "5"), box(6, "3"), press()}},
      {22, "a one-day call priced at the stock's price",
       {radio(0), box(1, "100"), box(2, "100"), box(3, "1"), box(4, "5"), box(6, "100"), press()}},
  };
  return inputs;
}
