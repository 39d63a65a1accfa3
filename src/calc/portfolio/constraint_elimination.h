#pragma once
// A support's least-variance portfolio at one target with the budget and
// the mean eliminated rather than bordered: two members of different means
// (the pair) take the mix of the two that meets the target, and every
// other member r moves along d_r = e_r - a_r e_first - b_r e_second (its
// own mean's shares of the pair's), which keeps both constraints. What is
// left is the variance over those moves, a system of the covariances alone.
//
// Long double finds the bordered system singular where the constraints
// decide weights that the covariances' rows cannot: beside three assets of
// variance 1e+600 and means near 0, an asset of variance 5e+201 and mean
// 1e+300 holds 0.1 of the wealth for a target of 1e+299, and its row's
// 5e+201 x 0.1 is 1e-398 of the multipliers' terms. Eliminated, that weight
// comes from the two means' shares alone, and the moves' system holds the
// variances of 1e+600.

#include <array>

#include "calc/portfolio/support_search.h"

struct EliminatedSupport {
  int size = 0;                    // members, 3..8
  std::array<Int64, 8> assets{};   // the members (1-based), in order
  int first = 0, second = 0;       // the pair's positions
  long double firstShare[8] = {};  // each member's mean's share of the pair's first, from the exact differences
  long double secondShare[8] = {};  // and of the second (the two add up to 1)
};

// The support's least-variance portfolio is linear in the pair's mix that
// meets the target: its weights (by position) are f toFirst + s toSecond
// for that mix's shares f and s, the moves' system solved once for both.
// Into [0] and, where that system is solved twice (its variances far
// apart, scaled symmetrically the second time), [1]: the count of them, 0
// where it is singular.
struct EliminatedMixes {
  long double toFirst[2][8] = {};
  long double toSecond[2][8] = {};
};
int eliminatedMixes(const support_search::Table& cov, const EliminatedSupport& e, EliminatedMixes& out);
