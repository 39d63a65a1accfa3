// The least-variance search's walk against its search of every support in
// order: from whatever support the walk starts, it must end at the support
// that search finds alone (a start of 0 takes no step), on data where
// singular systems and tied portfolios abound.

#include "calc/portfolio/long_only_solve.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/portfolio/asset_data.h"
#include "portfolio_data.h"

namespace {

struct WalkCase {
  const char* what;
  PortfolioData data;  // its safe return: the mean aimed at
};

const WalkCase kCases[] = {
    {"asset 2 repeats asset 1",
     {{10, 10, 6, 7, 8, 9}, {20, 20, 10, 12, 14, 16}, {1, .3, .3, .3, .3, .3, .3, .3, .3, .3, .3, .3, .3, .3, .3}, 8}},
    {"pairs correlated 1",
     {{1, 2.5, 3, 4.75, 5, 6.125}, {10, 12, 14, 16, 18, 20}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 4}},
    {"pairs hedged at -1",
     {{1, 2.5, 3, 4.75, 5, 6.125}, {10, 10, 14, 14, 18, 18}, {-1, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1}, 3}},
    {"means equal in threes",
     {{5, 5, 5, 8, 8, 8}, {10, 12, 14, 10, 12, 14}, {.5, .5, 0, 0, 0, .5, 0, 0, 0, 0, 0, 0, .5, .5, .5}, 5}},
    {"ordinary",
     {{4, 7, 9, 12, 6}, {8, 14, 18, 25, 5}, {.2, .1, .3, .4, .3, .4, .2, .5, -.3, .1}, 8}},
};

// Every start gives the support a start of 0 gives.
void expectEveryStartAlike(SupportSystems& s, const SupportRule& rule, const std::string& what) {
  const std::optional<unsigned> alone = leastVariance(s, rule, 0);
  ASSERT_TRUE(alone.has_value()) << what;
  for (unsigned start = 1; start < (1u << s.assets()); ++start) {
    EXPECT_EQ(leastVariance(s, rule, start), alone) << what << ", start " << start;
  }
}

// The frontier's systems (the budget and the mean aimed at) and the safe
// asset's (the excess mean over a safe return of the same number).
TEST(LeastVariance, WalksFromEveryStartToTheSupportOfTheSearchInOrder) {
  for (const WalkCase& c : kCases) {
    const Outcome<AssetData> read = readAssetData(entriesOf(c.data));
    ASSERT_FALSE(read.refused()) << c.what;
    const AssetData& a = read.result();
    const mpq_class target(*c.data.safeReturn);
    unsigned below = 0, at = 0, above = 0;
    std::array<ExactValues, kMaxConstraints> frontierRows, excessRows;
    for (Int64 i = 1; i <= a.assets; ++i) {
      frontierRows[0](i) = 1;
      frontierRows[1](i) = a.mean(i);
      excessRows[0](i) = a.mean(i) - target;
      const int side = cmp(a.mean(i), target);
      (side < 0 ? below : side > 0 ? above : at) |= 1u << (i - 1);
    }

    SupportSystems frontier(a, frontierRows, 2);
    frontier.aim(Fraction{target.get_num(), target.get_den()});
    expectEveryStartAlike(
        frontier,
        [=](unsigned support) {
          if ((support & (below | above)) == 0) return SupportConstraints{.count = 1, .lastLeftOut = true};
          return SupportConstraints{.count = (support & below) != 0 && (support & above) != 0 ? 2 : 0};
        },
        std::string(c.what) + ", frontier");

    SupportSystems excess(a, excessRows, 1);
    excess.aim(Fraction{0, 1});
    expectEveryStartAlike(
        excess, [=](unsigned support) { return SupportConstraints{.count = (support & above) != 0 ? 1 : 0}; },
        std::string(c.what) + ", safe asset");
  }
}

}  // namespace
