#pragma once
// What the searches over every support share: the covariances as a plain
// table, a support's members and its block of 2 C, the checks of a
// candidate and its variance, and the assets that repeat another.

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/portfolio/assets.h"
#include "calc/portfolio/matrix_inversion.h"

namespace support_search {

// Systems of at most 8 weights and 2 multipliers, with up to 2 right-hand
// sides, solved by the calculator's solver (scaled, the largest pivots,
// refined; one factorization for both).
using Matrix = PlainMatrix;
using Columns = PlainSides;

// How closely a candidate must meet its budget and mean constraints.
inline constexpr long double kConstraintNoise = 1e-12L;
// A variance within this fraction of the size of its terms is zero up to
// rounding (sums of up to 64 long double terms).
inline constexpr long double kNoVariance = 1e-17L;
// A reduced gradient at or above -kOptimalityMargin times the size of its
// terms is not negative beyond long double's rounding: no asset outside
// the support lowers the variance, or only by a tie (assets alike in risk
// leave the least variance more than one portfolio). A gradient of
// -1e-16 of its terms is no rounding: beside a variance of 1e+300 an
// asset of 6e+283 is a worse choice than one of 1e+200.
inline constexpr long double kOptimalityMargin = 1e-17L;
// Variances closer than this fraction of the size of their terms tie in
// long double: its rounding, and the second-order effect of the weights'
// own, may order them either way.
inline constexpr long double kVarianceTie = 1e-15L;
// Long double keeps 64 bits; a shown weight of 1e-4 on an asset moves the
// variance by 1e-8 of the asset's own (27 bits), and the rounding of a sum
// of 64 terms takes 6 more: beyond this many bits between the size of the
// terms and an asset's variance, long double cannot tell the choice.
inline constexpr int kDigitsToSpare = 24;
// Candidates whose weights differ by no more than this show the same weights.
inline constexpr long double kSameWeight = 1e-12L;
// A weight below this (2^-64) shows nowhere, nor does a fall of the
// variance below kShownGain (2^-70) of it: the deviation's nine digits
// move at 1e-18 of the variance.
inline constexpr long double kShownWeight = 0x1p-64L;
inline constexpr long double kShownGain = 0x1p-70L;
// A variance below this fraction of the size of its terms has cancelled
// beyond long double's digits to spare.
inline constexpr long double kCancelled = 1.0L / 1024;

// The assets of a support, in increasing order (1-based); their count.
inline int members(unsigned mask, Int64 n, std::array<Int64, 8>& assets) {
  int k = 0;
  for (Int64 i = 1; i <= n; ++i) {
    if ((mask >> (i - 1)) & 1U) assets[static_cast<std::size_t>(k++)] = i;
  }
  return k;
}

// The covariances as a plain table indexed from 0: the searches over every
// support read them some hundred thousand times a press.
using Table = std::array<std::array<long double, 8>, 8>;
inline Table plainTable(const PreciseCovariances& cov, Int64 n) {
  Table t{};
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) t[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = cov(i, j);
  }
  return t;
}

// 2 C restricted to the support, in the top-left corner of a.
inline void fillCovariances(Matrix& a, const Table& cov, const std::array<Int64, 8>& assets, int k) {
  for (int r = 0; r < k; ++r) {
    const auto& row = cov[static_cast<std::size_t>(assets[static_cast<std::size_t>(r)] - 1)];
    for (int c = 0; c < k; ++c) a[r][c] = 2 * row[static_cast<std::size_t>(assets[static_cast<std::size_t>(c)] - 1)];
  }
}

// w'Cw of full weight vectors, for comparing candidates, and the size of
// its terms.
struct VarianceTerms {
  long double sum = 0, size = 0;
};
inline VarianceTerms variance(const Table& cov, const PreciseWeights& w, Int64 n) {
  VarianceTerms v;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) {
      const long double term = cov[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] * w(i) * w(j);
      v.sum += term;
      v.size += std::abs(term);
    }
  }
  return v;
}

// The assets (as bits, asset i at bit i - 1) that repeat an earlier asset:
// the same mean and the same covariances with every asset, their own
// variance and their covariance with it included. Any split between the two
// is the same portfolio, so the supports holding the later one are left to
// their twins holding the earlier (with both, a system is singular): the
// search does half the work where the long-only procedure, meeting their
// singular systems at every point, leaves every point to it.
template <typename Means>
unsigned repeatedAssets(const Table& cov, const Means& mean, Int64 n) {
  unsigned repeated = 0;
  for (Int64 j = 2; j <= n; ++j) {
    const auto b = static_cast<std::size_t>(j - 1);
    for (Int64 i = 1; i < j; ++i) {
      const auto a = static_cast<std::size_t>(i - 1);
      bool same = mean(i) == mean(j);
      for (std::size_t c = 0; c < static_cast<std::size_t>(n) && same; ++c) same = cov[a][c] == cov[b][c];
      if (same) {
        repeated |= 1U << b;
        break;
      }
    }
  }
  return repeated;
}

// Whether no weight of a support's solution is negative. Not even by a last
// bit: where rounding leaves a weight whose exact value is 0 below zero, the
// support without that asset has the same portfolio and is tried as well;
// and a weight of -4e-28 that a mean of 1e+72 beside one of 2e+99 makes
// exactly negative is no rounding to cut to 0 (the portfolio would then
// miss its target by 7e+71).
inline bool longOnly(const long double* x, int k) {
  for (int r = 0; r < k; ++r) {
    if (x[r] < 0) return false;
  }
  return true;
}

// The assets holding weight (as bits, asset i at bit i - 1).
template <typename Weights>
unsigned supportOf(const Weights& w, Int64 n) {
  unsigned mask = 0;
  for (Int64 i = 1; i <= n; ++i) {
    if (w(i) != 0) mask |= 1U << (i - 1);
  }
  return mask;
}

// The gradient 2 (C w)_j of the variance along asset j (from 0), and the
// size of its terms.
struct Gradient {
  long double value = 0, size = 0;
};
inline Gradient gradientOf(const Table& cov, const PreciseWeights& w, Int64 j, Int64 n) {
  Gradient g;
  for (Int64 i = 1; i <= n; ++i) {
    const long double term = 2 * cov[static_cast<std::size_t>(j)][static_cast<std::size_t>(i - 1)] * w(i);
    g.value += term;
    g.size += std::abs(term);
  }
  return g;
}

// The difference 2 (C w)_j - 2 (C w)_i of two assets' gradients (from 0),
// term by term, and the size of its terms.
inline Gradient gradientDifference(const Table& cov, const PreciseWeights& w, Int64 j, Int64 i, Int64 n) {
  Gradient g;
  const auto& a = cov[static_cast<std::size_t>(j)];
  const auto& b = cov[static_cast<std::size_t>(i)];
  for (Int64 k = 1; k <= n; ++k) {
    const auto c = static_cast<std::size_t>(k - 1);
    const long double term = 2 * (a[c] - b[c]) * w(k);
    g.value += term;
    g.size += std::abs(term);
  }
  return g;
}

// Whether a reduced gradient whose terms add up to `scale` in size is not
// negative beyond rounding (see kOptimalityMargin).
inline bool notNegative(long double reduced, long double scale) { return reduced >= -kOptimalityMargin * scale; }

// The shares of two assets of different means in the mix that meets the
// target, from each one's exact offset from it (mean less target) and their
// spread (the first's mean less the second's): each from the other's
// offset, not as 1 less the other, so that a target 1.6e-94 of the spread
// below one mean leaves that much on the other asset, not 0.
struct TwoShares {
  long double first = 0, second = 0;
};
inline TwoShares twoMeanShares(long double offsetFirst, long double offsetSecond, long double spread) {
  return {-offsetSecond / spread, offsetFirst / spread};
}

// How far weights miss the budget and the target (from each asset's mean
// less the target), each against the size of its terms: the procedure's
// test measures the target's miss against the largest mean, where a
// portfolio of means of 6e+220 meets a target of 1e+100 beside means of
// 1e+300.
struct ConstraintMisses {
  long double budget = 0, target = 0;
};
inline ConstraintMisses missesOf(const PreciseWeights& w, const PreciseValues& offset, Int64 n) {
  long double budget = 0, budgetSize = 0, target = 0, targetSize = 0;
  for (Int64 i = 1; i <= n; ++i) {
    budget += w(i);
    budgetSize += std::abs(w(i));
    target += offset(i) * w(i);
    targetSize += std::abs(offset(i) * w(i));
  }
  return {std::abs(budget - 1) / std::max(budgetSize, 1.0L), targetSize > 0 ? std::abs(target) / targetSize : 0};
}

// The support's solution as a full weight vector.
template <typename Assets>
PreciseWeights scatter(const long double* x, const Assets& assets, int k) {
  PreciseWeights w;
  for (int r = 0; r < k; ++r) w(assets[static_cast<std::size_t>(r)]) = x[r];
  return w;
}

}  // namespace support_search
