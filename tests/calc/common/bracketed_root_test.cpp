// The root search: the caller's own iteration while it stays in its domain,
// then a bracket where it gives up; inside the bracket its own steps, bisection
// where they leave it, and an end in every case.

#include "calc/common/bracketed_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

TEST(BracketedRoot, KeepsTheCallersNewtonIterationWhileItStaysInside) {
  // x^2 - 2 from 1.5: Newton's own iterates, stopped by the caller's test.
  int calls = 0;
  BracketedSearch s{.value = [&](double x) { ++calls; return x * x - 2; },
                    .next = [](double x) { return x - (x * x - 2) / (2 * x); },
                    .settled = [](double x, double n) { return std::abs(n - x) < 1e-12; },
                    .bracket = {0, 2}};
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
                    .accepted = [](double, double fx) { return std::abs(fx) <= 0.01; },
                    .bracket = {1, 3}};
  const BracketedRoot r = bracketedRoot(s, 2);
  ASSERT_TRUE(r.found);
  EXPECT_DOUBLE_EQ(r.x, 17.0 / 12.0);
  EXPECT_EQ(r.steps, 3);
  // A start that already passes ends at once.
  EXPECT_DOUBLE_EQ(bracketedRoot(s, 1.415).x, 1.415);
  // So does an end of the bracket that passes (f(1.415) = 0.002225), with
  // no step: an end whose value is 0 only in exact arithmetic, and a few
  // units of rounding beside it, ends there either way.
  s.bracket = {1.415, 3};
  const BracketedRoot end = bracketedRoot(s, 2);
  ASSERT_TRUE(end.found);
  EXPECT_DOUBLE_EQ(end.x, 1.415);
  EXPECT_EQ(end.steps, 0);
}

TEST(BracketedRoot, BisectsWhereNewtonLeavesTheBracket) {
  // Newton on atan from 3 jumps far outside; the bracket keeps the search in.
  BracketedSearch s{.value = [](double x) { return std::atan(x); },
                    .next = [](double x) { return x - std::atan(x) * (1 + x * x); },
                    .settled = [](double x, double n) { return std::abs(n - x) < 1e-12; },
                    .bracket = {-1, 5}};
  const BracketedRoot r = bracketedRoot(s, 3);
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, 0, 1e-12);
}

TEST(BracketedRoot, EndsWithoutAStopTestAndWithoutASignChange) {
  BracketedSearch bisect{.value = [](double x) { return x - 0.1; }, .bracket = {0, 1}};
  const BracketedRoot r = bracketedRoot(bisect, 0.5);
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, 0.1, 1e-16);

  BracketedSearch none{.value = [](double x) { return x * x + 1; }, .bracket = {-1, 1}};
  EXPECT_FALSE(bracketedRoot(none, 0).found);

  BracketedSearch undefined{.value = [](double x) { return x < 0.5 ? -1.0 : std::nan(""); }, .bracket = {0, 1}};
  EXPECT_FALSE(bracketedRoot(undefined, 0.75).found);

  // A slope of zero gives an infinite step: bisection takes over.
  BracketedSearch flat{.value = [](double x) { return x - 0.3; },
                       .next = [](double) { return std::numeric_limits<double>::infinity(); },
                       .bracket = {0, 1}};
  EXPECT_TRUE(bracketedRoot(flat, 0.9, {.maxSteps = 2000}).found);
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
                      .bracket = {-10, 10}};
    const BracketedRoot r = bracketedRoot(s, 3, {.maxOwnRun = c.maxOwnRun});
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
                      .bracket = {0, 1}};
    const BracketedRoot r = bracketedRoot(s, 0.5, {.upperOnTie = c.upperOnTie});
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
                    .accepted = [](double, double fx) { return std::abs(fx) <= 0.01; },
                    .domain = {0, 100}};
  const RootSolved r = solveRoot(s, 4, {}, {.ownSteps = 50});
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, 1.4142342859400734, 1e-15);
  EXPECT_EQ(r.steps, 5);
}

TEST(OwnIteration, GivesUpOutsideTheDomainOrWithoutSettling) {
  // Newton on atan from 3 jumps to -9.49, outside (-5, 5).
  BracketedSearch leaves{.value = [](double x) { return std::atan(x); },
                         .next = [](double x) { return x - std::atan(x) * (1 + x * x); },
                         .settled = [](double x, double n) { return std::abs(n - x) < 1e-12; },
                         .domain = {-5, 5}};
  EXPECT_FALSE(solveRoot(leaves, 3, {}).found);
  EXPECT_TRUE(solveRoot(leaves, 1, {}).found);
  // x^3 - 2x + 2 from 0: Newton cycles 0, 1, 0, 1, ... and never settles.
  BracketedSearch cycles{.value = [](double x) { return x * x * x - 2 * x + 2; },
                         .next = [](double x) { return x - (x * x * x - 2 * x + 2) / (3 * x * x - 2); },
                         .settled = [](double x, double n) { return std::abs(n - x) < 1e-12; },
                         .domain = {-10, 10}};
  const RootSolved c = solveRoot(cycles, 0, {}, {.ownSteps = 100});
  EXPECT_FALSE(c.found);
  EXPECT_EQ(c.steps, 100);
  // A value that is not a number ends it too.
  BracketedSearch undefined{.value = [](double) { return std::nan(""); }, .next = [](double x) { return x; },
                            .domain = {0, 1}};
  EXPECT_FALSE(solveRoot(undefined, 0.5, {}).found);
}

// Newton's step on x^2 - 2, and a stop on |x^2 - 2| <= 0.01.
double squareStep(double x) { return x - (x * x - 2) / (2 * x); }
bool squareClose(double, double fx) { return std::abs(fx) <= 0.01; }

TEST(SolveRoot, OwnIterationFirstThenTheBracketOnlyWhereItGivesUp) {
  // Reference values: tests/oracles/bracketed_root.py
  const double kNoX = std::nan("");  // not found: x is not checked beyond being a number
  const auto square = [](double x) { return x * x - 2; };
  const auto atanStep = [](double x) { return x - std::atan(x) * (1 + x * x); };
  const auto tiny = [](double x, double n) { return std::abs(n - x) < 1e-12; };
  const auto cubic = [](double x) { return x * x * x - 2 * x + 2; };
  const auto cubicStep = [cubic](double x) { return x - cubic(x) / (3 * x * x - 2); };
  const auto twoRoots = [](double x) { return (x - 1) * (x - 3); };
  const auto noRoot = [](double x) { return x * x + 1; };
  const auto only = [](Interval b, double start = std::nan("")) {
    return [b, start]() -> Bracketing { return {.brackets = {b}, .start = start}; };
  };
  const auto both = [](double start) {
    return [start]() -> Bracketing { return {.brackets = {{0, 2}, {2, 4}}, .start = start}; };
  };
  // The same root over u = ln x: e^(2u) - 2, bisected in [0, 1].
  const BracketedSearch overLog{.value = [](double u) { return std::exp(2 * u) - 2; }};

  struct Case {
    const char* what;
    BracketedSearch s;
    double start;
    std::function<Bracketing()> bracket;
    RootSettings settings;
    bool found;
    RootStage stage;
    double x;
    double tolerance;
    int bracketings;  // how often the bracketing ran
  };
  const Case cases[] = {
      {"own iteration accepted: Newton from 4 ends at its fifth iterate, the bracket never looked for",
       {.value = square, .next = squareStep, .accepted = squareClose, .domain = {0, 100}},
       4, only({1, 2}), {}, true, RootStage::Own, 1.4142342859400734, 1e-15, 0},
      {"own iteration leaves the domain (atan from 3 jumps to -9.49): the bracket finds 0",
       {.value = [](double x) { return std::atan(x); }, .next = atanStep, .settled = tiny, .domain = {-5, 5}},
       3, only({-1, 5}, 3), {}, true, RootStage::Bracketed, 0, 1e-12, 1},
      {"own iteration cycles 0, 1, 0, ... and never settles: the bracket finds the real root",
       {.value = cubic, .next = cubicStep, .settled = tiny, .domain = {-10, 10}},
       0, only({-3, -1}), {.ownSteps = 100}, true, RootStage::Bracketed, -1.7692923542386314, 1e-12, 1},
      {"a root the caller refuses (below 1.5) is bracketed: Newton from the midpoint 1.5 ends at 17/12",
       {.value = square, .next = squareStep, .accepted = squareClose, .domain = {0, 100}},
       4, only({1, 2}, 4), {.keepOwn = [](double x) { return x > 1.5; }}, true, RootStage::Bracketed,
       1.4166666666666667, 1e-15, 1},
      {"a start outside the bracket gives way to the fallback start 1.9",
       {.value = square, .next = squareStep, .accepted = squareClose, .domain = {0, 1}},
       4, []() -> Bracketing { return {.brackets = {{1, 2}}, .start = 4, .fallbackStart = 1.9}; }, {}, true,
       RootStage::Bracketed, 1.415519748569284, 1e-15, 1},
      {"no root in the bracket: a clear failure",
       {.value = noRoot, .next = [](double x) { return x - (x * x + 1) / (2 * x); }, .settled = tiny},
       0.5, only({-1, 1}), {.ownSteps = 50}, false, RootStage::Bracketed, kNoX, 0, 1},
      {"no bracket at all: a clear failure",
       {.value = noRoot}, 0.5, []() -> Bracketing { return {}; }, {}, false, RootStage::Bracketing, kNoX, 0, 1},
      {"no bracketing given: the own iteration alone",
       {.value = noRoot}, 0.5, {}, {}, false, RootStage::Own, kNoX, 0, 0},
      {"a root met while bracketing ends the search there",
       {.value = square, .domain = {0, 1}}, 4, []() -> Bracketing { return {.root = 1.25}; }, {}, true,
       RootStage::Bracketing, 1.25, 0, 1},
      {"two brackets: the root nearer the start 2.2", {.value = twoRoots}, 0, both(2.2), {}, true,
       RootStage::Bracketed, 3, 1e-15, 1},
      {"two brackets: the root nearer the start 1.9", {.value = twoRoots}, 0, both(1.9), {}, true,
       RootStage::Bracketed, 1, 1e-15, 1},
      {"two brackets, a start midway: the earlier", {.value = twoRoots}, 0, both(2), {}, true,
       RootStage::Bracketed, 1, 0, 1},
      {"two brackets, a start that is not a number: the later", {.value = twoRoots}, 0, both(std::nan("")), {},
       true, RootStage::Bracketed, 3, 1e-15, 1},
      {"the bracket searches the same root in another variable",
       {.value = square, .next = squareStep, .domain = {0, 1.2}}, 4,
       [&overLog]() -> Bracketing { return {.brackets = {{0, 1}}, .search = &overLog}; }, {}, true,
       RootStage::Bracketed, 0.34657359027997264, 1e-15, 1},
      {"the searches share one step bound: bisecting [0.5, 2] uses it up",
       {.value = twoRoots}, 0, []() -> Bracketing { return {.brackets = {{0.5, 2}, {2, 3.7}}}; },
       {.totalSteps = 10}, false, RootStage::Bracketed, kNoX, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int bracketings = 0;
    std::function<Bracketing()> counted;
    if (c.bracket) {
      counted = [&]() {
        ++bracketings;
        return c.bracket();
      };
    }
    const RootSolved r = solveRoot(c.s, c.start, counted, c.settings);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.stage, c.stage);
    EXPECT_EQ(bracketings, c.bracketings);
    EXPECT_TRUE(std::isfinite(r.x));
    EXPECT_LE(r.steps, c.settings.totalSteps);
    if (c.found) {
      EXPECT_NEAR(r.x, c.x, c.tolerance);
    }
  }
}

TEST(SolveRoot, CountsTheStepsOfEverySearch) {
  // Newton on the cycling cubic takes all of its 100 own steps; the bracket
  // then adds its own, and a shared bound caps the total.
  const BracketedSearch cycles{.value = [](double x) { return x * x * x - 2 * x + 2; },
                               .next = [](double x) { return x - (x * x * x - 2 * x + 2) / (3 * x * x - 2); },
                               .domain = {-10, 10}};
  const auto bracket = []() -> Bracketing { return {.brackets = {{-3, -1}}}; };
  const RootSolved free = solveRoot(cycles, 0, bracket, {.ownSteps = 100});
  ASSERT_TRUE(free.found);
  EXPECT_GT(free.steps, 100);
  const RootSolved capped = solveRoot(cycles, 0, bracket, {.ownSteps = 100, .totalSteps = 102});
  EXPECT_FALSE(capped.found);
  EXPECT_EQ(capped.steps, 102);
  const RootSolved ownOnly = solveRoot(cycles, 0, bracket, {.ownSteps = 100, .totalSteps = 40});
  EXPECT_FALSE(ownOnly.found);
  EXPECT_EQ(ownOnly.steps, 40);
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

TEST(SolveRoot, CountsOnlyTheBracketedRootsTheCallerKeeps) {
  // (x - 1)(x - 3) in [0, 2] and [2, 4] from 2.2, the own iteration skipped:
  // the root 3 is nearer, but refused, so 1 stands; refusing both fails.
  const BracketedSearch twoRoots{.value = [](double x) { return (x - 1) * (x - 3); }};
  const auto both = []() -> Bracketing { return {.brackets = {{0, 2}, {2, 4}}, .start = 2.2}; };
  const RootSolved kept = solveRoot(twoRoots, 2.2, both, {.ownSteps = 0, .keepBracketed = [](double x) { return x < 2; }});
  ASSERT_TRUE(kept.found);
  EXPECT_DOUBLE_EQ(kept.x, 1);
  EXPECT_FALSE(solveRoot(twoRoots, 2.2, both, {.ownSteps = 0, .keepBracketed = [](double) { return false; }}).found);
}

TEST(WidenUntil, DoublesPlusOneUntilTheTestHoldsOrTheLimitIsPassed) {
  struct Case {
    double from, threshold, limit, expected;
  };
  // 1, 3, 7, 15, 31, 63, 127, ...: the first at or above the threshold; at
  // the limit's first point at or past it where none below it holds.
  const Case cases[] = {{1, 50, 1e300, 63}, {1, 0, 1e300, 1}, {0, 1, 1e300, 1}, {1, 1e9, 100, 127}, {5, 11, 1e300, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.threshold);
    std::vector<double> tested;
    const auto holds = [&](double x) {
      tested.push_back(x);
      return x >= c.threshold;
    };
    EXPECT_EQ(widenUntil(holds, c.from, c.limit), c.expected);
    EXPECT_EQ(tested.back(), c.expected);  // it ends on the last point tested
  }
}

TEST(Bisect, HalvesInTheCallersScaleAndEndsOnARepeatOrWithoutAPoint) {
  // sqrt(2) as the last x with x^2 <= 2, halved over [1, 2] until the ends
  // are neighbouring doubles: the split then gives an end again, a repeat
  // of the point tried last at the latest one step after.
  const auto middle = [](double a, double b) -> std::optional<double> { return a + (b - a) / 2; };
  int tests = 0;
  const auto underTwo = [&](double x) {
    ++tests;
    return x * x <= 2;
  };
  const Bisected<double> root = bisect(1.0, 2.0, middle, underTwo);
  EXPECT_EQ(root.lo, 1.4142135623730949);  // the double below sqrt(2) = 1.41421356237309504...
  EXPECT_EQ(root.hi, std::nextafter(root.lo, 2.0));
  EXPECT_LE(tests, 56);
  // A split that gives none ends at once, `last` at the lower end; a step
  // bound ends after that many tests.
  const Bisected<double> none = bisect(1.0, 2.0, [](double, double) -> std::optional<double> { return {}; }, underTwo);
  EXPECT_EQ(none.last, 1);
  EXPECT_EQ(none.hi, 2);
  tests = 0;
  EXPECT_EQ(bisect(1.0, 2.0, middle, underTwo, 3).last, 1.375);  // 1.5, 1.25, 1.375
  EXPECT_EQ(tests, 3);
  // In whole numbers, in a geometric scale: the first power of two past
  // 1000 from [1, 2^20] by halving the exponent.
  const auto halve = [](long a, long b) -> std::optional<long> {
    if (b - a <= 1) return std::nullopt;
    return a + (b - a) / 2;
  };
  EXPECT_EQ(bisect(0L, 20L, halve, [](long e) { return (1L << e) < 1000; }).hi, 10);
  const auto geometric = [](long double a, long double b) -> std::optional<long double> {
    if (!(b / a > 1 + 1e-15L)) return std::nullopt;
    return std::sqrt(a) * std::sqrt(b);
  };
  EXPECT_NEAR(static_cast<double>(bisect(1e-300L, 1e300L, geometric, [](long double x) { return x < 1e-200L; }).lo),
              1e-200, 1e-212);
}

}  // namespace
