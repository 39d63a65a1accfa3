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

  // A long-only portfolio of mean `target` (`value` its value, rounded)
  // and deviation below `deviation`, where the whole hedges hold one: one
  // of no variance, or else one asset beside a whole hedge of no covariance
  // with it, the least deviation such mixes reach. An asset of deviation
  // 1e-6 beside two of 8e+300 and 3e+300 correlated -1, whose mean the
  // target lies between, holds a deviation below 1e-6 where a support's
  // solve that the hedge leaves below rounding held 2.7e+300. None
  // otherwise. With variances and covariances typed, no mix of two
  // hedges: whether their covariance is 0 turns on roots there.
  struct Portfolio {
    PreciseWeights weights;
    long double deviation = 0;
  };
  std::optional<Portfolio> lesser(const ExactDecimal& target, long double value, long double deviation) const;

  // A long-only portfolio of mean `target` (`value` its value, rounded) and
  // no variance among all the assets, where the whole hedges hold one.
  std::optional<PreciseWeights> noVarianceAt(const ExactDecimal& target, long double value) const;

  // Whether the assets that `weights` hold (of mean `target`, `value` its
  // value, rounded) hold a portfolio of no variance of that mean among
  // them: the least variance over them is then 0, and so is that of a
  // point that is the least over them, whatever the rounding of a wide
  // solve leaves of it. Variances of 9e+200 and 1e+200 of one mean, their
  // covariance -3e+200, held at 0.25 and 0.75 beside a weight of 2e-135
  // (an asset of mean -2e+262 and no covariance, exactly 0 at the
  // target), showed a deviation of 9.4e+25.
  bool holdNoVariance(const AssetWeights& weights, const ExactDecimal& target, long double value) const;

 private:
  // A portfolio of no variance: weights share / total on `first` and
  // `second` (0 where it is one asset, of no variance), the shares being
  // each other's deviation; its mean times total, rounded.
  struct Hedge {
    Int64 first = 0, second = 0;
    long double firstShare = 1, secondShare = 0, total = 1, meanTimesTotal = 0;
  };
  // Hedge g's mean less the target (`t` its value, rounded), times its
  // total: its sign, exactly, and its value to 56 bits or more.
  struct Gap {
    int side = 0;
    long double value = 0;
  };
  Gap gapAt(const Hedge& g, const ExactDecimal& target, long double t) const;
  // (mean_i - target) dev_j + (mean_j - target) dev_i exactly signed: where
  // the two terms' signs differ, by their squares.
  Gap exactGap(const Hedge& g, const ExactDecimal& target) const;
  // Whether two hedges' covariance is exactly 0, and its parts.
  bool uncorrelated(std::size_t a, std::size_t b) const;
  bool covarianceIsZero(const Hedge& a, const Hedge& b) const;
  ExactDecimal covarianceOf(Int64 i, Int64 j) const;
  const ExactDecimal& pairOf(Int64 i, Int64 j) const;
  // Each hedge's gap at the target.
  std::vector<Gap> gapsAt(const ExactDecimal& target, long double t) const;
  // A portfolio of no variance from the gaps, of hedges whose members are
  // among `among` (as bits, asset i at bit i - 1); the least mix of an
  // asset beside a hedge below `deviation`.
  std::optional<PreciseWeights> noVariance(const std::vector<Gap>& gaps, unsigned among = ~0U) const;
  std::optional<Portfolio> beside(const std::vector<Gap>& gaps, const ExactDecimal& target, long double t,
                                  long double deviation) const;
  // Whether asset x, outside hedge h, has no covariance with it, exactly;
  // worked out when first asked.
  bool apart(Int64 x, std::size_t hedge) const;
  bool noCovariance(Int64 x, const Hedge& h) const;
  // Asset x beside the pair of a whole hedge h, as one direction of risk
  // (the pair's, each member's deviation times it, of opposite signs) and
  // x's own: a portfolio's variance is its exposure to that direction,
  // squared, plus x's weight squared times x's own variance. The budget
  // and the mean leave one weight free, and it takes the exposure where
  // the two terms' sum is least. For that: x's covariance with the first
  // member over the member's deviation (`lean`), x's variance less its
  // square (`own`), the members' means' difference (`spread`), and the
  // hedge's gap at x's mean plus lean times spread (`tilt`), each within
  // a few units of long double's rounding. Worked out when first asked.
  struct Mix {
    bool usable = false;
    long double lean = 0, own = 0, spread = 0, tilt = 0;
  };
  const Mix& mixOf(Int64 x, std::size_t hedge) const;
  Mix workMix(Int64 x, const Hedge& h) const;
  // The least of x beside hedge h's pair at the target (`gap` the hedge's
  // gap there), where long-only beyond rounding.
  std::optional<Portfolio> pairBeside(Int64 x, std::size_t hedge, const Gap& gap) const;
  // The same beside a hedge of one asset (of no variance), from x's gap at
  // the target (`offset`): x's weight times its deviation, where the
  // target lies between the two means.
  std::optional<Portfolio> soleBeside(Int64 x, std::size_t hedge, const Gap& gap, const Gap& offset) const;
  // Weights `scale` times hedge h's shares, added into w.
  static void addShares(const Hedge& h, long double scale, PreciseWeights& w);

  MeanVarEntries typed_;
  Int64 n_;
  ExactDecimal means_[kMaxAssets], variances_[kMaxAssets], deviations_[kMaxAssets];
  long double meanValues_[kMaxAssets] = {}, roots_[kMaxAssets] = {};  // the means and deviations, rounded
  ExactDecimal pairs_[kMaxAssets][kMaxAssets];
  std::vector<Hedge> hedges_;
  // Whether two hedges' covariance is 0, worked out when first asked:
  // -1 not yet, 0 no, 1 yes.
  mutable std::vector<signed char> uncorrelated_;
  mutable std::vector<signed char> apart_;  // by hedge, then asset, the same way
  mutable std::vector<std::optional<Mix>> mixes_;  // by hedge, then asset, the same way
};
