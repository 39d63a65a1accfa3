#include "typical_inputs.h"

namespace {

// Mean-Variance Analysis with eight assets and a safe asset, assets 1 and 2
// alike and correlated 1: the frontier is found over supports at every point.
std::vector<TypicalAction> eightAssetsTwiceTheSame() {
  const char* values[16] = {"10", "10", "6", "7", "8", "9", "11", "12", "20", "20", "10", "12", "14", "16", "22", "25"};
  std::vector<TypicalAction> a = {field("8"), press()};
  for (Int64 k = 1; k <= 16; ++k) a.push_back(box(k, values[k - 1]));
  for (Int64 k = 17; k <= 44; ++k) a.push_back(box(k, k == 17 ? "1" : ".3"));
  a.push_back(box(45, "2"));
  a.push_back(press());
  return a;
}

}  // namespace

const std::vector<TypicalInput>& typicalInputs() {
  static const std::vector<TypicalInput> inputs = {
      {15, "a 10-year bond priced, then its horizon table",
       {box(1, "2"), box(2, "20"), box(3, "50"), box(4, "1000"), box(5, "8"), press(), field("8.25"), press()}},
      {15, "a 30-year bond's yield",
       {radio(0), box(1, "2"), box(2, "60"), box(3, "35"), box(4, "1000"), box(6, "950"), press()}},
      {16, "forward rate of 2- and 3-year zeros", {box(1, "2"), box(2, "5.25"), box(3, "3"), box(4, "4.65"), press()}},
      {21, "three assets and a safe asset: grid, table, chart, table",
       {field("3"), press(), box(1, "5"), box(2, "10"), box(3, "15"), box(4, "10"), box(5, "20"), box(6, "30"),
        box(7, ".2"), box(8, "0"), box(9, "-.1"), box(10, "2"), press(), press(), press()}},
      {21, "eight assets, two of them the same (every system singular)", eightAssetsTwiceTheSame()},
  };
  return inputs;
}
