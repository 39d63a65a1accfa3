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
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "calc/common/exact_decimal.h"
#include "calc/portfolio/exact_long_only.h"
#include "calc/portfolio/mean_var_results.h"
#include "calc/portfolio/whole_hedge_groups.h"
#include "core/big_float.h"

// Whether a variance's terms, adding up in size to `absSum`, are large
// enough for a deviation of 1e-13 or more to show: below, the wide solve
// takes what is left of them for 0.
bool termsShow(long double absSum);

// Whether a variance whose terms add up to `sum` and, in size, to `absSum`
// has cancelled too far for long double's digits: by more than 2^10, where
// fewer than 16 digits are left, on terms that show.
bool varianceCancels(long double sum, long double absSum);

class PreciseFrontier : public SupportReferee {
 public:
  // The work the choices between supports may take for one frontier, as
  // BigFloat::work counts it while they are made, conversions and every
  // precision a solve tries included: what keeps a press within its time
  // however many supports tie (some 1 ms here). Before each solve, at each
  // precision, the work it would take (some 4 m^3 l^2 for m rows at l
  // limbs, with its refinement, and the typed decimals at that precision)
  // is weighed against what is left. A choice that finds the
  // budget spent, or a solve it cannot afford, leaves it exhausted: the
  // search is then done again without the choices, as long double alone
  // makes them, and so is every search after it.
  static constexpr std::uint64_t kChoiceBudget = 600'000;
  // The most work, as afford weighs solves (some eight times what they
  // take), that prepare solves ahead at once: solves that a run of choices
  // never asks for, where the budget runs out halfway, still cost the press
  // their share of it.
  static constexpr std::uint64_t kAheadWork = 4 * kChoiceBudget;
  explicit PreciseFrontier(const MeanVarEntries& typed);
  ~PreciseFrontier() override;

  struct Point {
    PreciseWeights weights;
    long double variance = 0;  // at or above 0
    // The variance at the precision it was worked at, and for a tangency
    // the excess mean over the safe return there.
    BigFloat wideVariance, excess;
  };

  // The least-variance portfolio of mean `target` over the assets that
  // hold weight in `weights`, whose variance terms add up to `absSum` in
  // size; none where that system is singular or one of its weights comes
  // out negative.
  std::optional<Point> point(const PreciseWeights& weights, const ExactDecimal& target, long double absSum);

  // The tangency portfolio over the same assets: the greatest excess mean
  // over `safeReturn` per unit of deviation there; none where that system
  // is singular, no excess is positive or a weight comes out negative.
  std::optional<Point> tangency(const PreciseWeights& weights, const ExactDecimal& safeReturn, long double absSum);

  // A mix as it stands (its long double weights taken exactly): its excess
  // mean over `safeReturn` and its variance, worked at the precision of
  // terms adding up to `absSum` in size, to compare with a tangency.
  Point asItStands(const PreciseWeights& weights, const ExactDecimal& safeReturn, long double absSum);

  // Whether tangency `a` has a greater excess per unit of deviation than
  // tangency `b`, at their own precision.
  // `twice`: the square of that ratio twice `b`'s or more.
  static bool steeper(const Point& a, const Point& b, bool twice = false);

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
  bool meetsConditions(unsigned support, const unsigned* rest, std::size_t count, long double absSum) override;
  std::optional<PreciseWeights> optimal(unsigned support, long double absSum) override;
  bool exhausted() const override { return exhausted_; }
  // Solves side by side, on the workers, the supports the choices of the
  // run will solve one by one (those at precisions whose decimals are at
  // hand), as far as the budget would hold them. A choice that takes such
  // a solve counts its work then, and weighs it as the solve's own checks
  // would have: the same answers, and the budget spent as without, but for
  // the powers of ten a solve made ahead works out for itself, where one
  // made alone could take those an earlier solve kept.
  void prepare(const unsigned* supports, std::size_t count, unsigned against, long double absSum) override;

 private:
  struct Data;
  struct Solved;
  Data& dataAt(int limbs);
  // The decimals at two precisions, worked out side by side where neither
  // is at hand: the same values, and the same work counted on this thread.
  void dataAt(int first, int second);
  std::unique_ptr<Data> workOutData(int limbs) const;
  // The precisions of a point's solve and of its variance, from the size
  // of the variance's terms (2^termBits).
  struct Precisions {
    int solveLimbs, varianceLimbs;
  };
  static Precisions precisionsFor(std::int64_t termBits);
  // The size, as a power of two, of the largest term of the support's
  // variance A + h (2 B + h Q) at height `wideH`.
  static std::int64_t heightTermBits(const Solved& s, const BigFloat& wideH);
  // The support's portfolio at height `wideH` (at the variance's precision)
  // above its lowest mean; none where a weight comes out negative.
  std::optional<Point> pointAt(unsigned support, const Solved& s, const BigFloat& wideH, int solveLimbs) const;
  // The portfolio of the support of `weights` at the height `heightOf`
  // gives (at the variance's precision), at the precision its own terms
  // need, or, `wider`, those of the support's variance at that height.
  using HeightOf = std::function<std::optional<BigFloat>(const Solved&, Data&)>;
  std::optional<Point> atHeight(const PreciseWeights& weights, long double absSum, const HeightOf& heightOf,
                                bool wider);
  // The typed decimals at `limbs`, or the support solved at these
  // precisions, where they are at hand already.
  Data* dataIfAny(int limbs) const;
  const Solved* solvedIfAny(unsigned support, int solveLimbs, int varianceLimbs) const;
  // The limbs a choice among `assets` needs: the terms' size against the
  // least variance among them, with bits for a shown weight (1e-4, a
  // variance of 1e-8 of the asset's) and the checks' spare.
  int choiceLimbs(long double absSum, unsigned assets) const;
  // Solved where a choice needs it (`metered`), its precisions are
  // weighed against the budget first; one it cannot afford is left
  // unsolved, as singular.
  const Solved& solvedAt(unsigned support, int solveLimbs, int varianceLimbs, bool metered = false);
  // How a solve reaches the typed decimals and the budget (see the
  // definition); the solve itself, none where the budget cannot hold it, or
  // a solve aside finds decimals it needs not at hand or a pivot it would
  // widen for.
  struct SolveAccess;
  std::unique_ptr<Solved> solveSupport(unsigned support, int solveLimbs, int varianceLimbs, bool metered,
                                       SolveAccess& access);
  // A solve that prepare made aside, taken into the kept ones by the first
  // choice that asks for it, with its work counted then.
  const Solved* takeAhead(unsigned support, int limbs);
  const Solved& unsolved();
  // A support's portfolio at the target at `limbs`: none where singular or
  // not long-only. Kept for the target, as are the heights.
  std::optional<BigFloat> varianceAt(unsigned support, int limbs);
  std::optional<BigFloat> longOnlyVariance(unsigned support, int limbs);
  // Whether asset j outside the support would lower its variance beyond
  // the rounding at `limbs`, where the support's system is solved (regular,
  // of more than one mean): `lowers` is false where the reduced gradient
  // lies within that rounding (`told` false), and `size` the power of two
  // of the terms it was formed from; `hidden`, where it lowers by nothing
  // that shows (see gainHidden).
  struct Lowering {
    bool lowers = false, told = false;
    std::int64_t size = 0;
    bool hidden = false;
  };
  Lowering loweringAt(unsigned support, Int64 j, int limbs);
  // The support's weights (by asset, from 0, into w) where its portfolio
  // meets the conditions of least variance, told at the widest precision
  // any asset's gradient asks for; false where it does not, its system is
  // singular or of one mean, or the work ran out.
  bool conditionsMet(unsigned support, long double absSum, BigFloat* w);
  // Whether asset j, of no covariance with any other asset, lowers the
  // support's variance by nothing that shows: held at the weight that gains
  // most, -reduced / (2 C_jj), the variance falls by at most
  // reduced^2 / (4 C_jj) (the members' rebalancing adds to C_jj), and the
  // gains of several such assets add up. Beneath a weight of 2^-64 and an
  // eighth of 2^-70 of the variance each, the support is the least
  // variance as far as any figure shows (an asset of 1e+300 that would
  // take 1.2e-99 beside one of 6e+201 of its mean), for the conditions that
  // end the choices: long double's search takes such a support as optimal
  // where it tells the gradient itself. Whether an asset lowers the
  // variance at all (`lowers`) is told exactly: taken as not lowering
  // there, long double's search ended on such supports at every point of a
  // frontier of six uncorrelated assets, each asking the referee again,
  // where its budget had otherwise run out at the second (0.4 ms a press
  // more, the same figures).
  static constexpr std::int64_t kHiddenWeightBits = -64;
  static constexpr std::int64_t kHiddenGainBits = -73;
  bool gainHidden(const Solved& s, const Data& d, const BigFloat& h, Int64 j, const BigFloat& reduced) const;
  // The same where the budget holds the support's solve at `limbs` and its
  // system is regular and of more than one mean; none otherwise.
  std::optional<Lowering> solvedLowering(unsigned support, Int64 j, int limbs);
  // The precision at which a reduced gradient within rounding at `limbs`
  // is told again, where its terms lie more than a limb above those of the
  // variance (adding up to `absSum` in size); 0 where none.
  static int widerLimbs(const Lowering& l, long double absSum, int limbs);
  // The support's weights at the target's height h above its lowest mean,
  // base + h slope, into w (by asset, from 0), and the largest part of the
  // deviation they hold, weight times deviation, as a power of two.
  std::int64_t weightsAt(unsigned support, const Solved& s, const BigFloat& h, const Data& d, BigFloat* w) const;
  // Whether the support's wide weights w (at `limbs`) fail the mean: hold a
  // weight below zero beyond the rounding of the mean's parts, weight times
  // offset, or miss the mean beyond its rounding. A weight whose part of the deviation
  // lies within the solve's rounding can still hold the mean: -1e-53 on a
  // mean of 1e+100 beside 1e-53 on one of 1e+259, both making up for a
  // target of 1e+300 that the rest of the wealth meets, at a deviation part
  // of 1e-352 beside 1e+46.
  bool missesMean(unsigned support, const BigFloat* w, int limbs);
  // The support's wide weights (by asset, from 0) rounded, by asset from 1,
  // none below 0.
  PreciseWeights rounded(unsigned support, const BigFloat* wide) const;
  // Whether the choices' budget holds a wide look at the support (solved
  // at `limbs` if it is not yet, and its portfolio at the target); else
  // the budget is exhausted.
  bool afford(unsigned support, int limbs);
  // The same for `work` more word operations.
  bool affordWork(std::uint64_t work);
  // The work of solving m rows at `limbs` limbs, with the typed decimals
  // at that precision where they are not at hand.
  std::uint64_t solveWork(std::int64_t m, int limbs) const;
  // The work of the choices so far, the one under way included.
  std::uint64_t spent() const;
  // Counts a choice's work into the budget (the outermost one, where a
  // choice asks another), and leaves the budget exhausted where it ran over.
  class Metered;
  // The target's height above asset `lowest`'s mean (from 0), at `limbs`.
  const BigFloat& heightAt(Int64 lowest, int limbs);

  MeanVarEntries typed_;
  // What whole hedges make singular is so at any precision: not solved.
  WholeHedgeGroups groups_;
  // The work of the wider precisions the solves took for a pivot (see
  // solveSupport), and what takes it out of a choice's count.
  std::uint64_t pivotWidening_ = 0;
  class PivotWidening;
  Int64 n_;
  std::array<ExactDecimal, kMaxAssets> means_;
  // Each asset's variance as a power of two (its spread's, doubled for a
  // deviation), or kNoRisk where its spread is not above 0: what the limbs
  // of a choice among assets turn on, asked for every choice.
  static constexpr int kNoRisk = std::numeric_limits<int>::min();
  std::array<int, kMaxAssets> varianceBits_{};
  std::vector<std::unique_ptr<Data>> data_;
  std::vector<std::unique_ptr<Solved>> solved_;
  std::unique_ptr<Solved> unsolved_;  // what a solve the budget cannot hold gives
  // Solved aside by prepare, not yet asked for: each with the work it took
  // and the most that any of its budget checks would have asked for.
  struct Ahead {
    std::unique_ptr<Solved> solved;
    std::uint64_t work = 0, peak = 0;
  };
  std::vector<Ahead> ahead_;
  // The solves ahead that gave up, not to be tried ahead again.
  struct AheadTask {
    unsigned support;
    int limbs;
  };
  std::vector<AheadTask> gaveUp_;
  // The solve made ahead for the support at `limbs` (solve and variance
  // alike), or ahead_.end(); whether `list` holds the support at `limbs`.
  std::vector<Ahead>::iterator aheadAt(unsigned support, int limbs);
  static bool listed(const std::vector<AheadTask>& list, unsigned support, int limbs);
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
  std::uint64_t spent_ = 0;       // by the choices done
  std::uint64_t choiceStart_ = 0;  // the count where the choice under way began
  int choiceDepth_ = 0;
  bool exhausted_ = false;
  ExactDecimal target_;
  std::array<long double, kMaxAssets> offsets_{};  // each mean less the target, rounded
  bool offsetsKnown_ = false;                       // offsets_ worked out for target_
  std::vector<Variance> variances_;
  std::deque<Height> heights_;  // references to them stay valid as they grow
};
