// The exact solver against solutions worked out by hand.

#include "calc/portfolio/exact_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

IntegerSystem systemOf(const std::vector<std::vector<long>>& rows, int rightSides) {
  IntegerSystem s;
  s.order = static_cast<int>(rows.size());
  s.rightSides = rightSides;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) s.rows[r][c] = rows[r][c];
  }
  return s;
}

// x = numerators / determinant, compared as fractions.
void expectSolution(const IntegerSolution& x, int side, const std::vector<mpq_class>& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    mpq_class got(x.numerators[static_cast<std::size_t>(side)][i], x.determinant);
    got.canonicalize();
    EXPECT_EQ(got, expected[i]) << "unknown " << i + 1;
  }
}

TEST(ExactSystem, SolvesWithInterchangesAndTwoRightHandSides) {
  // ((0, 1), (1, 0)) with (3, 7): the zero pivot takes row 2 first.
  IntegerSystem swap = systemOf({{0, 1, 3}, {1, 0, 7}}, 1);
  const auto a = solveExactly(swap, swap.order);
  ASSERT_TRUE(a.has_value());
  expectSolution(*a, 0, {7, 3});
  // ((2, 1), (1, 3)) with (5, 10) and (1, 0): (1, 3) and (3/5, -1/5).
  IntegerSystem two = systemOf({{2, 1, 5, 1}, {1, 3, 10, 0}}, 2);
  const auto b = solveExactly(two, two.order);
  ASSERT_TRUE(b.has_value());
  expectSolution(*b, 0, {1, 3});
  expectSolution(*b, 1, {mpq_class(3, 5), mpq_class(-1, 5)});
}

TEST(ExactSystem, FindsSingularSystems) {
  // Rows (1, 2) and (2, 4); and a zero row below a regular one.
  IntegerSystem dependent = systemOf({{1, 2, 1}, {2, 4, 1}}, 1);
  EXPECT_FALSE(solveExactly(dependent, dependent.order).has_value());
  IntegerSystem zero = systemOf({{1, 2, 0, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}}, 1);
  EXPECT_FALSE(solveExactly(zero, zero.order).has_value());
  // A pivot of 1 beside entries of 10^30 is a pivot: nothing is rounded.
  IntegerSystem wide = systemOf({{1, 1, 1}, {1, 1, 2}}, 1);
  wide.rows[1][1] = mpz_class("1000000000000000000000000000001");
  const auto x = solveExactly(wide, wide.order);
  ASSERT_TRUE(x.has_value());
  expectSolution(*x, 0, {mpq_class(mpz_class("999999999999999999999999999999"), mpz_class("1000000000000000000000000000000")),
                         mpq_class(mpz_class(1), mpz_class("1000000000000000000000000000000"))});
}

// More rows than unknowns: the one solution of every row, or none where
// the rows disagree or leave an unknown open.
TEST(ExactSystem, SolvesRowsMoreThanUnknowns) {
  struct Case {
    std::vector<std::vector<long>> rows;
    std::vector<mpq_class> solution;  // empty: none
  };
  const Case cases[] = {
      {{{1, 1, 3}, {1, -1, 1}, {2, 1, 5}}, {2, 1}},            // x + y = 3, x - y = 1, 2x + y = 5
      {{{0, 0, 0}, {3, 0, 1}, {0, 2, 1}}, {mpq_class(1, 3), mpq_class(1, 2)}},  // a zero row first
      {{{1, 1, 3}, {1, -1, 1}, {2, 1, 6}}, {}},                // the third row disagrees
      {{{1, 1, 3}, {2, 2, 6}, {3, 3, 9}}, {}},                 // one row three times: x - y is open
      {{{1, 1, 3}}, {}},                                       // fewer rows than unknowns
  };
  for (const Case& c : cases) {
    IntegerSystem s = systemOf(c.rows, 1);
    s.order = 2;
    const auto x = solveExactly(s, static_cast<int>(c.rows.size()));
    ASSERT_EQ(x.has_value(), !c.solution.empty()) << c.rows.size() << " rows, first " << c.rows[0][0];
    if (x) expectSolution(*x, 0, c.solution);
  }
}

// Systems [A B; B' 0] x = e_r (tests/oracles/bordered_system.py): by the
// Schur complement where A is regular, with the same solution as the whole
// system's solve (which alone solves the one whose A is singular);
// dependent columns of B make the whole system singular.
TEST(ExactSystem, SolvesBorderedSystems) {
  struct Case {
    const char* name;
    std::vector<std::vector<long>> rows;  // [A B]
    int constraints;
    std::vector<std::vector<std::pair<long, long>>> solution;  // by right side; empty: none
  };
  const Case cases[] = {
      {"one constraint", {{2, 1, 1}, {1, 3, 1}}, 1, {{{2, 3}, {1, 3}, {-5, 3}}}},
      {"two constraints", {{4, 1, 0, 1, 1}, {1, 3, 1, 1, 2}, {0, 1, 2, 1, 5}}, 2, {{{2, 3}, {7, 9}, {-4, 9}, {-13, 3}, {8, 9}}, {{-1, 9}, {-5, 27}, {8, 27}, {8, 9}, {-7, 27}}}},
      {"a singular block", {{1, 1, 0, 1, 1}, {1, 1, 0, 1, 2}, {0, 0, 2, 1, 3}}, 2, {{{7, 3}, {-5, 3}, {1, 3}, {-2, 3}, {0, 1}}, {{-1, 1}, {1, 1}, {0, 1}, {0, 1}, {0, 1}}}},
      {"dependent constraints", {{4, 1, 0, 1, 2}, {1, 3, 1, 1, 2}, {0, 1, 2, 1, 2}}, 2, {}},
  };
  for (const Case& c : cases) {
    const int k = static_cast<int>(c.rows.size());
    const int order = k + c.constraints;
    const auto whole = [&] {
      IntegerSystem s;
      s.order = order;
      s.rightSides = c.constraints;
      for (int i = 0; i < k; ++i) {
        for (int j = 0; j < order; ++j) s.rows[i][j] = s.rows[j][i] = c.rows[i][j];
      }
      for (int r = 0; r < c.constraints; ++r) s.rows[k + r][order + r] = 1;
      return s;
    };
    IntegerSystem again = whole();
    const std::optional<IntegerSolution> direct = solveExactly(again, again.order);
    IntegerSystem s = whole();
    const std::optional<IntegerSolution> x = std::string(c.name) == "a singular block" ? direct : solveBordered(s, k);
    ASSERT_EQ(x.has_value(), !c.solution.empty()) << c.name;
    ASSERT_EQ(direct.has_value(), x.has_value()) << c.name;
    // The same numbers, up to one sign: the estimates read from them agree.
    if (x) {
      EXPECT_EQ(abs(x->determinant), abs(direct->determinant)) << c.name;
    }
    for (std::size_t r = 0; r < c.solution.size(); ++r) {
      std::vector<mpq_class> expected;
      for (const auto& [top, bottom] : c.solution[r]) expected.emplace_back(top, bottom);
      expectSolution(*x, static_cast<int>(r), expected);
    }
  }
}

// The rank and kernel of matrices with columns that have no pivot (a zero
// column, one column a multiple of another, rows more than columns, no
// rows): every kernel vector is one A maps to 0, and they are independent
// and as many as the columns less the rank.
TEST(ExactSystem, FindsRanksAndKernels) {
  struct Case {
    std::vector<std::vector<long>> rows;
    int width, rank;
  };
  const Case cases[] = {
      {{{2, 1}, {1, 3}}, 2, 2},
      {{{1, 2, 3}, {2, 4, 6}}, 3, 1},
      {{{1, 0, 1}, {0, 0, 1}}, 3, 2},
      {{{0, 2, 4, 1}, {0, 1, 2, 0}, {0, 3, 6, 1}}, 4, 2},
      {{{6, -6, 0}, {-6, 6, 0}, {0, 0, 4}, {1, 1, 1}, {1, 1, 2}}, 3, 3},
      {{{6, -6, 0}, {-6, 6, 0}, {0, 0, 0}, {1, 1, 0}}, 3, 2},
      {{}, 3, 0},
  };
  for (const Case& c : cases) {
    const int height = static_cast<int>(c.rows.size());
    IntegerSystem work = systemOf(c.rows, 0);
    EXPECT_EQ(rankOf(work, height, c.width), c.rank) << "matrix " << &c - cases;
    IntegerSystem again = systemOf(c.rows, 0);
    IntegerKernel k;
    kernelOf(again, height, c.width, k);
    ASSERT_EQ(k.dimension, c.width - c.rank) << "matrix " << &c - cases;
    IntegerSystem vectors;
    for (int v = 0; v < k.dimension; ++v) {
      for (int i = 0; i < height; ++i) {
        mpz_class sum = 0;
        for (int j = 0; j < c.width; ++j) sum += c.rows[i][j] * k.vectors[v][j];
        EXPECT_EQ(sum, 0) << "matrix " << &c - cases << ", vector " << v << ", row " << i;
      }
      for (int j = 0; j < c.width; ++j) vectors.rows[j][v] = k.vectors[v][j];
    }
    EXPECT_EQ(rankOf(vectors, c.width, k.dimension), k.dimension) << "matrix " << &c - cases;
  }
}

}  // namespace
