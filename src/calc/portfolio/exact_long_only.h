#pragma once
// Long-only portfolios found exactly, for the data on which the active-set
// procedure cannot be trusted (a singular system, or its early stop). Every
// support (non-empty set of assets, at most 255; an asset that repeats an
// earlier one is left to its twin) is tried: the least-variance problem
// restricted to it is one small linear system (none for one asset, or two
// with different means), a solution with a negative weight or one that
// misses a constraint is dropped, and the best remaining portfolio wins. A
// support whose system is singular is skipped: a smaller support then
// reaches the same optimum.

#include <optional>

#include "calc/portfolio/assets.h"

// The least-variance, fully invested, long-only portfolios of n assets (2..8)
// for any target mean. The systems do not depend on the target, so each
// support is solved once, when the frontier is built. Each support's means
// are taken as heights above its own lowest member's, the exact differences
// of the typed decimals rounded once: its mean row then does not nearly
// repeat the budget row where its means are large and close together
// (7-digit means 70 apart), means that differ keep their difference however
// far the lowest of all lies below them, and a target at a member's mean
// gives that support's weights without subtracting large numbers.
class ExactFrontier {
 public:
  ExactFrontier(const PreciseCovariances& cov, const AssetMeans& means, Int64 n);

  // The weights of least variance whose mean is the target, from each
  // asset's mean less the target (`offset`); none when no long-only
  // portfolio reaches it.
  std::optional<PreciseWeights> minimumVariance(const PreciseValues& offset) const;

 private:
  struct Support {
    Int64 assets[8] = {};  // its members, in increasing order
    int size = 0;
    bool usable = false;
    bool constantMean = false;  // every asset of the support has the same mean
    Int64 lowest = 1;           // the member of the lowest mean
    Int64 highest = 1;          // the member of the highest mean
    long double height[8] = {};  // each member's mean above the lowest member's
    long double spread = 0;     // its highest mean above its lowest
    long double base[8] = {};   // weights: base + (target - lowest mean) * slope
    long double slope[8] = {};
  };

  PreciseCovariances cov_;
  Int64 n_;
  Support supports_[2 * 255];  // a support may come twice, solved two ways
  unsigned count_ = 0;
};

// The long-only portfolio of n assets (2..8) with the greatest excess mean
// over the safe return per unit of standard deviation (the tangency
// portfolio), from each asset's `excess` mean over it; none when no excess
// is positive.
std::optional<PreciseWeights> exactTangency(const PreciseCovariances& cov, const PreciseValues& excess, Int64 n);
