#include "calc/portfolio/safe_asset_portfolio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "calc/common/exact_decimal.h"
#include "calc/portfolio/deviation.h"
#include "calc/portfolio/exact_tangency.h"
#include "calc/portfolio/long_only_solve.h"
#include "calc/portfolio/matrix_inversion.h"
#include "calc/portfolio/precise_frontier.h"
#include "calc/portfolio/support_search.h"
#include "calc/portfolio/variance_sum.h"

namespace {

// A risky part of wealth below this is no risky portfolio to rescale.
constexpr long double kNoRiskyWealth = 1e-12L;
// How closely the solved weights must meet the target.
constexpr long double kTargetNoise = 1e-9L;

// Each asset's typed mean less the typed safe return, exactly from the
// decimals, rounded once.
PreciseValues excessMeans(const AssetData& a, double safeReturn) {
  PreciseValues e;
  for (Int64 i = 1; i <= a.assets; ++i) e(i) = decimalDifference(a.means(i), safeReturn);
  return e;
}

// The least variance of the risky weights w with w(1) + ... + w(n) + s = 1
// and mean'w + R s reaching the largest mean, written with the means less
// the safe return R: the target row less R times the budget row is
// excess'w = largest mean - R, and the rows 2 C w + (R - mean) g = 0 are
// 2 C w - excess g = 0. The same weights, without subtracting large means.
// The budget row is left out (unknown n + 1 is the multiplier g): it only
// sets the safe weight s = 1 - (w(1) + ... + w(n)), and solved beside s,
// near 1 where the largest excess belongs to an asset far below the safe
// return, risky weights of 1e-201 come out as the rounding of s, 1e-39,
// with signs of their own.
void buildSafeSystem(LinearSystem& s, const AssetData& a, const PreciseValues& excess, long double reach) {
  const Int64 n = a.assets;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) s.matrix(i, j) = 2 * a.covariances(i, j);
    s.matrix(i, n + 1) = -excess(i);
    s.rightSide(i) = 0.0L;
  }
  for (Int64 j = 1; j <= n; ++j) s.matrix(n + 1, j) = excess(j);
  s.matrix(n + 1, n + 1) = 0.0L;
  s.rightSide(n + 1) = reach;
}

// Whether the solved risky weights meet the target within noise of the
// size of its terms, and the multiplier is a number (the safe weight takes
// the rest of the budget, whatever they hold).
bool meetsTarget(const LinearSystem& s, Int64 n, const PreciseValues& excess, long double reach) {
  long double miss = -reach, scale = std::max(1.0L, std::abs(reach)), missSize = 0;
  for (Int64 i = 1; i <= n; ++i) {
    if (!std::isfinite(s.solution(i))) return false;
    miss += excess(i) * s.solution(i);
    missSize += std::abs(excess(i) * s.solution(i));
    scale = std::max(scale, std::abs(excess(i)));
  }
  scale = std::max(scale, missSize);
  return std::isfinite(s.solution(n + 1)) && std::abs(miss) <= kTargetNoise * scale;
}

// The risky mix, its mean and its variance.
struct Mix {
  PreciseWeights weights;
  long double mean = 0, variance = 0, varianceSize = 0;
};

// The mean and variance of a mix, summed over its weights.
void sumMix(const AssetData& a, Mix& mix) {
  const Int64 n = a.assets;
  for (Int64 i = 1; i <= n; ++i) {
    mix.mean += a.typedMeans(i) * mix.weights(i);
    for (Int64 j = 1; j <= n; ++j) {
      const long double term = a.covariances(i, j) * mix.weights(j) * mix.weights(i);
      mix.variance += term;
      mix.varianceSize += std::abs(term);
    }
  }
}

// The risky weights of the active-set procedure, rescaled to add up to 1, if
// they can be trusted.
std::optional<Mix> activeSetMix(const AssetData& a, const MeanVarFrontier& f, const PreciseValues& excess,
                                long double reach, bool (*solve)(LinearSystem&, Int64)) {
  const Int64 n = a.assets;
  LinearSystem s;
  buildSafeSystem(s, a, excess, reach);
  if (!solve(s, n + 1)) return std::nullopt;
  const double r = f.safeReturn;
  const LongOnlyRules rules{.size =
                                [&a, n, r](const FixedAssets& fixed) {
                                  for (Int64 i = 1; i <= n; ++i) {
                                    if (fixed(i) == 0 && a.means(i) != r) return n + 1;
                                  }
                                  return n;
                                },
                            .solve = solve,
                            .singular = {}};
  FixedAssets fixedAtZero;
  if (longOnlySolve(s, n, fixedAtZero, rules) != LongOnlyEnd::Solved) return std::nullopt;
  if (!meetsTarget(s, n, excess, reach)) return std::nullopt;
  // The risky part of wealth, 1 - s, the sum of the risky weights.
  long double risky = 0;
  for (Int64 i = 1; i <= n; ++i) risky += s.solution(i);
  if (!(risky >= kNoRiskyWealth)) return std::nullopt;
  Mix mix;
  for (Int64 i = 1; i <= n; ++i) mix.weights(i) = s.solution(i) / risky;
  sumMix(a, mix);
  return mix;
}

// The excess mean of a mix over its deviation, squared (the excess taken as
// the mix's weights times the assets' excesses).
long double squaredRatio(const Mix& mix, const PreciseValues& excess, Int64 n) {
  long double gain = 0;
  for (Int64 i = 1; i <= n; ++i) gain += excess(i) * mix.weights(i);
  return gain * gain / mix.variance;
}

// The mix of the exact tangency portfolio with its mean and variance summed.
// The tangency portfolio lies on the frontier: its points' supports are
// tried first.
std::optional<Mix> exactMix(const AssetData& a, const MeanVarFrontier& f, const PreciseValues& excess) {
  const Int64 n = a.assets;
  std::vector<unsigned> supports;
  for (Int64 k = 1; k <= f.points; ++k) {
    const unsigned mask = support_search::supportOf(f.frontier(k).weights, n);
    if (std::find(supports.begin(), supports.end(), mask) == supports.end()) supports.push_back(mask);
  }
  const std::optional<PreciseWeights> w = exactTangency(a.covariances, excess, n, supports);
  if (!w) return std::nullopt;
  Mix mix;
  mix.weights = *w;
  sumMix(a, mix);
  return mix;
}

// The wide tangencies of one press, on one PreciseFrontier made at the
// first (a support solved for one is solved for the next), none made where
// no mix needs one.
class WideWork {
 public:
  WideWork(const AssetData& a, double safeReturn) : a_(a), safeReturn_(safeReturn) {}
  std::optional<PreciseFrontier::Point> tangency(const PreciseWeights& weights, long double absSum) {
    return precise().tangency(weights, ExactDecimal::typed(safeReturn_), absSum);
  }
  PreciseFrontier::Point asItStands(const PreciseWeights& weights, long double absSum) {
    return precise().asItStands(weights, ExactDecimal::typed(safeReturn_), absSum);
  }

 private:
  PreciseFrontier& precise() {
    if (!precise_) precise_.emplace(a_.entries);
    return *precise_;
  }

  const AssetData& a_;
  double safeReturn_;
  std::optional<PreciseFrontier> precise_;
};

// The mix of a tangency worked wide.
Mix wideMix(const AssetData& a, const PreciseFrontier::Point& q) {
  Mix mix;
  mix.weights = q.weights;
  for (Int64 i = 1; i <= a.assets; ++i) mix.mean += a.typedMeans(i) * mix.weights(i);
  mix.variance = mix.varianceSize = q.variance;  // no rounding noise of its own
  return mix;
}

// Whether two mixes agree in every weight, their mean and their variance
// to some 1e-12 of each.
bool alike(const Mix& x, const Mix& y, Int64 n) {
  constexpr long double kAlike = 0x1p-40L;
  const auto near = [](long double u, long double v) {
    return std::abs(u - v) <= kAlike * std::max(std::abs(u), std::abs(v));
  };
  for (Int64 i = 1; i <= n; ++i) {
    if (std::abs(x.weights(i) - y.weights(i)) > kAlike) return false;
  }
  return near(x.mean, y.mean) && near(x.variance, y.variance);
}

// How much steeper, in the squared ratio, long double must find the
// search's mix than the procedure's before the two are compared wide
// (where the search's must be twice as steep).
constexpr long double kLikelySteeper = 1.5L;

// Whether two ratios tie up to long double's rounding of them.
bool ratiosTie(long double x, long double y) {
  return std::abs(x - y) <= 64 * std::numeric_limits<long double>::epsilon() * std::max(std::abs(x), std::abs(y));
}

// The procedure's mix. Where some variance lies far from 1 the procedure
// runs again with its systems scaled symmetrically first (see
// matrixInversionSymmetric), and the mix of the greater excess mean per
// unit of deviation is kept, as the tangency portfolio is the mix of the
// greatest. Where the variances lie that far apart, a mix can also hold a
// whole weight on an asset whose excess and variance are too small beside
// the others' to move its ratio (1 on an asset of excess 7e+100 and
// deviation 8.7e+23 beside 3e-55 on one of 1e+300 and 1e+99): its ratio
// ties the exact tangency's, which the search over supports verifies, and
// the steeper of the two is kept.
std::optional<Mix> procedureMix(const AssetData& a, const MeanVarFrontier& f, const PreciseValues& unit,
                                long double reach, WideWork& wide) {
  std::optional<Mix> p = activeSetMix(a, f, unit, reach, matrixInversion);
  if (!anyVarianceFar(a.covariances, a.assets)) return p;
  const std::optional<Mix> q = activeSetMix(a, f, unit, reach, matrixInversionSymmetric);
  if (q && q->variance > 0 &&
      (!p || (p->variance > 0 && squaredRatio(*q, unit, a.assets) > squaredRatio(*p, unit, a.assets)))) {
    p = q;
  }
  if (!p || !(p->variance > 0)) return p;
  const std::optional<Mix> e = exactMix(a, f, unit);
  if (!e || !(e->variance > 0)) return p;
  const long double searchRatio = squaredRatio(*e, unit, a.assets), procedureRatio = squaredRatio(*p, unit, a.assets);
  if (!ratiosTie(searchRatio, procedureRatio)) {
    if (!(searchRatio > procedureRatio)) return p;
    // The search's mix steeper in long double. The procedure ends where
    // its steps lead, and the search can find a steeper support it never
    // reaches (0.0224 on an asset it dropped: 7.157 in the squared ratio
    // against 7.140). But long double's systems may have failed the
    // procedure: they can end on a whole weight on an asset of excess
    // 1e+99 and deviation 1e+99 (5e-202 beside it on one of 1e+300, that
    // support's own tangency), where exact steps keep an asset of excess
    // 12.4 and deviation 8e-9, alone a billion times as steep. The two are
    // then told apart wide, the procedure's mix as it stands against the
    // search's support's tangency, and where the latter is steeper by a
    // factor of 2 or more in the squared ratio, its wide weights are shown.
    // Below that factor the procedure's mix stands: its steps can end
    // beside 2.08e-9 on an asset, exactly their support's tangency, where
    // the search finds 0.0021 on an asset they dropped steeper by 5.6e-10
    // of the ratio. Long double's ratios alone cannot tell the mixes apart
    // (the search's mix of a ratio of 3.8e+237 is the flatter, wide, of one
    // of 2.0e+414), and its weights can be the rounding of the wide
    // tangency's.
    // Each wide look only where the last left the search's mix in the
    // running, long double first (asking for less than the factor).
    if (!(searchRatio > kLikelySteeper * procedureRatio)) return p;
    const std::optional<PreciseFrontier::Point> wideE = wide.tangency(e->weights, e->varianceSize);
    if (!wideE) return p;
    const PreciseFrontier::Point stands = wide.asItStands(p->weights, p->varianceSize);
    if (stands.excess.sign() > 0 && !PreciseFrontier::steeper(*wideE, stands, true)) return p;
    return wideMix(a, *wideE);
  }
  // Mixes that tie and agree to their last digits show the same figures.
  if (alike(*p, *e, a.assets)) return e;
  // Ratios that tie in long double are told apart by each mix's support's
  // tangency worked wide: 0.98 of the wealth on assets of excess 2e-300
  // and deviations near 1e+100 beside 1.7e-94 on one of excess 8.8e+7 and
  // deviation 5e+300 is steeper than the latter alone, by some 1e-200 of
  // the ratio.
  const std::optional<PreciseFrontier::Point> wideP = wide.tangency(p->weights, p->varianceSize);
  const std::optional<PreciseFrontier::Point> wideE = wide.tangency(e->weights, e->varianceSize);
  if (wideP && wideE) return PreciseFrontier::steeper(*wideP, *wideE) ? p : e;
  return e;
}

// Where the mix's variance cancels beyond long double's digits, or a
// weight too small to show carries it, the tangency worked again on the
// mix's support at the precision its terms need: 0.2 and 0.8 on two assets
// of deviations 4e+100 and 1e+100 that hedge each other wholly have no
// variance, where the procedure left weights of some 1e-98 on assets of
// deviation 1e+300 beside them, a deviation of 2.4e+202.
void workWideWhereVarianceCancels(const AssetData& a, Mix& mix, WideWork& wide) {
  if (!needsWideWork(a, mix.weights, VarianceSum{mix.variance, mix.varianceSize})) return;
  const std::optional<PreciseFrontier::Point> q = wide.tangency(mix.weights, mix.varianceSize);
  if (q) mix = wideMix(a, *q);
}

}  // namespace

bool findSafeAssetPortfolio(const AssetData& a, MeanVarFrontier& f) {
  const Int64 n = a.assets;
  if (f.points == 1) {
    f.tangency = f.frontier(1);
    return true;
  }
  if (f.safeReturn >= f.maxMean) {
    f.tangency = f.frontier(f.points);
    return true;
  }

  const PreciseValues excess = excessMeans(a, f.safeReturn);
  // The target row and its multiplier's column scaled to excesses of 1 at
  // most, in the procedure's systems and the search's alike: means of 1e307
  // beside variances of 1e3 would otherwise leave the weights' columns no
  // scaled pivot (the search found every support of two assets of excess
  // 6e+300 and 7e+300 singular, and kept the one asset).
  long double largest = 0;
  for (Int64 i = 1; i <= n; ++i) largest = std::max(largest, std::abs(excess(i)));
  PreciseValues unit = excess;
  for (Int64 i = 1; i <= n; ++i) unit(i) = excess(i) / largest;
  WideWork wide(a, f.safeReturn);
  std::optional<Mix> mix = procedureMix(a, f, unit, decimalDifference(f.maxMean, f.safeReturn) / largest, wide);
  if (!mix) mix = exactMix(a, f, unit);
  if (!mix) return false;
  workWideWhereVarianceCancels(a, *mix, wide);

  FrontierPortfolio& p = f.tangency;
  for (Int64 i = 1; i <= n; ++i) p.weights(i) = static_cast<double>(mix->weights(i));
  p.mean = static_cast<double>(mix->mean);
  p.deviation = deviationOf(mix->variance, mix->varianceSize);
  return true;
}
