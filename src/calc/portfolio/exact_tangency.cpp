#include "calc/portfolio/exact_tangency.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "calc/portfolio/support_search.h"

using namespace support_search;

namespace {

// Whether weights w (of the assets in mask, a positive multiple of the
// least y'Cy with an excess mean of 1) meet its optimality conditions:
// every asset outside the support that repeats no other has a reduced
// gradient 2 (C w)_j - g e_j above the margin, g the multiplier of the
// excess mean scaled with w.
bool tangencyOptimal(const Table& cov, const PreciseValues& excess, unsigned repeated, unsigned mask,
                     const PreciseWeights& w, long double multiplier, Int64 n) {
  if (!std::isfinite(multiplier)) return false;
  for (Int64 j = 1; j <= n; ++j) {
    if (((mask | repeated) >> (j - 1)) & 1U) continue;
    const Gradient g = gradientOf(cov, w, j - 1, n);
    if (!notNegative(g.value - multiplier * excess(j), g.size + std::abs(multiplier * excess(j)))) return false;
  }
  return true;
}

}  // namespace

std::optional<PreciseWeights> exactTangency(const PreciseCovariances& cov, const PreciseValues& excess, Int64 n,
                                            const std::vector<unsigned>& first) {
  n = std::clamp<Int64>(n, 1, 8);
  std::optional<PreciseWeights> best;
  long double bestVariance = 0;
  const Table table = plainTable(cov, n);
  const unsigned repeated = repeatedAssets(table, excess, n);
  const unsigned last = (1U << n) - 1U;
  // The supports given first, then smaller supports first: the search stops
  // at the first that is optimal.
  std::array<unsigned, 255> masks{};
  unsigned count = 0;
  for (unsigned mask = 1; mask <= last; ++mask) {
    if ((mask & repeated) == 0) masks[count++] = mask;
  }
  std::stable_sort(masks.begin(), masks.begin() + count,
                   [](unsigned x, unsigned y) { return std::popcount(x) < std::popcount(y); });
  std::vector<unsigned> order;
  for (const unsigned mask : first) {
    if (mask >= 1 && mask <= last && (mask & repeated) == 0) order.push_back(mask);
  }
  order.insert(order.end(), masks.begin(), masks.begin() + count);
  std::array<bool, 256> tried{};
  for (const unsigned mask : order) {
    if (tried[mask]) continue;
    tried[mask] = true;
    // The least y'Cy with an excess mean of exactly 1 and y >= 0: the
    // tangency weights are y scaled to add up to 1.
    std::array<Int64, 8> assets{};
    const int k = members(mask, n, assets);
    bool improved = false, zero = false;
    long double multiplier = 0;
    // A solution of the support's system as a candidate: long-only, with an
    // excess mean of 1, kept where its variance is the least so far.
    const auto consider = [&](const Columns& solved) {
      long double x[8];
      for (int r = 0; r < k; ++r) x[r] = solved[r][0];
      if (!longOnly(x, k)) return;
      PreciseWeights y = scatter(x, assets, k);
      long double total = 0, excessMean = 0, size = 0;
      for (Int64 i = 1; i <= n; ++i) {
        total += y(i);
        excessMean += excess(i) * y(i);
        size += std::abs(excess(i)) * y(i);
      }
      if (!(total > 0) || std::abs(excessMean - 1) > kConstraintNoise * std::max(1.0L, size)) return;
      const VarianceTerms v = variance(table, y, n);
      if (!std::isfinite(v.sum)) return;
      if (!best || v.sum < bestVariance) {
        for (Int64 i = 1; i <= n; ++i) y(i) /= total;
        best = y;
        bestVariance = v.sum;
        improved = true;
        zero = v.sum <= kNoVariance * v.size;
        // The multiplier of y's excess mean, scaled with y to the weights:
        // 2 C y = g e on the support and e'y = 1 make g = 2 y'Cy, which
        // holds of the weights kept, where the system's own multiplier
        // holds of the solve (a rounding weight of 3e-39 beside 1.5e+98,
        // kept for its sign, carries a variance its multiplier does not).
        multiplier = 2 * v.sum / total;
      }
    };
    Matrix a{};
    Columns b{};
    fillCovariances(a, table, assets, k);
    for (int r = 0; r < k; ++r) {
      a[r][k] = -excess(assets[r]);
      a[k][r] = excess(assets[r]);
    }
    b[k][0] = 1.0L;
    // Where the variances lie far apart, the support twice, the second time
    // solved scaled symmetrically (see matrixInversionSymmetric).
    Columns again{};
    const int solved = solvePlainTwice(a, b, again, k + 1, 1);
    if (solved == 0) continue;
    consider(b);
    if (solved == 2) consider(again);
    // No variance: nothing can have less, only a rounding of zero. Where no
    // asset outside the support has a reduced gradient 2 (C y)_j - g e_j at
    // or below the margin, nothing has less either (the problem is convex).
    if (improved && (zero || tangencyOptimal(table, excess, repeated, mask, *best, multiplier, n))) return best;
  }
  return best;
}
