// The frontier's points and supports (their systems, the candidates of a
// search over every one, the wide choices' solves, the tangency search's
// systems) are worked out side by side on the worker threads; worked out
// on one thread (from within a task, where every job runs on its caller)
// they are the same to the last bit.

#include <gtest/gtest.h>

#include <vector>

#include "calc/common/parallel_for.h"
#include "calc/portfolio/portfolio_data.h"

namespace {

// Variances and covariances typed (the first page's second answers).
constexpr Int64 kTypedSecond = 2;

TEST(FrontierOnCores, TheSameFiguresSharedOutOrOnOneThread) {
  struct Case {
    const char* what;
    PortfolioData data;
  };
  const std::vector<Case> cases = {
      // Every point searched over every support (the benchmark's slowest).
      {"variances 4e-300 to 1e+198",
       {{3156188, 3156187, 7864477, -999848, 603119, 9999933, 9999782, 5594087},
        {4e-300, 7e-300, 1e+16, 1e+10, 9e-260, 1e+198, 1e+122, 2e-300},
        {0,       7e-293, -1e-295, 0,       -3e-201, 4e-239,  0,      -3e-292, -8e-296, 0,
         -9e-202, -1e-241, 0,      -1e+11,  2e-123,  -3e+106, 3.1e+68, -1e-292, 2e-125, 1e+103,
         -9e+64,  1e-295, 1.2e-31, -2e-70,  0,       -2e+159, 1e-202, 2e-241},
        std::nullopt, kTypedSecond, kTypedSecond}},
      // Points the procedure finds, some worked again in the wide arithmetic.
      {"deviations of 1e+99 hedged at -.9644",
       {{31.51, 31.5, 31.51, 18.9, 9.1},
        {1e+99, 1e+3, 1e+99, 14, 9999407},
        {.9, -.9644, -.2983, .282601, -.9425, -.45, .29, .464175, -.2273, .6}}},
      // With a safe asset.
      {"variances 1e+200 to 8e+300 and a safe asset",
       {{9999010, 724805, 8052324, 8052324, 9999329, -284810, 6150855, 7375735},
        {6e+237, 1e+240, 1e+300, 3e+300, 1e+300, 1e+200, 8e+300, 1e+300},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -5e+219, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        1.5e+7, kTypedSecond, kTypedSecond}},
      // Assets uncorrelated with all else but one pair: most supports hold
      // long-only portfolios, and their candidates are worked out ahead.
      {"variances 1e+200 to 7e+300, uncorrelated",
       {{2e+300, 1, 1e+9, 1e+99, 1e-300, 1e+9, 1e+9, 1e+99},
        {1e+300, 1e+300, 1e+200, 8e+210, 1e+300, 1e+300, 7e+300, 9e+200},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7e+199, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        std::nullopt, kTypedSecond, kTypedSecond}},
      // A safe return of -2e+300: the tangency search goes past its first
      // supports, and the workers solve the rest.
      {"a safe return of -2e+300",
       {{9e-166, 1e-300, 6.1e+24, 9.7e-63, -1e+300, 5, 9e-166},
        {1e+300, 1e+286, 1e+300, 1e+300, 1e+300, 4e+221, 1e+200},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2e+242, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        -2e+300, kTypedSecond, kTypedSecond}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MeanVarFrontier shared = frontierOf(c.data);
    std::vector<MeanVarFrontier> alone;
    forEachInParallel(1, [&](std::int64_t) { alone.push_back(frontierOf(c.data)); });
    ASSERT_EQ(alone.size(), 1U);
    const MeanVarFrontier& one = alone[0];
    ASSERT_EQ(shared.points, one.points);
    for (Int64 k = 1; k <= shared.points; ++k) {
      EXPECT_EQ(rowOf(shared.frontier(k), shared.assets), rowOf(one.frontier(k), one.assets)) << "point " << k;
    }
    if (shared.safeAsset) {
      EXPECT_EQ(rowOf(shared.tangency, shared.assets), rowOf(one.tangency, one.assets));
    }
  }
}

}  // namespace
