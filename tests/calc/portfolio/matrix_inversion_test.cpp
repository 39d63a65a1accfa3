#include "calc/portfolio/matrix_inversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>


namespace {

using Rows = std::vector<std::vector<double>>;

void load(LinearSystem& s, const Rows& a, const std::vector<double>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < a.size(); ++j) s.matrix(static_cast<Int64>(i + 1), static_cast<Int64>(j + 1)) = a[i][j];
    s.rightSide(static_cast<Int64>(i + 1)) = b[i];
  }
}

TEST(MatrixInversion, SolvesRegularSystemsWhateverTheirScale) {
  struct Case {
    Rows a;
    std::vector<double> b, x;
  };
  const Case cases[] = {
      {{{0, 1}, {1, 0}}, {3, 7}, {7, 3}},        // zero diagonal: row 2 is the pivot row
      {{{2, 1}, {1, 3}}, {5, 10}, {1, 3}},
      {{{1e-8, 1}, {1, 1}}, {1, 2}, {1.00000001, 0.99999999}},
      {{{2e-8, 0}, {0, 1}}, {2e-8, 3}, {1, 3}},
      {{{1e-8, 1}, {-1e-8, 1}}, {1, 1}, {0, 1}},  // small entries, but regular
      {{{1e-200, 1}, {-1, 1e200}}, {1, 1e200}, {0, 1}},  // entries 1e400 apart
      {{{4, -2, 1}, {-2, 4, -2}, {1, -2, 4}}, {11, -16, 17}, {1, -2, 3}},
      // Least variance of two assets with variances 1e-300 and 3e-300 beside
      // the budget's multiplier: weights 3/4 and 1/4, multiplier 1.5e-300.
      {{{2e-300, 0, -1}, {0, 6e-300, -1}, {1, 1, 0}}, {0, 0, 1}, {0.75, 0.25, 1.5e-300}},
  };
  for (const Case& c : cases) {
    LinearSystem s;
    load(s, c.a, c.b);
    const auto size = static_cast<Int64>(c.a.size());
    ASSERT_TRUE(matrixInversion(s, size));
    for (Int64 i = 1; i <= size; ++i) {
      EXPECT_NEAR(static_cast<double>(s.solution(i)), c.x[static_cast<std::size_t>(i - 1)], 1e-12) << i;
    }
  }
}

TEST(MatrixInversion, AUnitRowGivesExactlyZeroAndInputsStay) {
  LinearSystem s;
  // Three assets with asset 3 held at zero, budget 1, target mean 7.
  const Rows a = {{200, 0, 0, -1, -5}, {0, 800, 0, -1, -10}, {0, 0, 1, 0, 0}, {1, 1, 1, 0, 0}, {5, 10, 15, 0, 0}};
  load(s, a, {0, 0, 0, 1, 7});
  s.solution(6) = 42;
  ASSERT_TRUE(matrixInversion(s, 5));
  EXPECT_EQ(s.solution(3), 0.0);
  EXPECT_NEAR(static_cast<double>(s.solution(1)), 0.6, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.solution(2)), 0.4, 1e-12);
  EXPECT_EQ(s.solution(6), 42);
  for (Int64 i = 1; i <= 5; ++i) {
    for (Int64 j = 1; j <= 5; ++j) {
      EXPECT_EQ(s.matrix(i, j), a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]);
    }
  }
  EXPECT_EQ(s.rightSide(5), 7);
}

TEST(MatrixInversion, AFixedAssetsCovariancesDoNotSwampTheFreeOnes) {
  // Asset 1, fixed at zero, has covariances of 1e100 with assets 2 and 3,
  // whose variances are 1 and 2: the least variance of the two is 2/3, 1/3
  // with the budget's multiplier 4/3.
  LinearSystem s;
  load(s, {{1, 0, 0, 0}, {2e100, 2, 0, -1}, {2e100, 0, 4, -1}, {1, 1, 1, 0}}, {0, 0, 0, 1});
  ASSERT_TRUE(matrixInversion(s, 4));
  EXPECT_EQ(s.solution(1), 0.0);
  const double expected[] = {0, 2.0 / 3, 1.0 / 3, 4.0 / 3};
  for (Int64 i = 2; i <= 4; ++i) EXPECT_NEAR(static_cast<double>(s.solution(i)), expected[i - 1], 1e-15) << i;
  EXPECT_EQ(s.matrix(2, 1), 2e100);  // the system itself is left as it was
}

TEST(MatrixInversion, ASingularSystemIsReportedWithZeroWeights) {
  const Rows singular[] = {
      {{1, 2, 3}, {2, 4, 6}, {1, 0, 1}},        // row 2 twice row 1
      {{400, 400, 60}, {400, 400, 60}, {60, 60, 100}},
  };
  for (const Rows& a : singular) {
    LinearSystem s;
    load(s, a, std::vector<double>(a.size(), 1.0));
    EXPECT_FALSE(matrixInversion(s, static_cast<Int64>(a.size())));
    for (Int64 i = 1; i <= static_cast<Int64>(a.size()); ++i) EXPECT_EQ(s.solution(i), 0.0);
  }
  LinearSystem s;
  s.solution(1) = 5;
  EXPECT_FALSE(matrixInversion(s, 0));
  EXPECT_FALSE(matrixInversion(s, 11));
  EXPECT_EQ(s.solution(1), 5);
}

}  // namespace
