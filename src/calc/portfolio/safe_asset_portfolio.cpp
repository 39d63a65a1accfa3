#include "calc/portfolio/safe_asset_portfolio.h"

#include "calc/portfolio/long_only_solve.h"
#include "core/typed_rational.h"

namespace {

// The risky mix of weights x (x'(mean - safe return) = 1), rescaled to add
// up to 1: the weights, mean and variance over the sum of the weights.
FrontierPortfolio mixOf(const AssetData& a, SupportSystems& s, unsigned support) {
  const SupportPoint p = s.point(support, 1);
  mpq_class total = 0, mean = 0;
  ExactValues w;
  for (Int64 i = 1; i <= a.assets; ++i) {
    w(i) = s.weight(p, i);
    total += w(i);
    mean += a.mean(i) * w(i);
  }
  FrontierPortfolio mix;
  for (Int64 i = 1; i <= a.assets; ++i) {
    const mpq_class share = w(i) / total;
    mix.weights(i) = quotient(share.get_num(), share.get_den());
  }
  mean /= total;
  mix.mean = quotient(mean.get_num(), mean.get_den());
  // The variance over the square of the weights' sum; `variance` counts
  // the weights over the point's denominator.
  Fraction variance = s.variance(support, 1);
  mpq_class scale = total * total;
  variance.bottom *= scale.get_num();
  variance.top *= scale.get_den();
  mix.deviation = deviationOf(variance);
  return mix;
}

}  // namespace

bool findSafeAssetPortfolio(const AssetData& a, MeanVarFrontier& f) {
  if (f.points == 1 || f.safeReturn >= f.maxMean) {
    f.tangency = f.frontier(f.points);
    return true;
  }
  // The least variance x'Cx with an excess mean x'(mean - r) of 1: the
  // procedure's system with the budget row taken into the safe weight
  // (s = 1 - the risky weights) and the target scaled to 1, which changes
  // no sign and no mix.
  const mpq_class r = typedRational(f.safeReturn);
  std::array<ExactValues, kMaxConstraints> rows;
  unsigned gaining = 0, offSafe = 0;
  for (Int64 i = 1; i <= a.assets; ++i) {
    rows[0](i) = a.mean(i) - r;
    if (sgn(rows[0](i)) > 0) gaining |= 1u << (i - 1);
    if (sgn(rows[0](i)) != 0) offSafe |= 1u << (i - 1);
  }
  SupportSystems systems(a, rows, 1);
  systems.aim(Fraction{0, 1});
  // Free assets whose means are all the safe return leave the target row
  // out: no weight in the risky assets, the mix untrusted.
  const LongOnlyRun run = longOnlySolve(systems, [offSafe](unsigned free) { return (free & offSafe) != 0 ? 1 : 0; });
  if (run.end == LongOnlyEnd::Solved) {
    f.tangency = mixOf(a, systems, run.support);
    return true;
  }
  // The search starts from the asset of the steepest excess mean alone.
  Int64 start = 0;
  for (Int64 i = 1; i <= a.assets; ++i) {
    const double ratio = (a.means(i) - f.safeReturn) / a.deviations(i);
    if (holds(gaining, i) && (start == 0 || ratio > (a.means(start) - f.safeReturn) / a.deviations(start))) start = i;
  }
  const std::optional<unsigned> steepest = leastVariance(
      systems, [gaining](unsigned s) { return SupportConstraints{.count = (s & gaining) != 0 ? 1 : 0}; },
      start == 0 ? 0u : 1u << (start - 1));
  if (!steepest) return false;
  f.tangency = mixOf(a, systems, *steepest);
  return true;
}
