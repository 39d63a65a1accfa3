#include "calc/portfolio/exact_tangency.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/common/parallel_for.h"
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
  std::array<bool, 256> listed{};
  const auto list = [&](unsigned mask) {
    if (listed[mask]) return;
    listed[mask] = true;
    order.push_back(mask);
  };
  for (const unsigned mask : first) {
    if (mask >= 1 && mask <= last && (mask & repeated) == 0) list(mask);
  }
  for (unsigned i = 0; i < count; ++i) list(masks[i]);
  // The least y'Cy with an excess mean of exactly 1 and y >= 0, over each
  // support: its system, and where the variances lie far apart the support
  // twice, the second time solved scaled symmetrically (see
  // matrixInversionSymmetric).
  struct System {
    int solved = 0;
    Columns b{}, again{};
  };
  std::vector<System> systems(order.size());
  const auto solve = [&](std::size_t i) {
    std::array<Int64, 8> assets{};
    const int k = members(order[i], n, assets);
    Matrix a{};
    fillCovariances(a, table, assets, k);
    for (int r = 0; r < k; ++r) {
      a[r][k] = -excess(assets[r]);
      a[k][r] = excess(assets[r]);
    }
    System& system = systems[i];
    system.b[k][0] = 1.0L;
    system.solved = solvePlainTwice(a, system.b, system.again, k + 1, 1);
  };
  // Past the first kSolvedHere supports, where the search has not ended,
  // the workers solve the rest ahead of it, kSolvedATask a task, in its
  // order (each solve is its support's own); where it ends, those no
  // thread has taken are left.
  constexpr std::size_t kSolvedHere = 32, kSolvedATask = 16;
  std::optional<ParallelJob> ahead;
  for (std::size_t at = 0; at < order.size(); ++at) {
    if (at < kSolvedHere) {
      solve(at);
    } else {
      if (!ahead) {
        ahead.emplace(static_cast<std::int64_t>((order.size() - at + kSolvedATask - 1) / kSolvedATask),
                      [&](std::int64_t task) {
                        const std::size_t from = kSolvedHere + static_cast<std::size_t>(task) * kSolvedATask;
                        for (std::size_t j = from; j < std::min(order.size(), from + kSolvedATask); ++j) solve(j);
                      });
      }
      if ((at - kSolvedHere) % kSolvedATask == 0) ahead->await(static_cast<std::int64_t>((at - kSolvedHere) / kSolvedATask));
    }
    const unsigned mask = order[at];
    // The tangency weights are y scaled to add up to 1.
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
    const System& system = systems[at];
    if (system.solved == 0) continue;
    consider(system.b);
    if (system.solved == 2) consider(system.again);
    // No variance: nothing can have less, only a rounding of zero. Where no
    // asset outside the support has a reduced gradient 2 (C y)_j - g e_j at
    // or below the margin, nothing has less either (the problem is convex).
    if (improved && (zero || tangencyOptimal(table, excess, repeated, mask, *best, multiplier, n))) return best;
  }
  return best;
}
