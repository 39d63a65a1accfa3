// The bracketed search: the caller's own iteration while it stays inside the
// bracket, bisection otherwise, and an end in every case.

#include "calc/common/bracketed_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(BracketedRoot, KeepsTheCallersNewtonIterationWhileItStaysInside) {
  // x^2 - 2 from 1.5: Newton's own iterates, stopped by the caller's test.
  int calls = 0;
  BracketedSearch s{.value = [&](double x) { ++calls; return x * x - 2; },
                    .next = [](double x) { return x - (x * x - 2) / (2 * x); },
                    .settled = [](double x, double n) { return std::abs(n - x) < 1e-12; },
                    .lo = 0,
                    .hi = 2};
  const BracketedRoot r = bracketedRoot(s, 1.5);
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, std::sqrt(2.0), 1e-15);
  EXPECT_LE(r.steps, 6);
}

TEST(BracketedRoot, EndsAtTheFirstIterateTheCallerAccepts) {
  // Newton on x^2 - 2 from 2 gives 1.5, 1.41667, 1.414216: with a stop test
  // on the value (|f| <= 0.01) the search ends at 1.41667 itself, not at the
  // step after it.
  BracketedSearch s{.value = [](double x) { return x * x - 2; },
                    .next = [](double x) { return x - (x * x - 2) / (2 * x); },
                    .settled = {},
                    .lo = 1,
                    .hi = 3,
                    .maxSteps = 400,
                    .accepted = [](double, double fx) { return std::abs(fx) <= 0.01; }};
  const BracketedRoot r = bracketedRoot(s, 2);
  ASSERT_TRUE(r.found);
  EXPECT_DOUBLE_EQ(r.x, 17.0 / 12.0);
  EXPECT_EQ(r.steps, 3);
  // A start that already passes ends at once.
  EXPECT_DOUBLE_EQ(bracketedRoot(s, 1.415).x, 1.415);
}

TEST(BracketedRoot, BisectsWhereNewtonLeavesTheBracket) {
  // Newton on atan from 3 jumps far outside; the bracket keeps the search in.
  BracketedSearch s{.value = [](double x) { return std::atan(x); },
                    .next = [](double x) { return x - std::atan(x) * (1 + x * x); },
                    .settled = [](double x, double n) { return std::abs(n - x) < 1e-12; },
                    .lo = -1,
                    .hi = 5};
  const BracketedRoot r = bracketedRoot(s, 3);
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, 0, 1e-12);
}

TEST(BracketedRoot, EndsWithoutAStopTestAndWithoutASignChange) {
  BracketedSearch bisect{.value = [](double x) { return x - 0.1; }, .lo = 0, .hi = 1};
  const BracketedRoot r = bracketedRoot(bisect, 0.5);
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, 0.1, 1e-16);

  BracketedSearch none{.value = [](double x) { return x * x + 1; }, .lo = -1, .hi = 1};
  EXPECT_FALSE(bracketedRoot(none, 0).found);

  BracketedSearch undefined{.value = [](double x) { return x < 0.5 ? -1.0 : std::nan(""); }, .lo = 0, .hi = 1};
  EXPECT_FALSE(bracketedRoot(undefined, 0.75).found);

  // A slope of zero gives an infinite step: bisection takes over.
  BracketedSearch flat{.value = [](double x) { return x - 0.3; },
                       .next = [](double) { return std::numeric_limits<double>::infinity(); },
                       .lo = 0,
                       .hi = 1,
                       .maxSteps = 2000};
  EXPECT_TRUE(bracketedRoot(flat, 0.9).found);
}

TEST(BracketedRoot, BisectsAfterARunOfOwnStepsThatLeavesTheBracketWide) {
  // Newton on e^x - 2 from 3 comes down from the right: 2.09957, 1.34459,
  // 0.865884, 0.707243. In [-10, 10] the bracket keeps its left end, so after
  // three of these steps it is still wider than half of 20; with a run limit
  // of 3 the fourth step bisects [-10, 0.865884].
  // Reference values: tests/oracles/bracketed_root.py
  struct Case {
    int maxOwnRun;
    double fifthPoint;
  };
  const Case cases[] = {{0, 0.7072429724520415}, {3, -4.567058134246249}, {4, 0.7072429724520415}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxOwnRun);
    std::vector<double> points;
    BracketedSearch s{.value = [&points](double x) { points.push_back(x); return std::exp(x) - 2; },
                      .next = [](double x) { return x - (std::exp(x) - 2) / std::exp(x); },
                      .settled = [](double x, double n) { return std::abs(n - x) < 1e-12; },
                      .lo = -10,
                      .hi = 10,
                      .maxOwnRun = c.maxOwnRun};
    const BracketedRoot r = bracketedRoot(s, 3);
    ASSERT_TRUE(r.found);
    EXPECT_NEAR(r.x, std::log(2.0), 1e-12);
    ASSERT_GE(points.size(), 7u);  // the two ends, then the steps
    EXPECT_NEAR(points[6], c.fifthPoint, 1e-12);
  }
}

TEST(BracketedRoot, ATieBetweenNeighbouringDoublesEndsAtTheChosenSide) {
  // A jump from -1 to `above` at 0.3: bisection closes on 0.3 and the double
  // below it, and ends at the one whose value lies nearer 0.
  const double below = std::nextafter(0.3, 0.0);
  struct Case {
    double above;
    bool upperOnTie;
    double x;
  };
  const Case cases[] = {{1, false, below}, {1, true, 0.3}, {2, false, below}, {2, true, below}, {0.5, false, 0.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.above << " " << c.upperOnTie);
    BracketedSearch s{.value = [&c](double x) { return x < 0.3 ? -1.0 : c.above; },
                      .lo = 0,
                      .hi = 1,
                      .upperOnTie = c.upperOnTie};
    const BracketedRoot r = bracketedRoot(s, 0.5);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.x, c.x);
  }
}

TEST(OwnIteration, KeepsItsIteratesWhereverTheySettleInTheDomain) {
  // x^2 - 2 from 4 (exact iterates 2.25, 1.56944, 1.42189, 1.4142343): with
  // no bracket the first step goes all the way to 2.25, and the stop on the
  // value (|f| <= 0.01) ends at the fifth iterate itself.
  BracketedSearch s{.value = [](double x) { return x * x - 2; },
                    .next = [](double x) { return x - (x * x - 2) / (2 * x); },
                    .lo = 0,
                    .hi = 100,
                    .maxSteps = 50,
                    .accepted = [](double, double fx) { return std::abs(fx) <= 0.01; }};
  const BracketedRoot r = ownIteration(s, 4);
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, 1.4142342859400734, 1e-15);
  EXPECT_EQ(r.steps, 5);
}

TEST(OwnIteration, GivesUpOutsideTheDomainOrWithoutSettling) {
  // Newton on atan from 3 jumps to -9.49, outside (-5, 5).
  BracketedSearch leaves{.value = [](double x) { return std::atan(x); },
                         .next = [](double x) { return x - std::atan(x) * (1 + x * x); },
                         .settled = [](double x, double n) { return std::abs(n - x) < 1e-12; },
                         .lo = -5,
                         .hi = 5};
  EXPECT_FALSE(ownIteration(leaves, 3).found);
  EXPECT_TRUE(ownIteration(leaves, 1).found);
  // x^3 - 2x + 2 from 0: Newton cycles 0, 1, 0, 1, ... and never settles.
  BracketedSearch cycles{.value = [](double x) { return x * x * x - 2 * x + 2; },
                         .next = [](double x) { return x - (x * x * x - 2 * x + 2) / (3 * x * x - 2); },
                         .settled = [](double x, double n) { return std::abs(n - x) < 1e-12; },
                         .lo = -10,
                         .hi = 10,
                         .maxSteps = 100};
  const BracketedRoot c = ownIteration(cycles, 0);
  EXPECT_FALSE(c.found);
  EXPECT_EQ(c.steps, 100);
  // A value that is not a number ends it too.
  BracketedSearch undefined{.value = [](double) { return std::nan(""); }, .next = [](double x) { return x; },
                            .lo = 0, .hi = 1};
  EXPECT_FALSE(ownIteration(undefined, 0.5).found);
}

TEST(BracketedRoot, FindsAnUpperEndThatChangesSign) {
  auto f = [](double x) { return 100 - x; };
  EXPECT_EQ(findUpperBracket(f, 0, 1, 1e6), 128);
  EXPECT_TRUE(std::isnan(findUpperBracket(f, 0, 1, 50)));
  EXPECT_EQ(findUpperBracket(f, 0, 1, 100), 100);
}

TEST(LastWholeHolding, FindsTheLastWholeNumberFromAnyGuessInFewTests) {
  struct Case {
    double last, guess;
  };
  // Guesses on either side, near and far, and at the ends of the range.
  const Case cases[] = {{17, 17}, {17, 16.9}, {17, 18}, {17, 0}, {17, 1e12}, {0, 5}, {123456789012, 3},
                        {123456789012, 123456789012.7}, {1e12, 1e12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.last << " from " << c.guess);
    int tests = 0;
    const auto holds = [&](double n) {
      ++tests;
      return n <= c.last;
    };
    EXPECT_EQ(lastWholeHolding(holds, c.guess, 0, 1e12), c.last);
    EXPECT_LE(tests, 90);
  }
  // A test that holds all the way ends at the limit; a guess that is not a
  // number starts from the least.
  EXPECT_EQ(lastWholeHolding([](double) { return true; }, 5, 1, 1000), 1000);
  EXPECT_EQ(lastWholeHolding([](double n) { return n <= 3; }, std::nan(""), 1, 1000), 3);
}

}  // namespace
