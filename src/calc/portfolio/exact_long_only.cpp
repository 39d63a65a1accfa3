#include "calc/portfolio/exact_long_only.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Systems of at most 8 weights and 2 multipliers, with up to 2 right-hand sides.
constexpr int kMaxOrder = 10;
using Matrix = std::array<std::array<double, kMaxOrder>, kMaxOrder>;
using Columns = std::array<std::array<double, 2>, kMaxOrder>;

// A weight this far below zero (relative to the weights' size) is rounding.
constexpr double kWeightNoise = 1e-9;
// How closely a candidate must meet its budget and mean constraints.
constexpr double kConstraintNoise = 1e-9;

// Solves a x = b for `order` unknowns and `rhs` right-hand sides by Gaussian
// elimination with scaled partial pivoting. False when a pivot is zero or a
// result is not finite.
bool solveSmall(Matrix a, Columns& b, int order, int rhs) {
  std::array<double, kMaxOrder> scale{};
  for (int i = 0; i < order; ++i) {
    double s = 0;
    for (int j = 0; j < order; ++j) s = std::max(s, std::abs(a[i][j]));
    if (s == 0) return false;
    scale[i] = s;
  }
  for (int p = 0; p < order; ++p) {
    int best = p;
    for (int r = p + 1; r < order; ++r) {
      if (std::abs(a[r][p]) / scale[r] > std::abs(a[best][p]) / scale[best]) best = r;
    }
    if (a[best][p] == 0) return false;
    std::swap(a[p], a[best]);
    std::swap(b[p], b[best]);
    std::swap(scale[p], scale[best]);
    for (int r = p + 1; r < order; ++r) {
      const double f = a[r][p] / a[p][p];
      for (int c = p; c < order; ++c) a[r][c] -= f * a[p][c];
      for (int k = 0; k < rhs; ++k) b[r][k] -= f * b[p][k];
    }
  }
  for (int p = order - 1; p >= 0; --p) {
    for (int k = 0; k < rhs; ++k) {
      double v = b[p][k];
      for (int c = p + 1; c < order; ++c) v -= a[p][c] * b[c][k];
      v /= a[p][p];
      if (!std::isfinite(v)) return false;
      b[p][k] = v;
    }
  }
  return true;
}

// The assets of a support, in increasing order (1-based); their count.
int members(unsigned mask, Int64 n, std::array<Int64, 8>& assets) {
  int k = 0;
  for (Int64 i = 1; i <= n; ++i) {
    if ((mask >> (i - 1)) & 1U) assets[static_cast<std::size_t>(k++)] = i;
  }
  return k;
}

// 2 C restricted to the support, in the top-left corner of a.
void fillCovariances(Matrix& a, const AssetCovariances& cov, const std::array<Int64, 8>& assets, int k) {
  for (int r = 0; r < k; ++r) {
    for (int c = 0; c < k; ++c) a[r][c] = 2 * cov(assets[r], assets[c]);
  }
}

// w'Cw of full weight vectors, for comparing candidates.
double variance(const AssetCovariances& cov, const AssetWeights& w, Int64 n) {
  double v = 0;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = 1; j <= n; ++j) v += cov(i, j) * w(i) * w(j);
  }
  return v;
}

// Whether no weight of a support's solution is negative beyond rounding.
bool longOnly(const double* x, int k) {
  double size = 0;
  for (int r = 0; r < k; ++r) size += std::abs(x[r]);
  for (int r = 0; r < k; ++r) {
    if (x[r] < -kWeightNoise * size) return false;
  }
  return true;
}

// The support's solution as a full weight vector, rounding below zero cut.
template <typename Assets>
AssetWeights scatter(const double* x, const Assets& assets, int k) {
  AssetWeights w;
  for (int r = 0; r < k; ++r) w(assets[static_cast<std::size_t>(r)]) = std::max(0.0, x[r]);
  return w;
}

}  // namespace

ExactFrontier::ExactFrontier(const AssetCovariances& cov, const AssetMeans& mean, Int64 n)
    : cov_(cov), mean_(mean), n_(std::clamp<Int64>(n, 1, 8)), meanScale_(1.0) {
  for (Int64 i = 1; i <= n_; ++i) meanScale_ = std::max(meanScale_, std::abs(mean_(i)));
  const unsigned last = (1U << n_) - 1U;
  for (unsigned mask = 1; mask <= last; ++mask) {
    Support& s = supports_[count_++];
    std::array<Int64, 8> assets{};
    const int k = members(mask, n_, assets);
    std::copy(assets.begin(), assets.end(), s.assets);
    s.size = k;
    s.constantMean = true;
    for (int r = 1; r < k; ++r) s.constantMean = s.constantMean && mean_(assets[r]) == mean_(assets[0]);
    s.mean = mean_(assets[0]);

    // Rows: 2 C w - l1 - l2 mean = 0, the budget, and (unless the means are
    // all equal) the mean; the budget's and the mean's right-hand sides are
    // the two columns, so that the weights are base + target * slope.
    const int order = s.constantMean ? k + 1 : k + 2;
    Matrix a{};
    Columns b{};
    fillCovariances(a, cov_, assets, k);
    for (int r = 0; r < k; ++r) {
      a[r][k] = -1.0;
      a[k][r] = 1.0;
      if (!s.constantMean) {
        a[r][k + 1] = -mean_(assets[r]);
        a[k + 1][r] = mean_(assets[r]);
      }
    }
    b[k][0] = 1.0;
    if (!s.constantMean) b[k + 1][1] = 1.0;
    if (!solveSmall(a, b, order, s.constantMean ? 1 : 2)) continue;
    s.usable = true;
    for (int r = 0; r < k; ++r) {
      s.base[r] = b[r][0];
      s.slope[r] = s.constantMean ? 0.0 : b[r][1];
    }
  }
}

std::optional<AssetWeights> ExactFrontier::minimumVariance(double target) const {
  std::optional<AssetWeights> best;
  double bestVariance = 0;
  for (unsigned m = 0; m < count_; ++m) {
    const Support& s = supports_[m];
    if (!s.usable) continue;
    if (s.constantMean && std::abs(s.mean - target) > kConstraintNoise * meanScale_) continue;
    const int k = s.size;
    double x[8];
    for (int r = 0; r < k; ++r) x[r] = s.base[r] + target * s.slope[r];
    if (!longOnly(x, k)) continue;
    for (int r = 0; r < k; ++r) x[r] = std::max(0.0, x[r]);
    double budget = 0, mean = 0, v = 0;
    for (int r = 0; r < k; ++r) {
      budget += x[r];
      mean += mean_(s.assets[r]) * x[r];
      for (int c = 0; c < k; ++c) v += cov_(s.assets[r], s.assets[c]) * x[r] * x[c];
    }
    if (std::abs(budget - 1) > kConstraintNoise || std::abs(mean - target) > kConstraintNoise * meanScale_) continue;
    if (!std::isfinite(v)) continue;
    if (!best || v < bestVariance) {
      best = scatter(x, s.assets, k);
      bestVariance = v;
    }
  }
  return best;
}

std::optional<AssetWeights> exactTangency(const AssetCovariances& cov, const AssetMeans& mean, Int64 n,
                                          double safeReturn) {
  n = std::clamp<Int64>(n, 1, 8);
  std::optional<AssetWeights> best;
  double bestVariance = 0;
  const unsigned last = (1U << n) - 1U;
  for (unsigned mask = 1; mask <= last; ++mask) {
    // The least y'Cy with an excess mean of exactly 1 and y >= 0: the
    // tangency weights are y scaled to add up to 1.
    std::array<Int64, 8> assets{};
    const int k = members(mask, n, assets);
    Matrix a{};
    Columns b{};
    fillCovariances(a, cov, assets, k);
    double excessScale = 0;
    for (int r = 0; r < k; ++r) {
      const double excess = mean(assets[r]) - safeReturn;
      excessScale = std::max(excessScale, std::abs(excess));
      a[r][k] = -excess;
      a[k][r] = excess;
    }
    b[k][0] = 1.0;
    if (!solveSmall(a, b, k + 1, 1)) continue;
    double x[8];
    for (int r = 0; r < k; ++r) x[r] = b[r][0];
    if (!longOnly(x, k)) continue;
    AssetWeights y = scatter(x, assets, k);
    double total = 0, excessMean = 0, size = 0;
    for (Int64 i = 1; i <= n; ++i) {
      total += y(i);
      excessMean += (mean(i) - safeReturn) * y(i);
      size += std::abs(mean(i) - safeReturn) * y(i);
    }
    if (!(total > 0) || std::abs(excessMean - 1) > kConstraintNoise * std::max(1.0, size)) continue;
    const double v = variance(cov, y, n);
    if (!std::isfinite(v)) continue;
    if (!best || v < bestVariance) {
      for (Int64 i = 1; i <= n; ++i) y(i) /= total;
      best = y;
      bestVariance = v;
    }
  }
  return best;
}
