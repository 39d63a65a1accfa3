#pragma once
// Long-only portfolios of no variance at all, found from the typed
// decimals. Two assets correlated exactly -1 (or whose covariance is
// exactly minus the root of the product of their variances) hedge each
// other wholly at weights in the ratio of the other's deviation: 1e+300
// and 1e-3 at 1e-3 / (1e+300 + 1e-3) and 1e+300 / (1e+300 + 1e-3). Such a
// pair, or an asset of no variance, is a portfolio of no variance; two of
// them whose covariance is exactly 0 mix into one at every mean between
// theirs. With four such assets the support's system is singular and a
// wide solve may find its pivot below rounding; here each question is one
// of signs and zeros of exact decimals, the deviations' roots entering
// only as their squares, the typed variances.

#include <optional>
#include <vector>

#include "calc/common/exact_decimal.h"
#include "calc/portfolio/mean_var_results.h"

class WholeHedges {
 public:
  explicit WholeHedges(const MeanVarEntries& typed);

  // The weights of a long-only portfolio of mean `target` and no variance,
  // where one exists among the whole hedges; none otherwise. With
  // variances and covariances typed, only a hedge at the target itself:
  // whether two hedges' covariance is 0 turns on roots there.
  std::optional<PreciseWeights> at(const ExactDecimal& target) const;


 private:
  // A portfolio of no variance: weights share / total on `first` and
  // `second` (0 where it is one asset, of no variance), the shares being
  // each other's deviation; its mean times total, rounded.
  struct Hedge {
    Int64 first = 0, second = 0;
    long double firstShare = 1, secondShare = 0, total = 1, meanTimesTotal = 0;
  };
  // Hedge h's mean less the target (`t` its value, rounded), times its
  // total: its sign, exactly, and its value to 56 bits or more.
  struct Gap {
    int side = 0;
    long double value = 0;
  };
  Gap gapAt(std::size_t h, const ExactDecimal& target, long double t) const;
  // (mean_i - target) dev_j + (mean_j - target) dev_i exactly signed: where
  // the two terms' signs differ, by their squares.
  Gap exactGap(const Hedge& g, const ExactDecimal& target) const;
  // Whether two hedges' covariance is exactly 0, and its parts.
  bool uncorrelated(std::size_t a, std::size_t b) const;
  bool covarianceIsZero(const Hedge& a, const Hedge& b) const;
  ExactDecimal covarianceOf(Int64 i, Int64 j) const;
  const ExactDecimal& pairOf(Int64 i, Int64 j) const;
  // Weights `scale` times hedge h's shares, added into w.
  static void addShares(const Hedge& h, long double scale, PreciseWeights& w);

  MeanVarEntries typed_;
  Int64 n_;
  ExactDecimal means_[kMaxAssets], variances_[kMaxAssets], deviations_[kMaxAssets];
  ExactDecimal pairs_[kMaxAssets][kMaxAssets];
  std::vector<Hedge> hedges_;
  // Whether two hedges' covariance is 0, worked out when first asked:
  // -1 not yet, 0 no, 1 yes.
  mutable std::vector<signed char> uncorrelated_;
};
