#include "typical_inputs.h"

const std::vector<TypicalInput>& typicalInputs() {
  static const std::vector<TypicalInput> inputs = {
      {15, "a 10-year bond priced, then its horizon table",
       {box(1, "2"), box(2, "20"), box(3, "50"), box(4, "1000"), box(5, "8"), press(), field("8.25"), press()}},
      {15, "a 30-year bond's yield",
       {radio(0), box(1, "2"), box(2, "60"), box(3, "35"), box(4, "1000"), box(6, "950"), press()}},
      {16, "forward rate of 2- and 3-year zeros", {box(1, "2"), box(2, "5.25"), box(3, "3"), box(4, "4.65"), press()}},
  };
  return inputs;
}
