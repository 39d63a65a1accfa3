#include "calc/portfolio/efficient_frontier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "calc/common/exact_decimal.h"
#include "calc/common/parallel_for.h"
#include "calc/portfolio/deviation.h"
#include "calc/portfolio/exact_long_only.h"
#include "calc/portfolio/long_only_solve.h"
#include "calc/portfolio/matrix_inversion.h"
#include "calc/portfolio/precise_frontier.h"
#include "calc/portfolio/support_search.h"
#include "calc/portfolio/variance_sum.h"
#include "calc/portfolio/whole_hedge_groups.h"
#include "calc/portfolio/whole_hedges.h"
#include "core/numeric.h"

namespace {

// How closely the procedure's weights must meet the budget and the target.
constexpr long double kTargetNoise = 1e-9L;

void findExtremes(const AssetData& a, MeanVarFrontier& f) {
  f.minMean = f.maxMean = a.means(1);
  f.maxDeviation = a.deviations(1);
  for (Int64 i = 2; i <= a.assets; ++i) {
    if (a.means(i) < f.minMean) f.minMean = a.means(i);
    if (a.means(i) > f.maxMean) f.maxMean = a.means(i);
    if (a.deviations(i) > f.maxDeviation) f.maxDeviation = a.deviations(i);
  }
}

// A point's target and each asset's mean less it, worked out exactly from
// the typed decimals and rounded once: the target between -1e+300 and
// 9e+300 can be exactly 0, no large mean is subtracted from another in long
// double, and means that differ keep their difference however far the
// lowest lies below them (1e+99 and 0 beside -1e+223). The decimals are read
// once a frontier, in hundredths.
struct PointTarget {
  ExactDecimal exact;
  long double target = 0;
  PreciseValues offsets;
};

class TargetOffsets {
 public:
  TargetOffsets(const AssetData& a, double low, double high)
      : n_(a.assets), low_(ExactDecimal::typed(low)), high_(ExactDecimal::typed(high)) {
    for (Int64 i = 1; i <= n_; ++i) means_[static_cast<std::size_t>(i - 1)] = hundred_ * ExactDecimal::typed(a.means(i));
  }

  // Point k's target: (k - 1) steps above the lowest mean, the step
  // (high - low) / 50 or 0.01; the highest mean itself for the last point.
  PointTarget at(const FrontierSpacing& s, Int64 k) const {
    // The target in hundredths: 100 low + (k - 1), or 2 ((51 - k) low + (k - 1) high).
    ExactDecimal target;
    if (k == s.points) {
      target = hundred_ * high_;
    } else if (s.points == kMaxFrontierPoints) {
      target = ExactDecimal(2 * (kMaxFrontierPoints - k)) * low_ + ExactDecimal(2 * (k - 1)) * high_;
    } else {
      target = hundred_ * low_ + ExactDecimal(k - 1);
    }
    PointTarget t;
    t.exact = target.scaled(-2);
    t.target = t.exact.value();
    for (Int64 i = 1; i <= n_; ++i) t.offsets(i) = (means_[static_cast<std::size_t>(i - 1)] - target).scaled(-2).value();
    return t;
  }

 private:
  Int64 n_;
  ExactDecimal hundred_{100};
  ExactDecimal low_, high_;
  std::array<ExactDecimal, kMaxAssets> means_;
};

// A frontier point from its weights and their variance; where the
// variance's terms cancel beyond long double's digits, a weight too small
// to show carries a share of it, or the weights miss the budget, the point
// worked again at the precision they need.
FrontierPortfolio pointOf(const AssetData& a, PreciseFrontier& precise, const PointTarget& target,
                          PreciseWeights weights, VarianceSum v) {
  const bool wide = needsWideWork(a, weights, v);
  if (wide || missesBudget(a, weights, v)) {
    // A budget missed is a system solved too roughly: solved again at the
    // precision of its largest covariance, not of the variance's terms
    // alone (the system's scaled pivots lie as far below 1 as the one lies
    // above the other).
    const PreciseWeights support = wide ? weights : withoutNegligible(a, target.offsets, weights, v.absSum);
    const long double size = wide ? v.absSum : std::max(v.absSum, largestCovariance(a, support));
    if (const std::optional<PreciseFrontier::Point> q = precise.point(support, target.exact, size)) {
      weights = q->weights;
      v = {q->variance, q->variance};  // no rounding noise of its own
    }
  }
  FrontierPortfolio p;
  for (Int64 i = 1; i <= a.assets; ++i) p.weights(i) = static_cast<double>(weights(i));
  p.mean = static_cast<double>(target.target);
  p.deviation = deviationOf(v.sum, v.absSum);
  return p;
}

// The weights of a point and their variance w'Cw.
struct SolvedPoint {
  PreciseWeights weights;
  VarianceSum variance;
};

// Whether the covariance of two assets is at least asset k's variance,
// from the typed decimals: the long double values round the product of two
// deviations and a typed covariance apart, and a covariance of 1e-240 typed
// beside deviations of 1e-120 (a correlation of exactly 1) came out below
// the variance in its last bits.
bool covarianceReachesVariance(const MeanVarEntries& e, Int64 k) {
  const ExactDecimal pair = ExactDecimal::typed(e.pairs(1, 2));
  const ExactDecimal one = ExactDecimal::typed(e.spreads(1)), two = ExactDecimal::typed(e.spreads(2));
  const ExactDecimal& own = k == 1 ? one : two;
  if (e.deviations) {
    const ExactDecimal covariance = e.correlations ? pair * one * two : pair;
    return compare(covariance, own * own) >= 0;
  }
  if (!e.correlations) return compare(pair, own) >= 0;
  // A correlation times the root of the product of the variances: at least
  // the variance where the correlation is positive and its square times
  // that product at least the variance's square.
  if (pair.sign() <= 0) return own.sign() == 0 && (pair.sign() == 0 || (one * two).sign() == 0);
  return compare(pair * pair * one * two, own * own) >= 0;
}

// Two assets: the weights in closed form, held within 0..1 for equal means.
// Each weight is worked out on its own, not as 1 less the other: a weight
// of 1e-200 beside one of 1 - 1e-200 (deviations of 1e+100 and 1e+300
// that hedge each other) would otherwise be lost, and the portfolio's
// variance of exactly 0 shown as the first asset's.
PreciseWeights twoAssetWeights(const AssetData& a, const PreciseValues& offset) {
  const auto& c = a.covariances;
  PreciseWeights w;
  if (a.means(1) == a.means(2)) {
    if (covarianceReachesVariance(a.entries, 2)) {
      w(1) = 0;
      w(2) = 1;
    } else if (covarianceReachesVariance(a.entries, 1)) {
      w(1) = 1;
      w(2) = 0;
    } else {
      const long double spread = c(2, 2) + c(1, 1) - 2 * c(1, 2);
      w(1) = (c(2, 2) - c(1, 2)) / spread;
      w(2) = (c(1, 1) - c(1, 2)) / spread;
    }
  } else {
    const support_search::TwoShares shares =
        support_search::twoMeanShares(offset(1), offset(2), decimalDifference(a.means(1), a.means(2)));
    w(1) = shares.first;
    w(2) = shares.second;
  }
  return w;
}

bool anyMeanDiffers(const AssetData& a, const FixedAssets& fixed, double target, bool freeOnly) {
  for (Int64 i = 1; i <= a.assets; ++i) {
    if ((!freeOnly || fixed(i) == 0) && a.means(i) != target) return true;
  }
  return false;
}

// The bordered system of least variance under the budget and the target,
// with the means taken less the target: the rows 2 C w - l 1 - g mu = 0,
// 1'w = 1 and mu'w = target, written with mu - target (the multiplier l
// absorbs g times the target), have the same weights, and the target row
// no longer nearly repeats the budget row where the means are large and
// close together.
void buildFrontierSystem(LinearSystem& s, const AssetData& a, const PreciseValues& offset) {
  const Int64 n = a.assets;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) s.matrix(i, j) = 2 * a.covariances(i, j);
    s.matrix(i, n + 1) = -1.0L;
    s.matrix(i, n + 2) = -offset(i);
    s.rightSide(i) = 0.0L;
  }
  for (Int64 j = 1; j <= n; ++j) {
    s.matrix(n + 1, j) = 1.0L;
    s.matrix(n + 2, j) = offset(j);
  }
  s.matrix(n + 1, n + 1) = s.matrix(n + 1, n + 2) = 0.0L;
  s.matrix(n + 2, n + 1) = s.matrix(n + 2, n + 2) = 0.0L;
  s.rightSide(n + 1) = 1.0L;
  s.rightSide(n + 2) = 0.0L;
}

// Whether solution(1..n) are finite weights meeting the budget and the target.
bool meetsTarget(const LinearSystem& s, const AssetData& a, const PreciseValues& offset) {
  long double budget = 0, miss = 0, scale = 1;
  for (Int64 i = 1; i <= a.assets; ++i) {
    if (!std::isfinite(s.solution(i))) return false;
    budget += s.solution(i);
    miss += offset(i) * s.solution(i);
    scale = std::max(scale, std::abs(offset(i)));
  }
  return std::abs(budget - 1) <= kTargetNoise && std::abs(miss) <= kTargetNoise * scale;
}

using support_search::ConstraintMisses;
using support_search::missesOf;

// Whether weights meet the budget and the target no less closely than
// others do, beyond the rounding of their sums. A portfolio that holds 2e-15
// less than the whole wealth, or misses its mean by 1e-14 toward the less
// risky asset, has less variance for that alone (2e-13 less where an asset
// of variance 1e+300 holds a weight of 1e-277 beside two of 1e+26 and
// 6e+10), and a lesser variance from it is no better portfolio.
bool meetsConstraintsAsClosely(const ConstraintMisses& a, const ConstraintMisses& b) {
  constexpr long double kSlack = 64 * std::numeric_limits<long double>::epsilon();
  return a.budget <= b.budget + kSlack && a.target <= b.target + kSlack;
}

// The offsets divided by the largest in size: the target row and its
// multiplier's column may be scaled at will (the row's right-hand side is
// 0), and means of 1e307 beside variances of 1e3 would otherwise leave the
// weights' columns no scaled pivot.
PreciseValues unitOffsets(const PreciseValues& offset, Int64 n) {
  long double largest = 0;
  for (Int64 i = 1; i <= n; ++i) largest = std::max(largest, std::abs(offset(i)));
  if (!(largest > 0)) return offset;
  PreciseValues u;
  for (Int64 i = 1; i <= n; ++i) u(i) = offset(i) / largest;
  return u;
}

SolvedPoint solvedPoint(const AssetData& a, const LinearSystem& s) {
  SolvedPoint p;
  for (Int64 i = 1; i <= a.assets; ++i) p.weights(i) = s.solution(i);
  p.variance = varianceOf(a.covariances, p.weights, a.assets);
  return p;
}

// The weights of the active-set procedure for one target, if they can be
// trusted, and their variance, each system solved by `solve`; a system
// that whole hedges make singular is so, whatever `solve` finds of it.
// `firstSolved` tells whether the first system had a solution.
std::optional<SolvedPoint> activeSetRun(LinearSystem& s, const AssetData& a, const WholeHedgeGroups& groups,
                                        double target, const PreciseValues& offset,
                                        bool (*solve)(LinearSystem&, Int64), bool& firstSolved) {
  const Int64 n = a.assets;
  buildFrontierSystem(s, a, offset);
  FixedAssets fixedAtZero;
  fixedAtZero.fill(0);
  const auto size = [&a, n, target](const FixedAssets& fixed) {
    return anyMeanDiffers(a, fixed, target, true) ? n + 2 : n + 1;
  };
  const auto singular = [&groups, &size, n](const FixedAssets& fixed) {
    return groups.singular(fixed, static_cast<int>(size(fixed) - n));
  };
  firstSolved = !singular(fixedAtZero) && solve(s, size(fixedAtZero));
  if (!firstSolved) return std::nullopt;
  const LongOnlyRules rules{.size = size, .solve = solve, .singular = singular};
  if (longOnlySolve(s, n, fixedAtZero, rules) != LongOnlyEnd::Solved) return std::nullopt;
  if (!meetsTarget(s, a, offset)) return std::nullopt;
  return solvedPoint(a, s);
}

// The procedure's point. Where some variance lies far from 1 the procedure
// runs again with its systems scaled symmetrically first, and the point of
// lesser variance is kept: both end on exact solutions of their systems,
// whose least variance is the procedure's, but the rows' scaling leaves
// every weight the rounding of the largest, and a tiny weight its sign.
std::optional<SolvedPoint> activeSetPoint(LinearSystem& s, const AssetData& a, const WholeHedgeGroups& groups,
                                          double target, const PreciseValues& offset) {
  bool firstSolved = false;
  std::optional<SolvedPoint> p = activeSetRun(s, a, groups, target, offset, matrixInversion, firstSolved);
  // A first system singular at both scalings is so for the second run too.
  if (!anyVarianceFar(a.covariances, a.assets) || !firstSolved) return p;
  const std::optional<SolvedPoint> q =
      activeSetRun(s, a, groups, target, offset, matrixInversionSymmetric, firstSolved);
  if (!q) return p;
  if (!p) return q;
  // The second run's point where it has less variance, meets its target to
  // the precision of its own terms, and meets the constraints as closely.
  const ConstraintMisses missed = missesOf(q->weights, offset, a.assets);
  const bool lesser = q->variance.sum < p->variance.sum && missed.target <= kTargetNoise &&
                      meetsConstraintsAsClosely(missed, missesOf(p->weights, offset, a.assets));
  return lesser ? q : p;
}

}  // namespace

FrontierSpacing frontierSpacing(double range) {
  if (range < 0.01) return {1, 0.0};
  if (range < 0.1) return {floorToInt64(range / 0.01) + 1, 0.01};
  return {kMaxFrontierPoints, range / 50};
}

double frontierTarget(double minMean, double maxMean, const FrontierSpacing& s, Int64 k) {
  if (k == s.points) return maxMean;
  return static_cast<double>(k - 1) * s.step + minMean;
}

// At either end of the range of means a long-only portfolio meets its target
// only by holding the assets of that mean: where one asset alone has it, that
// asset is the whole portfolio, exactly, where a solve would leave weights
// of the others' last digits (1e-7 where the means lie a million apart).
std::optional<PreciseWeights> soleAssetAt(const AssetData& a, double mean) {
  std::optional<Int64> sole;
  for (Int64 i = 1; i <= a.assets; ++i) {
    if (a.means(i) != mean) continue;
    if (sole) return std::nullopt;
    sole = i;
  }
  if (!sole) return std::nullopt;
  PreciseWeights w;
  w.fill(0.0L);
  w(*sole) = 1;
  return w;
}

bool traceFrontier(const AssetData& a, MeanVarFrontier& f) {
  const Int64 n = a.assets;
  f.assets = n;
  for (Int64 i = 1; i <= n; ++i) {
    f.means(i) = a.means(i);
    f.deviations(i) = a.deviations(i);
  }
  findExtremes(a, f);
  const FrontierSpacing spacing = frontierSpacing(f.maxMean - f.minMean);
  f.points = spacing.points;

  const TargetOffsets offsets(a, f.minMean, f.maxMean);
  // Each target and its offsets exactly, side by side: with means hundreds
  // of orders of magnitude apart their decimals run to hundreds of digits.
  std::vector<PointTarget> points(static_cast<std::size_t>(spacing.points));
  forEachInParallel(spacing.points,
                    [&](std::int64_t at) { points[static_cast<std::size_t>(at)] = offsets.at(spacing, at + 1); });
  // Two assets have their weights in closed form, and an end of the range
  // held by one asset alone is that asset; the procedure finds the rest.
  std::vector<std::optional<PreciseWeights>> closedForm(points.size());
  for (Int64 k = 1; k <= spacing.points; ++k) {
    const std::size_t at = static_cast<std::size_t>(k - 1);
    if (n == 2) {
      closedForm[at] = twoAssetWeights(a, points[at].offsets);
    } else if (k == 1 || k == spacing.points) {
      closedForm[at] = soleAssetAt(a, k == spacing.points ? f.maxMean : f.minMean);
    }
  }
  const bool anyToFind = std::any_of(closedForm.begin(), closedForm.end(),
                                     [](const std::optional<PreciseWeights>& w) { return !w; });
  // The procedure's points depend on their own targets alone, so the
  // workers find them ahead while the points are taken in turn here: the
  // search over supports carries what one point learns to the next (its last
  // support, the referee's budget).
  std::vector<std::optional<SolvedPoint>> procedure(points.size());
  const double low = f.minMean, high = f.maxMean;
  const WholeHedgeGroups groups(a.entries);
  ParallelJob ahead(anyToFind ? spacing.points : 0,
                    [&a, &groups, &points, &closedForm, &procedure, spacing, low, high](std::int64_t at) {
                      const std::size_t i = static_cast<std::size_t>(at);
                      if (closedForm[i]) return;
                      LinearSystem system{};
                      procedure[i] = activeSetPoint(system, a, groups, frontierTarget(low, high, spacing, at + 1),
                                                    unitOffsets(points[i].offsets, a.assets));
                    });

  std::optional<ExactFrontier> exact;
  PreciseFrontier precise(a.entries);
  const WholeHedges hedges(a.entries);
  for (Int64 k = 1; k <= spacing.points; ++k) {
    const std::size_t at = static_cast<std::size_t>(k - 1);
    const PointTarget& point = points[at];
    const PreciseValues& offset = point.offsets;
    if (const std::optional<PreciseWeights>& w = closedForm[at]) {
      f.frontier(k) = pointOf(a, precise, point, *w, varianceOf(a.covariances, *w, n));
      // A closed form is the least variance over the assets it holds: where
      // those hold a portfolio of no variance at its mean, so has the
      // point, whatever the rounding of its terms leaves. (The procedure's
      // and the search's points are asked below whether all the assets
      // hold one, which they do wherever the assets a point holds do.)
      if (f.frontier(k).deviation > 0 && hedges.holdNoVariance(f.frontier(k).weights, point.exact, point.target)) {
        f.frontier(k).deviation = 0;
      }
      continue;
    }
    ahead.await(static_cast<std::int64_t>(at));
    if (const std::optional<SolvedPoint>& p = procedure[at]) {
      f.frontier(k) = pointOf(a, precise, point, p->weights, p->variance);
      // The procedure's first system is the least variance over every
      // asset; where a portfolio of no variance is long-only among them,
      // it is that system's one solution (a second would make it
      // singular), and the procedure ends on it at its first solve. Rounded
      // covariances of rank one can leave a tiny weight below zero there,
      // and the procedure went on without its asset.
      if (f.frontier(k).deviation > 0) {
        if (const std::optional<PreciseWeights> w = hedges.noVarianceAt(point.exact, point.target)) {
          for (Int64 i = 1; i <= n; ++i) f.frontier(k).weights(i) = static_cast<double>((*w)(i));
          f.frontier(k).deviation = 0;
        }
      }
      continue;
    }
    // The search solves its supports side by side too: the procedure's
    // points not yet found are found first, and the workers are its.
    ahead.finish();
    if (!exact) exact.emplace(a.covariances, a.means, n);
    precise.aimAt(point.exact);
    const std::optional<PreciseWeights> weights = exact->minimumVariance(offset, &precise);
    if (!weights) return false;
    f.frontier(k) = pointOf(a, precise, point, *weights, varianceOf(a.covariances, *weights, n));
    // A whole hedge that long double could not weigh against the point is
    // weighed at the precision the two points are worked at.
    if (const std::optional<PreciseWeights>& hedge = exact->unweighedHedge()) {
      const FrontierPortfolio other = pointOf(a, precise, point, *hedge, varianceOf(a.covariances, *hedge, n));
      if (other.deviation < f.frontier(k).deviation) f.frontier(k) = other;
    }
    // Where the supports' systems were singular, a portfolio of no variance
    // can lie among them that no solve found, or one of an asset beside
    // such a portfolio: whole hedges are looked for in the typed decimals.
    if (f.frontier(k).deviation > 0) {
      if (const std::optional<WholeHedges::Portfolio> h =
              hedges.lesser(point.exact, point.target, f.frontier(k).deviation)) {
        for (Int64 i = 1; i <= n; ++i) f.frontier(k).weights(i) = static_cast<double>(h->weights(i));
        f.frontier(k).deviation = static_cast<double>(h->deviation);
      }
    }
  }
  return true;
}
