#pragma once
// Frontier points worked again, on the support the procedure ended on, at a
// precision as wide as their variance needs. A variance is a sum of terms
// w_i w_j cov_ij that can cancel down by hundreds of orders of magnitude:
// two assets of deviation 1e+100 that hedge each other exactly (a
// correlation of -1) leave a portfolio of deviation 1e+9, which only
// weights right to some 200 digits show. Long double keeps 19 digits; the
// support's system (least variance under the budget and the target, its
// weights w(t) = base + t slope) is solved here from the typed decimals at
// a precision chosen from the size of the variance's terms, once a support.

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "calc/common/exact_decimal.h"
#include "calc/portfolio/exact_long_only.h"
#include "calc/portfolio/mean_var_results.h"
#include "core/big_float.h"

// Whether a variance whose terms add up to `sum` and, in size, to `absSum`
// has cancelled too far for long double's digits: by more than 2^10, where
// fewer than 16 digits are left, and on terms large enough for a deviation
// of 1e-13 or more to show.
bool varianceCancels(long double sum, long double absSum);

class PreciseFrontier : public SupportReferee {
 public:
  // The work the choices between supports may take for one frontier, in
  // products of 64-bit words (a solve of m rows at l limbs some 4 m^3 l^2
  // with its refinement, a portfolio at the target some 4 m l^2) and in
  // like units for what each costs besides (conversions, allocations): what
  // keeps a press within its time however many supports tie (some 1 ms
  // here). A search that finds it spent is done again without the choices,
  // as long double alone makes them, and so is every search after it.
  static constexpr std::int64_t kChoiceBudget = 2'000'000;
  static constexpr std::int64_t kLookCost = 2'000;
  static constexpr std::int64_t kSolveCost = 200'000;
  explicit PreciseFrontier(const MeanVarEntries& typed);
  ~PreciseFrontier() override;

  struct Point {
    PreciseWeights weights;
    long double variance = 0;  // at or above 0
  };

  // The least-variance portfolio of mean `target` over the assets that
  // hold weight in `weights`, whose variance terms add up to `absSum` in
  // size; none where that system is singular or one of its weights comes
  // out negative.
  std::optional<Point> point(const PreciseWeights& weights, const ExactDecimal& target, long double absSum);

  // The target of the frontier point whose choices follow; what was kept
  // for the last is dropped.
  void aimAt(const ExactDecimal& target);

  // The search's choices (as a SupportReferee) that long double leaves to
  // rounding, for the target aimed at, made at a precision that resolves
  // variances whose terms add up to `absSum` in size to what a shown
  // weight on the least risky asset concerned moves them by (and at most
  // to 2^-150, or 2^-150 of absSum where that is below 1). A support whose
  // system is singular or whose weights come out negative there loses a
  // comparison, and a choice that finds the budget spent means nothing.
  int compare(unsigned a, unsigned b, long double absSum) override;
  bool lowers(unsigned support, Int64 j, long double absSum) override;
  std::optional<PreciseWeights> lesser(unsigned a, unsigned b, long double absSum) override;
  bool longOnly(unsigned support, long double absSum) override;
  bool exhausted() const override { return exhausted_; }

 private:
  struct Data;
  struct Solved;
  Data& dataAt(int limbs);
  // The limbs a choice among `assets` needs: the terms' size against the
  // least variance among them, with bits for a shown weight (1e-4, a
  // variance of 1e-8 of the asset's) and the checks' spare.
  int choiceLimbs(long double absSum, unsigned assets) const;
  const Solved& solvedAt(unsigned support, int solveLimbs, int varianceLimbs);
  // A support's portfolio at the target at `limbs`: none where singular or
  // not long-only. Kept for the target, as are the heights.
  std::optional<BigFloat> varianceAt(unsigned support, int limbs);
  std::optional<BigFloat> longOnlyVariance(unsigned support, int limbs);
  // The support's weights at the target's height h above its lowest mean,
  // base + h slope, into w (by asset, from 0), and the largest part of the
  // deviation they hold, weight times deviation, as a power of two.
  std::int64_t weightsAt(unsigned support, const Solved& s, const BigFloat& h, const Data& d, BigFloat* w) const;
  // Whether the choices' budget holds a wide look at the support (solved
  // at `limbs` if it is not yet, and its portfolio at the target), and
  // takes its cost from it; else the budget is exhausted.
  bool afford(unsigned support, int limbs);
  // The target's height above asset `lowest`'s mean (from 0), at `limbs`.
  const BigFloat& heightAt(Int64 lowest, int limbs);

  MeanVarEntries typed_;
  Int64 n_;
  std::array<ExactDecimal, kMaxAssets> means_;
  std::vector<std::unique_ptr<Data>> data_;
  std::vector<std::unique_ptr<Solved>> solved_;
  // Kept for the target aimed at.
  struct Variance {
    unsigned support;
    int limbs;
    std::optional<BigFloat> value;
  };
  struct Height {
    Int64 lowest;
    int limbs;
    BigFloat value;
  };
  std::int64_t budget_ = kChoiceBudget;
  bool exhausted_ = false;
  ExactDecimal target_;
  std::vector<Variance> variances_;
  std::deque<Height> heights_;  // references to them stay valid as they grow
};
