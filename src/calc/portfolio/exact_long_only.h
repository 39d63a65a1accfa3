#pragma once
// Long-only portfolios found exactly, for the data on which the active-set
// procedure cannot be trusted (a singular system, or its early stop), by a
// search over supports (non-empty sets of assets, at most 255; an asset that
// repeats an earlier one is left to its twin): the least-variance problem
// restricted to a support is one small linear system (none for one asset,
// or two with different means), a solution with a negative weight or one
// that misses a constraint is dropped, and of the rest the least variance
// wins. The problem is convex, so the search ends early at a portfolio that
// meets the optimality conditions (no asset outside its support would lower
// the variance) or has no variance at all. A support whose system is
// singular is skipped: a smaller support then reaches the same optimum, or
// the referee solves it wider; where the search goes without the referee,
// long double finds its portfolio with the constraints eliminated instead,
// which competes on its variance alone.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "calc/portfolio/assets.h"
#include "calc/portfolio/constraint_elimination.h"

// Decides at a wider precision, on the typed decimals, what long double
// leaves to its rounding: variances that differ far below their terms'
// 19th digit (a hedged pair of 1e+200 beside an asset of 6e+300), reduced
// gradients within rounding of zero, weights that may be the rounding of a
// negative one, and supports whose systems it finds singular.
class SupportReferee {
 public:
  virtual ~SupportReferee() = default;
  // -1, 0 or 1 as support a's portfolio (as bits, asset i at bit i - 1) has
  // less, as much (within the precision) or more variance than support b's;
  // their terms add up to `absSum` in size.
  virtual int compare(unsigned a, unsigned b, long double absSum) = 0;
  // Whether asset j (from 0) outside the support would lower its variance.
  virtual bool lowers(unsigned support, Int64 j, long double absSum) = 0;
  // The weights of support a's portfolio where it is long-only and has
  // less variance than support b's.
  virtual std::optional<PreciseWeights> lesser(unsigned a, unsigned b, long double absSum) = 0;
  // Whether the support's portfolio is long-only (its system regular).
  virtual bool longOnly(unsigned support, long double absSum) = 0;
  // Whether the support's portfolio holds no asset short and no asset
  // outside it would lower its variance, each told apart from rounding (or
  // only by a gain no figure shows, of an asset with no covariance with
  // any other), asked before lesser(s, support, absSum) for each of
  // `rest`: false where those choices would cost less work than telling
  // (their supports solved already), where the support's system is
  // singular or its means are one, or where the work ran out.
  virtual bool meetsConditions(unsigned support, const unsigned* rest, std::size_t count, long double absSum) = 0;
  // The support's portfolio where it holds no asset short and no asset
  // outside it would lower its variance, as meetsConditions tells, at the
  // precision a variance of terms of `absSum` in size asks for; none
  // otherwise, or where the work ran out.
  virtual std::optional<PreciseWeights> optimal(unsigned support, long double absSum) = 0;
  // Whether it ran out of the work it may do: its answers mean nothing.
  virtual bool exhausted() const = 0;
  // Told that lesser(s, against, absSum) is about to be asked for each of
  // `supports` in turn, it may work out ahead, side by side, what those
  // choices need.
  virtual void prepare(const unsigned* supports, std::size_t count, unsigned against, long double absSum) {
    (void)supports, (void)count, (void)against, (void)absSum;
  }
};

// The least-variance, fully invested, long-only portfolios of n assets (2..8)
// for any target mean. The systems do not depend on the target, so each
// support is solved once, when a target first falls within its means, and
// the supports are searched smallest first. Each support's means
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
  // portfolio reaches it. A support is solved when a target first falls
  // within its range of means; a portfolio of no variance (up to rounding)
  // ends the search, as no other can have less. The last support found is
  // tried first at the next target, then those one asset from it: one that
  // meets the optimality conditions (no asset outside it would lower the
  // variance, by a margin beyond rounding) is the least variance, as the
  // problem is convex; otherwise every support is searched. Where a
  // referee is given, it decides variances that tie up to rounding, reduced
  // gradients within rounding of zero and means whose miss may be a tiny
  // weight's lost digits; and where no support long double solves is
  // optimal, whether one whose system it finds singular has less variance.
  // Where the referee runs out of work, the search is done again without it.
  std::optional<PreciseWeights> minimumVariance(const PreciseValues& offset, SupportReferee* referee = nullptr);
  // Where the last search, without a referee, ended on a portfolio of no
  // variance up to rounding that long double's rounding left above the
  // one returned (a whole hedge whose terms of 1e+597 cancel to their
  // rounding, beside 8e+263 held), that portfolio: which of the two has
  // less variance is beyond long double's digits, for the caller to weigh
  // at its own precision.
  const std::optional<PreciseWeights>& unweighedHedge() const { return hedge_; }

 private:
  // Whether a's variance lies below b's by far more than long double's rounding.
  bool lessByFar(const PreciseWeights& a, const PreciseWeights& b) const;
  // A support's weights and multipliers (of the budget and of the mean):
  // base + (target - lowest mean) * slope.
  struct Solution {
    long double base[10] = {};
    long double slope[10] = {};
  };
  struct Support {
    Int64 assets[8] = {};  // its members, in increasing order
    unsigned mask = 0;     // the same as bits, asset i at bit i - 1
    int size = 0;
    bool constantMean = false;  // every asset of the support has the same mean
    Int64 lowest = 1;           // the member of the lowest mean
    Int64 highest = 1;          // the member of the highest mean
    long double height[8] = {};  // each member's mean above the lowest member's
    long double spread = 0;     // its highest mean above its lowest
    // Solutions once solved: 0 for a singular system, 2 where it is solved
    // two ways; -1 not yet.
    int solutions = -1;
    Solution solution[2];
    // Where long double's search goes without the referee, its portfolio
    // with the constraints eliminated (eliminated_): the count of mixes, -1
    // not yet worked out.
    int eliminations = -1;
  };
  struct Candidate {
    PreciseWeights weights;
    long double variance = 0;
    long double size = 0;       // of the variance's terms
    bool zero = false;          // no variance, up to rounding
    bool doubtfulMean = false;  // its mean's miss beyond rounding, unless a tiny weight lost its digits
    // Found with the constraints eliminated, where the pair holding them
    // holds a weight within the rounding of the largest.
    bool pairRounded = false;
  };
  // No long-only mix of the support reaches a target outside its means (a
  // support of one mean serves that mean alone), told by the signs of the
  // exact offsets: its lowest mean at or below the target, its highest at
  // or above. The target's height above the lowest, rounded, could pass
  // for the spread where the two differ by 1e+11 beside 3e+300.
  static bool reaches(const Support& s, const PreciseValues& offset);
  // Solves s where it is not solved yet.
  void solve(Support& s) const;
  // Solves the supports the search is to try next, from position `from` of
  // order_ on: those that reach the target and are not solved yet, up to
  // kSolvedAhead of them, side by side (each solve is the support's own, so
  // it gives the same solution whenever and wherever it is done). A search
  // that ends early leaves some solved for a later target.
  static constexpr std::size_t kSolvedAhead = 16;
  void solveAhead(unsigned from, const PreciseValues& offset);
  // What the search over every support takes from each: whether it reaches
  // the target, and its candidates there (solution `which` of the support,
  // solved first where it is not). Each is its support's own, the same
  // whenever and on whichever thread it is worked out. Where the last
  // search's supports gave more than kHeavySearch long-only candidates
  // (every portfolio of assets uncorrelated with each other is one), the
  // workers work them out ahead of the search, kWorkedBlock supports a
  // task, in its order; otherwise the search works each out as it comes.
  struct Worked {
    bool reaches = false;
    std::optional<Candidate> candidate[2];
    // Every solution long-only but none meeting the budget and the target
    // to long double's noise: a system so ill-conditioned that its solve
    // is off by more (variances 1e+300 and 1e+287 held side by side miss a
    // mean of 0.724 by 5e-12), left, as a singular one, to the referee.
    bool missed = false;
    int count = 0;            // the candidates worked out
    bool eliminated = false;  // found with the constraints eliminated
  };
  static constexpr unsigned kWorkedBlock = 32;
  static constexpr int kHeavySearch = 64;
  void work(unsigned at, const PreciseValues& offset);
  // Solution `which` of s at the target, where it is long-only and meets
  // the budget and the target; `missed`, where given, tells whether it was
  // long-only and missed them.
  std::optional<Candidate> candidate(const Support& s, int which, const PreciseValues& offset,
                                     bool* missed = nullptr) const;
  // The support's candidates at the target, into `out`, and their count:
  // its solutions' (with `missed` as Worked tells it), or, where no referee
  // would solve it wider and long double finds its system singular or none
  // of its solutions meets the constraints beyond doubt, its portfolio with
  // the constraints eliminated (`eliminated`; see constraint_elimination.h).
  int candidates(Support& s, const PreciseValues& offset, std::optional<Candidate> (&out)[2], bool* missed,
                 bool* eliminated);
  // A support's mixes with the constraints eliminated, held by a pair of
  // members (assets, 1-based), and their count (see eliminatedMixes).
  struct PairMixes {
    EliminatedMixes mixes;
    Int64 first = 0, second = 0;
    int count = 0;
  };
  // Member r's mean above member q's (positions in s), exactly rounded.
  long double memberAbove(const Support& s, int r, int q) const;
  PairMixes pairMixes(const Support& s, int first, int second) const;
  void eliminate(Support& s);
  // Whether a member of the pair holds a weight of x (by member) within
  // 2^-32 of the largest, which is then what is left of the others'.
  static bool pairRounded(const Support& s, const PairMixes& pair, const long double (&x)[8]);
  // The candidates of a pair's mixes at the target, and the weights of the
  // first mix into x.
  int mixCandidates(const Support& s, const PairMixes& pair, const PreciseValues& offset,
                    std::optional<Candidate> (&out)[2], long double (&x)[8]) const;
  int eliminatedCandidates(Support& s, const PreciseValues& offset, std::optional<Candidate> (&out)[2]);
  // Weights x (by member) as a candidate: none where one is negative or
  // they miss the budget or the mean (`missed` then set).
  std::optional<Candidate> judged(const Support& s, const long double* x, const PreciseValues& offset,
                                  bool* missed) const;
  // The weight of a member whose mean lies far above the others', where it
  // is within rounding, from the target and the others' weights (see the
  // definition).
  static constexpr long double kWeightRounding = 0x1p-56L;
  static void meetTargetWithTallest(const Support& s, long double height, long double* x);
  // The same for the member whose mean lies far below the others' and the
  // target.
  static void meetTargetWithLowest(const Support& s, const PreciseValues& offset, long double* x);
  // The lowest member's weight from the budget, where the solve misses it.
  static void meetBudgetWithLowest(const Support& s, long double* x);
  // Whether the candidate of solution `which` of s is optimal: no asset
  // outside s has a reduced gradient at or below the margin (those within
  // rounding of zero the referee's to decide).
  // `eliminated`: the candidate was found with the constraints eliminated
  // (see the definition).
  static constexpr long double kEliminatedMargin = 0x1p-20L;
  bool optimal(const Support& s, int which, const PreciseValues& offset, const Candidate& c, bool eliminated = false);
  // Whether weights the referee worked out meet the budget and the target,
  // each to long double's noise against the size of its terms: a weight it
  // took for the rounding of 0 and that was cut to 0 can be a negative one
  // that met the target (-3e-88 on a mean of 1e+300 beside 1e-8 on one of
  // 6e+220, for a target of 1e+100).
  bool meetsConstraints(const PreciseWeights& w, const PreciseValues& offset) const;
  // Whether candidate c of s is long-only and meets its target, where its
  // mean leaves that in doubt, by the referee; without one, a candidate in
  // that doubt is not taken (a portfolio that may miss its target by 1e+275
  // is no answer).
  bool feasible(const Support& s, const Candidate& c) const;
  // What asset j (from 0), outside a support and whose reduced gradient
  // there is `reduced` (below 0), gains the support's portfolio at most,
  // where that cannot show: held at the weight that gains most, the
  // variance falls by reduced e + d'Cd e^2, d the asset with the members'
  // rebalancing. Where asset j has no covariance with any other asset,
  // d'Cd is at least C_jj, so the weight is at most -reduced / (2 C_jj) and
  // the gain at most reduced^2 / (4 C_jj); and the gains of several such
  // assets, uncorrelated with each other too, add up. None where the asset
  // has a covariance, or that weight reaches kShownWeight. A variance of
  // 1e+300 uncorrelated with all else beside a portfolio of 1e+234 takes a
  // weight of 1e-64: long double gets it negative, and without this no
  // support it solves would meet the optimality conditions.
  std::optional<long double> isolatedGain(Int64 j, long double reduced) const;
  // Whether candidate c of support m has less variance than the best so
  // far, of support `bestSupport`.
  bool better(const Candidate& c, unsigned m, const Candidate& best, unsigned bestSupport) const;
  // Whether a choice among `assets` whose variances' terms add up to `size`
  // can turn on digits long double does not keep: where every asset's own
  // variance is within 2^kDigitsToSpare of the terms, a shown weight of
  // 1e-4 on any of them moves the variance by more than long double's
  // rounding of it, and its choice stands.
  bool beyondDigits(unsigned assets, long double size) const;
  // Whether a candidate's long double variance keeps its last digits: it
  // has not cancelled beyond 2^10 of its terms (hedges).
  static bool holdsItsDigits(const Candidate& c);
  // Whether two candidates that tie in variance show the same figures:
  // weights within 1e-12 of each other, and variances that do not cancel
  // beyond 2^10 of their terms (where they do, the deviation shown is what
  // is left of them, which the tie does not bound). The referee has no
  // choice to make between them.
  bool alike(const Candidate& a, const Candidate& b) const;
  // The search for one target, with the referee given or none.
  std::optional<PreciseWeights> search(const PreciseValues& offset, SupportReferee* referee);
  // The optimal candidate of support m, if either of its solutions is one.
  std::optional<Candidate> verified(unsigned m, const PreciseValues& offset);

  PreciseCovariances cov_;
  std::array<std::array<long double, 8>, 8> table_{};
  std::array<std::array<long double, 8>, 8> above_{};  // mean i above mean j, exactly rounded
  Int64 n_;
  unsigned repeated_ = 0;
  Support supports_[255];
  unsigned count_ = 0;
  unsigned order_[255] = {};  // the supports, smallest first
  int index_[256];  // the support of each mask, or -1
  std::vector<Worked> worked_;  // by position in order_, for the target searched
  // A support's portfolio with the constraints eliminated: held by its
  // least risky member and the one farthest from it in mean, and by the
  // pairs tried where one of those held a weight of rounding.
  struct Eliminated {
    PairMixes byLeastRisk;
    std::vector<PairMixes> others;
  };
  std::vector<Eliminated> eliminated_;  // by support, once a search goes without the referee
  bool heavy_ = false;          // the last search over every support was heavy (see Worked)
  int last_ = -1;   // the support the last target ended on
  // Where the referee found that support among those long double finds
  // singular or solves too roughly, and it met the conditions of the least
  // variance there, the size of the variance's terms it was chosen at.
  std::optional<long double> rescuedAt_;
  SupportReferee* referee_ = nullptr;  // for the target being searched
  bool overturned_ = false;            // the referee found a support long double took for optimal not to be
  bool doubtfulBest_ = false;          // the last search ended on a portfolio whose mean long double doubts
  std::optional<PreciseWeights> hedge_;  // see unweighedHedge
};
