#include "calc/portfolio/exact_long_only.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "calc/common/exact_decimal.h"
#include "calc/portfolio/matrix_inversion.h"

namespace {

// Systems of at most 8 weights and 2 multipliers, with up to 2 right-hand
// sides, solved by the calculator's solver (scaled, the largest pivots,
// refined; one factorization for both).
using Matrix = PlainMatrix;
using Columns = PlainSides;

// How closely a candidate must meet its budget and mean constraints.
constexpr long double kConstraintNoise = 1e-12L;

// The assets of a support, in increasing order (1-based); their count.
int members(unsigned mask, Int64 n, std::array<Int64, 8>& assets) {
  int k = 0;
  for (Int64 i = 1; i <= n; ++i) {
    if ((mask >> (i - 1)) & 1U) assets[static_cast<std::size_t>(k++)] = i;
  }
  return k;
}

// The covariances as a plain table indexed from 0: the searches over every
// support read them some hundred thousand times a press.
using Table = std::array<std::array<long double, 8>, 8>;
Table plainTable(const PreciseCovariances& cov, Int64 n) {
  Table t{};
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) t[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = cov(i, j);
  }
  return t;
}

// 2 C restricted to the support, in the top-left corner of a.
void fillCovariances(Matrix& a, const Table& cov, const std::array<Int64, 8>& assets, int k) {
  for (int r = 0; r < k; ++r) {
    const auto& row = cov[static_cast<std::size_t>(assets[static_cast<std::size_t>(r)] - 1)];
    for (int c = 0; c < k; ++c) a[r][c] = 2 * row[static_cast<std::size_t>(assets[static_cast<std::size_t>(c)] - 1)];
  }
}

// w'Cw of full weight vectors, for comparing candidates.
long double variance(const Table& cov, const PreciseWeights& w, Int64 n) {
  long double v = 0;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) v += cov[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] * w(i) * w(j);
  }
  return v;
}

// The assets (as bits, asset i at bit i - 1) that repeat an earlier asset:
// the same mean and the same covariances with every asset, their own
// variance and their covariance with it included. Any split between the two
// is the same portfolio, so the supports holding the later one are left to
// their twins holding the earlier (with both, a system is singular): the
// search does half the work where the long-only procedure, meeting their
// singular systems at every point, leaves every point to it.
template <typename Means>
unsigned repeatedAssets(const Table& cov, const Means& mean, Int64 n) {
  unsigned repeated = 0;
  for (Int64 j = 2; j <= n; ++j) {
    const auto b = static_cast<std::size_t>(j - 1);
    for (Int64 i = 1; i < j; ++i) {
      const auto a = static_cast<std::size_t>(i - 1);
      bool same = mean(i) == mean(j);
      for (std::size_t c = 0; c < static_cast<std::size_t>(n) && same; ++c) same = cov[a][c] == cov[b][c];
      if (same) {
        repeated |= 1U << b;
        break;
      }
    }
  }
  return repeated;
}

// Whether no weight of a support's solution is negative. Not even by a last
// bit: where rounding leaves a weight whose exact value is 0 below zero, the
// support without that asset has the same portfolio and is tried as well;
// and a weight of -4e-28 that a mean of 1e+72 beside one of 2e+99 makes
// exactly negative is no rounding to cut to 0 (the portfolio would then
// miss its target by 7e+71).
bool longOnly(const long double* x, int k) {
  for (int r = 0; r < k; ++r) {
    if (x[r] < 0) return false;
  }
  return true;
}

// The support's solution as a full weight vector.
template <typename Assets>
PreciseWeights scatter(const long double* x, const Assets& assets, int k) {
  PreciseWeights w;
  for (int r = 0; r < k; ++r) w(assets[static_cast<std::size_t>(r)]) = x[r];
  return w;
}

}  // namespace

ExactFrontier::ExactFrontier(const PreciseCovariances& cov, const AssetMeans& means, Int64 n)
    : cov_(cov), n_(std::clamp<Int64>(n, 1, 8)) {
  // Each mean above each other, exactly from the decimals (rounding to
  // nearest is the same either side of 0, so one difference serves both).
  std::array<std::array<long double, 8>, 8> above{};
  for (Int64 i = 2; i <= n_; ++i) {
    for (Int64 j = 1; j < i; ++j) {
      const auto r = static_cast<std::size_t>(i - 1), c = static_cast<std::size_t>(j - 1);
      above[r][c] = decimalDifference(means(i), means(j));
      above[c][r] = -above[r][c];
    }
  }
  const Table table = plainTable(cov_, n_);
  const unsigned repeated = repeatedAssets(table, means, n_);
  const unsigned last = (1U << n_) - 1U;
  for (unsigned mask = 1; mask <= last; ++mask) {
    if ((mask & repeated) != 0) continue;
    Support& s = supports_[count_++];
    std::array<Int64, 8> assets{};
    const int k = members(mask, n_, assets);
    std::copy(assets.begin(), assets.end(), s.assets);
    s.size = k;
    s.lowest = s.highest = assets[0];
    for (int r = 1; r < k; ++r) {
      const Int64 i = assets[static_cast<std::size_t>(r)];
      if (means(i) < means(s.lowest)) s.lowest = i;
      if (means(i) > means(s.highest)) s.highest = i;
    }
    for (int r = 0; r < k; ++r) {
      s.height[r] = above[static_cast<std::size_t>(assets[static_cast<std::size_t>(r)] - 1)][static_cast<std::size_t>(s.lowest - 1)];
      s.spread = std::max(s.spread, s.height[r]);
    }
    s.constantMean = s.spread == 0;
    const long double* height = s.height;
    if (k == 1 || (k == 2 && !s.constantMean)) {
      // The budget and the mean alone fix the weights: 1 for a lone asset,
      // and for two with different means the upper one's share is the
      // target's height over their spread. No system, so none that the
      // assets' scales (1e-150 beside 1e+117) could make look singular.
      s.usable = true;
      for (int r = 0; r < k; ++r) {
        const bool upper = height[r] > 0;
        s.base[r] = upper ? 0.0L : 1.0L;
        s.slope[r] = k == 1 ? 0.0L : (upper ? 1.0L : -1.0L) / s.spread;
      }
      continue;
    }

    // Rows: 2 C w - l1 - l2 height = 0, the budget, and (unless the means
    // are all equal) the mean as a height; the budget's and the mean's
    // right-hand sides are the two columns, so that the weights are
    // base + (target - lowest mean) * slope.
    const int order = s.constantMean ? k + 1 : k + 2;
    Matrix a{};
    Columns b{};
    fillCovariances(a, table, assets, k);
    for (int r = 0; r < k; ++r) {
      a[r][k] = -1.0L;
      a[k][r] = 1.0L;
      if (!s.constantMean) {
        a[r][k + 1] = -height[r];
        a[k + 1][r] = height[r];
      }
    }
    b[k][0] = 1.0L;
    if (!s.constantMean) b[k + 1][1] = 1.0L;
    const int count = s.constantMean ? 1 : 2;
    // Where the variances lie far apart, the support twice, the second time
    // solved scaled symmetrically: the lesser variance of the two decides
    // (see matrixInversionSymmetric).
    Columns again{};
    const int solved = solvePlainTwice(a, b, again, order, count);
    if (solved == 0) continue;
    s.usable = true;
    for (int r = 0; r < k; ++r) {
      s.base[r] = b[r][0];
      s.slope[r] = s.constantMean ? 0.0L : b[r][1];
    }
    if (solved == 1) continue;
    Support& twin = supports_[count_++];
    twin = s;
    for (int r = 0; r < k; ++r) {
      twin.base[r] = again[r][0];
      twin.slope[r] = s.constantMean ? 0.0L : again[r][1];
    }
  }
}

std::optional<PreciseWeights> ExactFrontier::minimumVariance(const PreciseValues& offset) const {
  std::optional<PreciseWeights> best;
  long double bestVariance = 0;
  const Table cov = plainTable(cov_, n_);
  for (unsigned m = 0; m < count_; ++m) {
    const Support& s = supports_[m];
    if (!s.usable) continue;
    // No long-only mix of the support reaches a target outside its means (a
    // support of one mean serves that mean alone), told by the signs of the
    // exact offsets: its lowest mean at or below the target, its highest at
    // or above. The target's height above the lowest, rounded, could pass
    // for the spread where the two differ by 1e+11 beside 3e+300.
    if (offset(s.lowest) > 0 || offset(s.highest) < 0) continue;
    const long double height = -offset(s.lowest);
    const int k = s.size;
    long double x[8];
    for (int r = 0; r < k; ++r) x[r] = s.base[r] + height * s.slope[r];
    if (!longOnly(x, k)) continue;
    long double budget = 0, mean = 0;
    for (int r = 0; r < k; ++r) {
      budget += x[r];
      mean += s.height[r] * x[r];
    }
    // The mean's miss measured against the mean itself (its terms are not
    // negative): a weight that rounding left on a member whose exact weight
    // is 0 does not pass for a portfolio of less variance, be it 1e-10 of
    // the wealth where a mean row nearly repeats the budget row, or 1e-120
    // on a mean of 1e+99 beside means of 1e-4. The support without that
    // member is tried as well. (A support of one mean has met its target.)
    if (std::abs(budget - 1) > kConstraintNoise ||
        (!s.constantMean && std::abs(mean - height) > kConstraintNoise * std::max(mean, height))) {
      continue;
    }
    long double v = 0;
    for (int r = 0; r < k; ++r) {
      const auto& row = cov[static_cast<std::size_t>(s.assets[r] - 1)];
      for (int c = 0; c < k; ++c) v += row[static_cast<std::size_t>(s.assets[c] - 1)] * x[r] * x[c];
    }
    if (!std::isfinite(v)) continue;
    if (!best || v < bestVariance) {
      best = scatter(x, s.assets, k);
      bestVariance = v;
    }
  }
  return best;
}

std::optional<PreciseWeights> exactTangency(const PreciseCovariances& cov, const PreciseValues& excess, Int64 n) {
  n = std::clamp<Int64>(n, 1, 8);
  std::optional<PreciseWeights> best;
  long double bestVariance = 0;
  const Table table = plainTable(cov, n);
  const unsigned repeated = repeatedAssets(table, excess, n);
  const unsigned last = (1U << n) - 1U;
  for (unsigned mask = 1; mask <= last; ++mask) {
    if ((mask & repeated) != 0) continue;
    // The least y'Cy with an excess mean of exactly 1 and y >= 0: the
    // tangency weights are y scaled to add up to 1.
    std::array<Int64, 8> assets{};
    const int k = members(mask, n, assets);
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
      const long double v = variance(table, y, n);
      if (!std::isfinite(v)) return;
      if (!best || v < bestVariance) {
        for (Int64 i = 1; i <= n; ++i) y(i) /= total;
        best = y;
        bestVariance = v;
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
  }
  return best;
}
