#pragma once
// A support's least-variance portfolio at one target with the budget and
// the mean eliminated rather than bordered: the members of the highest and
// the lowest mean take the mix of the two that meets the target, and every
// other member r moves along d_r = e_r - high_r e_high - low_r e_low (its
// own mean's shares of the two), which keeps both constraints. What is left
// is the variance over those moves, a system of the covariances alone.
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
  int size = 0;                     // members, 3..8
  std::array<Int64, 8> assets{};    // the members (1-based), in order
  int high = 0, low = 0;            // the positions of the highest and the lowest mean
  long double highShare[8] = {};    // each member's mean's share of the highest, from the exact differences
  long double lowShare[8] = {};     // and of the lowest (high + low = 1)
};

// The support's least-variance portfolio is linear in the mix of the two
// extremes that meets the target: its weights (by position) are
// h toHigh + l toLow for that mix's shares h and l, the moves' system
// solved once for both. Into [0] and, where that system is solved twice
// (its variances far apart, scaled symmetrically the second time), [1]:
// the count of them, 0 where it is singular.
struct EliminatedMixes {
  long double toHigh[2][8] = {};
  long double toLow[2][8] = {};
};
int eliminatedMixes(const support_search::Table& cov, const EliminatedSupport& e, EliminatedMixes& out);
