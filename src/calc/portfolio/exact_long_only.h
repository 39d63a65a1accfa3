#pragma once
// Long-only portfolios found exactly, for the data on which the active-set
// procedure cannot be trusted (a singular system, or its early stop). Every
// support (non-empty set of assets, at most 255) is tried: the least-variance
// problem restricted to it is one small linear system, a solution with a
// negative weight or one that misses a constraint is dropped, and the best
// remaining portfolio wins. A support whose system is singular is skipped:
// a smaller support then reaches the same optimum.

#include <optional>

#include "calc/portfolio/assets.h"

// The least-variance, fully invested, long-only portfolios of n assets (2..8)
// for any target mean. The systems do not depend on the target, so each
// support is solved once, when the frontier is built.
class ExactFrontier {
 public:
  ExactFrontier(const AssetCovariances& cov, const AssetMeans& mean, Int64 n);

  // The weights of least variance whose mean is `target`; none when no
  // long-only portfolio reaches it.
  std::optional<AssetWeights> minimumVariance(double target) const;

 private:
  struct Support {
    Int64 assets[8] = {};  // its members, in increasing order
    int size = 0;
    bool usable = false;
    bool constantMean = false;  // every asset of the support has the same mean
    double mean = 0;            // that mean
    double base[8] = {};        // weights: base + target * slope
    double slope[8] = {};
  };

  AssetCovariances cov_;
  AssetMeans mean_;
  Int64 n_;
  double meanScale_;
  Support supports_[255];
  unsigned count_ = 0;
};

// The long-only portfolio of n assets (2..8) with the greatest excess mean
// over `safeReturn` per unit of standard deviation (the tangency portfolio);
// none when no asset's mean exceeds the safe return.
std::optional<AssetWeights> exactTangency(const AssetCovariances& cov, const AssetMeans& mean, Int64 n,
                                          double safeReturn);
