// The grid's boxes read into the computation's entries: the means, the
// spreads, the pairs row by row and, with a safe asset only, the last box.

#include <gtest/gtest.h>

#include <vector>

#include "calc/portfolio/mean_var_results.h"
#include "calc/portfolio/mean_var_state.h"
#include "support/fake_host.h"
#include "window/main_window.h"

namespace {

struct EntriesCase {
  Int64 assets;
  bool safe;
  // Pairs (1, 2), (1, 3), ... row by row, and the safe return, as box numbers.
  std::vector<Int64> pairBoxes;
  Int64 safeBox;
};

TEST(MeanVarEntries, BoxesInGridOrder) {
  const EntriesCase cases[] = {
      {2, false, {5}, 0},
      {2, true, {5}, 6},
      {3, true, {7, 8, 9}, 10},
      {4, false, {9, 10, 11, 12, 13, 14}, 0},
      {8, true, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44},
       45},
  };
  for (const EntriesCase& c : cases) {
    SCOPED_TRACE(c.assets);
    FakeHost host;
    MainWindow w(host);
    MeanVarState& s = w.calculator.get<MeanVarState>();
    s.assets = c.assets;
    s.spreadAnswer = 2;
    w.gChoice = c.safe ? kSafeAssetYes : 2;
    for (Int64 k = 1; k <= 50; ++k) w.gBoxVal(k) = 1000.0 + static_cast<double>(k);

    const MeanVarEntries e = meanVarEntries(w);
    EXPECT_EQ(e.assets, c.assets);
    EXPECT_EQ(e.safeAsset, c.safe);
    EXPECT_FALSE(e.deviations);
    EXPECT_TRUE(e.correlations);
    const Int64 n = c.assets;
    std::size_t pair = 0;
    for (Int64 i = 1; i <= n; ++i) {
      EXPECT_EQ(e.means(i), 1000.0 + static_cast<double>(i));
      EXPECT_EQ(e.spreads(i), 1000.0 + static_cast<double>(n + i));
      for (Int64 j = i + 1; j <= n; ++j) {
        const Int64 box = c.pairBoxes.at(pair++);
        EXPECT_EQ(e.pairs(i, j), 1000.0 + static_cast<double>(box)) << i << "," << j;
        EXPECT_EQ(pairBox(n, i, j), box);
      }
    }
    EXPECT_EQ(pair, c.pairBoxes.size());
    // Without a safe asset no box is read as its return.
    EXPECT_EQ(e.safeReturn, c.safe ? 1000.0 + static_cast<double>(c.safeBox) : 0.0);
    if (c.safe) {
      EXPECT_EQ(safeReturnBox(n), c.safeBox);
    }
  }
}

TEST(MeanVarEntries, TheAnswersChooseTheKindOfData) {
  FakeHost host;
  MainWindow w(host);
  MeanVarState& s = w.calculator.get<MeanVarState>();
  s.assets = 3;
  const MeanVarEntries first = meanVarEntries(w);
  EXPECT_TRUE(first.deviations);
  EXPECT_TRUE(first.correlations);
  s.pairAnswer = 2;
  const MeanVarEntries second = meanVarEntries(w);
  EXPECT_TRUE(second.deviations);
  EXPECT_FALSE(second.correlations);
  // Before any count the grid has its fewest assets.
  s.assets = 0;
  EXPECT_EQ(meanVarEntries(w).assets, 2);
}

}  // namespace
