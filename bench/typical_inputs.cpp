#include "typical_inputs.h"

const std::vector<TypicalInput>& typicalInputs() {
  static const std::vector<TypicalInput> inputs = {
      {3, "50 years of saving grown to its wealth, then back to the data",
       {box(1, "50"), box(2, "100"), box(3, "5"), box(4, "7"), press(), press()}},
      {3, "the months to a million", {radio(0), box(2, "100"), box(3, "5"), box(4, "7"), box(5, "1000000"), press()}},
      {3, "the return that reaches a million",
       {radio(3), box(1, "50"), box(2, "100"), box(3, "5"), box(5, "1000000"), press()}},
      {4, "the spending half a million pays over 20 years",
       {box(1, "20"), box(2, "500000"), box(3, "7"), box(4, "2"), press()}},
      {4, "the return that pays 3,000 a month",
       {radio(2), box(1, "20"), box(2, "500000"), box(4, "2"), box(5, "3000"), press()}},
      {5, "a single filer's taxes, then a head of household's",
       {box(1, "45000"), press(), press(), radio(3), press()}},
      {6, "saving for college in 17 years",
       {box(1, "25000"), box(2, "5"), box(3, "17"), box(4, "7500"), box(5, "7"), press()}},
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
