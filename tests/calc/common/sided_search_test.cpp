// The search inside a bracket whose side at a point may be left open: the
// calculator's look narrows the bracket and ends the search, the facility
// moves by the calculator's steps or by bisection.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "calc/common/bracketed_root.h"

namespace {

// Bisection only over [0, 1] from 0.5, the side that of x - root except in
// the open stretch (openLo, openHi). An open side is told by the sides
// 1/32 below and above (those of the bracket's ends beyond them): unlike,
// the root is x; one of them open, no root; alike, the bracket leaves that
// stretch. The search ends at the bracket's midpoint once it is 1/64 wide.
TEST(SidedSearch, NarrowsByTheSidesItCanTell) {
  struct Case {
    double root, openLo, openHi;
    bool found;
    double x;
    int steps;
  };
  // Hand traces. 0.3 without an open stretch: 0.5, 0.25, 0.375, 0.3125,
  // 0.28125, 0.296875 leave [0.296875, 0.3125], its midpoint 0.3046875.
  // 0.375 is met exactly at the third point. Open in (0.29, 0.31): at
  // 0.296875 the sides beside it are the ends' -1 and 1. Open in (0.2, 0.4):
  // 0.25's side below, at 0.21875, is open too. Open in (0.36, 0.39): at
  // 0.375 both sides beside it (0.34375 and 0.40625) are 1, so the bracket
  // becomes [0.25, 0.34375], then 0.296875, 0.3203125, 0.30859375 leave
  // [0.296875, 0.30859375], its midpoint 0.302734375.
  const Case cases[] = {{0.3, 0, 0, true, 0.3046875, 6},       {0.375, 0, 0, true, 0.375, 3},
                        {0.3, 0.29, 0.31, true, 0.296875, 6},  {0.3, 0.2, 0.4, false, 0, 2},
                        {0.3, 0.36, 0.39, true, 0.302734375, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.root << " " << c.openLo << " " << c.openHi);
    const auto side = [&c](double x) { return c.openLo < x && x < c.openHi ? 0 : (x < c.root ? -1 : 1); };
    const auto look = [&](double x, SidedBracket& b) -> std::optional<BracketedRoot> {
      if (x == c.root) return BracketedRoot{true, x};
      if (side(x) != 0) {
        b.narrow(x, side(x));
      } else {
        const auto sideAt = [&](double y) { return y <= b.lo ? b.loSide : (y >= b.hi ? b.hiSide : side(y)); };
        const int below = sideAt(x - 1.0 / 32), above = sideAt(x + 1.0 / 32);
        if (below * above < 0) return BracketedRoot{true, x};
        if (below == 0 || above == 0) return BracketedRoot{};
        b.narrow(x - 1.0 / 32, below);
        b.narrow(x + 1.0 / 32, above);
      }
      if (b.hi - b.lo <= 1.0 / 64) return BracketedRoot{true, b.mid()};
      return std::nullopt;
    };
    const auto none = [](double) { return std::nan(""); };
    const auto never = [](double, double, bool, SidedBracket&) { return std::optional<BracketedRoot>{}; };
    const BracketedRoot r = sidedSearch({{0, 1}, -1, 1}, 0.5, {}, look, none, never);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.steps, c.steps);
  }
}

// Newton's method on x^2 - 2 in [1, 2] from 1.5: 1.5, 1.41667, 1.4142157,
// 1.41421356237469 are looked at, and the step after the last one, some
// 1.6e-12, settles on sqrt(2). With one own step in a row the second step
// bisects, and the search still settles: Newton's step from a point within
// 1e-6 of the root lands within (1e-6)^2 / (2 sqrt(2)), some 3.5e-13, of it.
TEST(SidedSearch, SettlesOnTheCallersOwnSteps) {
  const auto look = [](double x, SidedBracket& b) -> std::optional<BracketedRoot> {
    b.narrow(x, x * x < 2 ? -1 : 1);
    return std::nullopt;
  };
  const auto newton = [](double x) { return x - (x * x - 2) / (2 * x); };
  int bisections = 0;
  const auto settled = [&bisections](double x, double to, bool own, SidedBracket&) -> std::optional<BracketedRoot> {
    bisections += own ? 0 : 1;
    if (own && std::abs(to - x) < 1e-6) return BracketedRoot{true, to};
    return std::nullopt;
  };
  const BracketedRoot free = sidedSearch({{1, 2}, -1, 1}, 1.5, {}, look, newton, settled);
  ASSERT_TRUE(free.found);
  EXPECT_NEAR(free.x, std::sqrt(2.0), 4e-16);
  EXPECT_EQ(free.steps, 4);
  EXPECT_EQ(bisections, 0);

  const BracketedRoot limited = sidedSearch({{1, 2}, -1, 1}, 1.5, {.maxOwnRun = 1}, look, newton, settled);
  ASSERT_TRUE(limited.found);
  EXPECT_NEAR(limited.x, std::sqrt(2.0), 3.6e-13);
  EXPECT_GT(bisections, 0);
}

}  // namespace
