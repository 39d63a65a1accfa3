#include "calc/portfolio/precise_frontier.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The variance is resolved to 2^-86 (some 1e-26: a deviation of 1e-13),
// with this many bits to spare beyond what its terms' cancellation eats.
constexpr int kAbsoluteBits = 86;
constexpr int kSpareBits = 64;
// A scaled pivot within this many bits of the precision's last is zero.
constexpr int kPivotMarginBits = 96;
// Weights below zero by no more than this are rounding.
constexpr long double kWeightNoise = 0x1p-60L;

int limbsFor(std::int64_t bits) { return static_cast<int>(std::clamp<std::int64_t>((bits + 63) / 64, 2, BigFloat::kMaxLimbs)); }

// x at `limbs` limbs (at least its own), exactly.
BigFloat widened(const BigFloat& x, int limbs) { return x + BigFloat(0.0L, limbs); }

}  // namespace

bool varianceCancels(long double sum, long double absSum) {
  return absSum >= 1e-26L && absSum > 1024.0L * std::abs(sum);
}

// Typed decimals in binary at one precision, with the covariances; the
// powers of ten each decimal's exponent needs are worked out once.
struct PreciseFrontier::Data {
  int limbs = 2;
  BigFloat cov[kMaxAssets][kMaxAssets];
  std::vector<std::pair<int, BigFloat>> powers;

  BigFloat of(const ExactDecimal& d) {
    const BigFloat digits = d.binaryDigits(limbs);
    const int e = d.exponent();
    if (e == 0 || digits.isZero()) return digits;
    return digits * power(e);
  }

  const BigFloat& power(int e) {
    for (const auto& p : powers) {
      if (p.first == e) return p.second;
    }
    BigFloat x(1.0L, limbs), square(10.0L, limbs);
    for (int k = e < 0 ? -e : e; k > 0; k /= 2) {
      if (k & 1) x *= square;
      if (k > 1) square *= square;
    }
    powers.emplace_back(e, e > 0 ? x : BigFloat(1.0L, limbs) / x);
    return powers.back().second;
  }
};

// A support's weights at a height h of the target above its lowest mean,
// base + h slope, worked out at the solve's precision, and their variance
// A + h (2 B + h Q) at the variance's.
struct PreciseFrontier::Solved {
  unsigned support = 0;
  int solveLimbs = 2, varianceLimbs = 2;
  bool singular = false;
  Int64 lowest = 0;  // the member of the lowest mean, from 0
  BigFloat base[kMaxAssets];
  BigFloat slope[kMaxAssets];
  BigFloat a, b, q;
};

PreciseFrontier::PreciseFrontier(const MeanVarEntries& typed) : typed_(typed), n_(assetCount(typed.assets)) {
  for (Int64 i = 1; i <= n_; ++i) means_[static_cast<std::size_t>(i - 1)] = ExactDecimal::typed(typed.means(i));
}

PreciseFrontier::~PreciseFrontier() = default;

PreciseFrontier::Data& PreciseFrontier::dataAt(int limbs) {
  for (const auto& d : data_) {
    if (d->limbs == limbs) return *d;
  }
  auto d = std::make_unique<Data>();
  d->limbs = limbs;
  BigFloat deviation[kMaxAssets];
  for (Int64 i = 0; i < n_; ++i) {
    const BigFloat spread = d->of(ExactDecimal::typed(typed_.spreads(i + 1)));
    if (typed_.deviations) {
      deviation[i] = spread;
      d->cov[i][i] = spread * spread;
    } else {
      deviation[i] = spread.squareRoot();
      d->cov[i][i] = spread;
    }
  }
  for (Int64 i = 0; i < n_; ++i) {
    for (Int64 j = i + 1; j < n_; ++j) {
      const BigFloat pair = d->of(ExactDecimal::typed(typed_.pairs(i + 1, j + 1)));
      // As the long double covariances are made: with variances typed, the
      // product of the deviations is the root of the product of the variances.
      const BigFloat product =
          typed_.deviations ? deviation[i] * deviation[j] : (d->cov[i][i] * d->cov[j][j]).squareRoot();
      d->cov[i][j] = d->cov[j][i] = typed_.correlations ? pair * product : pair;
    }
  }
  data_.push_back(std::move(d));
  return *data_.back();
}

namespace {

// Solves the m x m system a (row major) for the two right-hand sides in b
// (two a row), in place: scaled by powers of two, every row and then every
// column to a largest entry in [1, 2), then eliminated with the largest
// pivot of each column. False when a scaled pivot is zero at this precision.
bool solveTwo(std::vector<BigFloat>& a, std::vector<BigFloat>& b, int m, int limbs) {
  auto at = [&a, m](int r, int c) -> BigFloat& { return a[static_cast<std::size_t>(r * m + c)]; };
  auto rhs = [&b](int r, int k) -> BigFloat& { return b[static_cast<std::size_t>(2 * r + k)]; };
  std::vector<std::int64_t> columnShift(static_cast<std::size_t>(m), 0);
  for (int r = 0; r < m; ++r) {
    std::int64_t top = BigFloat::kZeroMagnitude;
    for (int c = 0; c < m; ++c) top = std::max(top, at(r, c).magnitude());
    if (top == BigFloat::kZeroMagnitude) return false;
    for (int c = 0; c < m; ++c) at(r, c) = at(r, c).timesPowerOfTwo(-top);
    for (int k = 0; k < 2; ++k) rhs(r, k) = rhs(r, k).timesPowerOfTwo(-top);
  }
  for (int c = 0; c < m; ++c) {
    std::int64_t top = BigFloat::kZeroMagnitude;
    for (int r = 0; r < m; ++r) top = std::max(top, at(r, c).magnitude());
    if (top == BigFloat::kZeroMagnitude) return false;
    columnShift[static_cast<std::size_t>(c)] = -top;
    for (int r = 0; r < m; ++r) at(r, c) = at(r, c).timesPowerOfTwo(-top);
  }
  const std::int64_t tiny = -64 * static_cast<std::int64_t>(limbs) + kPivotMarginBits;
  const BigFloat one(1.0L, limbs);
  std::vector<BigFloat> inverse(static_cast<std::size_t>(m));
  for (int p = 0; p < m; ++p) {
    int best = p;
    for (int r = p + 1; r < m; ++r) {
      if (compareMagnitudes(at(r, p), at(best, p)) > 0) best = r;
    }
    if (at(best, p).magnitude() < tiny) return false;
    if (best != p) {
      for (int c = 0; c < m; ++c) std::swap(at(p, c), at(best, c));
      for (int k = 0; k < 2; ++k) std::swap(rhs(p, k), rhs(best, k));
    }
    inverse[static_cast<std::size_t>(p)] = one / at(p, p);
    for (int r = p + 1; r < m; ++r) {
      if (at(r, p).isZero()) continue;
      const BigFloat f = at(r, p) * inverse[static_cast<std::size_t>(p)];
      for (int c = p + 1; c < m; ++c) at(r, c) -= f * at(p, c);
      for (int k = 0; k < 2; ++k) rhs(r, k) -= f * rhs(p, k);
    }
  }
  for (int r = m - 1; r >= 0; --r) {
    for (int k = 0; k < 2; ++k) {
      BigFloat v = rhs(r, k);
      for (int c = r + 1; c < m; ++c) v -= at(r, c) * rhs(c, k);
      rhs(r, k) = v * inverse[static_cast<std::size_t>(r)];
    }
  }
  for (int r = 0; r < m; ++r) {
    for (int k = 0; k < 2; ++k) rhs(r, k) = rhs(r, k).timesPowerOfTwo(columnShift[static_cast<std::size_t>(r)]);
  }
  return true;
}

}  // namespace

const PreciseFrontier::Solved& PreciseFrontier::solvedAt(unsigned support, int solveLimbs, int varianceLimbs) {
  for (const auto& s : solved_) {
    if (s->support == support && s->solveLimbs == solveLimbs && s->varianceLimbs == varianceLimbs) return *s;
  }
  auto out = std::make_unique<Solved>();
  out->support = support;
  out->solveLimbs = solveLimbs;
  out->varianceLimbs = varianceLimbs;
  Int64 member[kMaxAssets] = {};
  int s = 0;
  for (Int64 i = 0; i < n_; ++i) {
    if ((support >> i) & 1u) member[s++] = i;
  }
  Int64 lowest = member[0];
  for (int r = 1; r < s; ++r) {
    if (typed_.means(member[r] + 1) < typed_.means(lowest + 1)) lowest = member[r];
  }
  out->lowest = lowest;
  Data& d = dataAt(solveLimbs);
  // Each member's mean above the lowest member's, exactly.
  BigFloat height[kMaxAssets];
  bool sameMeans = true;
  for (int r = 0; r < s; ++r) {
    const ExactDecimal above = means_[static_cast<std::size_t>(member[r])] - means_[static_cast<std::size_t>(lowest)];
    height[r] = d.of(above);
    sameMeans = sameMeans && above.isZero();
  }
  // Rows 2 C w - l 1 - g h = 0, 1'w = 1 and h'w = the target's height
  // (without the last row and g where the support has one mean): the
  // budget's and the height's right-hand sides, solved together.
  const int m = s + (sameMeans ? 1 : 2);
  const BigFloat zero(0.0L, solveLimbs), one(1.0L, solveLimbs);
  std::vector<BigFloat> a(static_cast<std::size_t>(m * m), zero);
  std::vector<BigFloat> b(static_cast<std::size_t>(2 * m), zero);
  for (int r = 0; r < s; ++r) {
    for (int c = 0; c < s; ++c) a[static_cast<std::size_t>(r * m + c)] = d.cov[member[r]][member[c]].timesPowerOfTwo(1);
    a[static_cast<std::size_t>(r * m + s)] = -one;
    a[static_cast<std::size_t>(s * m + r)] = one;
    if (!sameMeans) {
      a[static_cast<std::size_t>(r * m + s + 1)] = -height[r];
      a[static_cast<std::size_t>((s + 1) * m + r)] = height[r];
    }
  }
  b[static_cast<std::size_t>(2 * s)] = one;
  if (!sameMeans) b[static_cast<std::size_t>(2 * (s + 1) + 1)] = one;
  out->singular = !solveTwo(a, b, m, solveLimbs);
  if (!out->singular) {
    const Data& v = dataAt(varianceLimbs);
    const BigFloat wideZero(0.0L, varianceLimbs);
    BigFloat base[kMaxAssets], slope[kMaxAssets];
    for (Int64 i = 0; i < n_; ++i) out->base[i] = out->slope[i] = zero;
    for (int r = 0; r < s; ++r) {
      out->base[member[r]] = b[static_cast<std::size_t>(2 * r)];
      out->slope[member[r]] = b[static_cast<std::size_t>(2 * r + 1)];
      base[r] = widened(out->base[member[r]], varianceLimbs);
      slope[r] = widened(out->slope[member[r]], varianceLimbs);
    }
    out->a = out->b = out->q = wideZero;
    for (int r = 0; r < s; ++r) {
      BigFloat cb = wideZero, cs = wideZero;
      for (int c = 0; c < s; ++c) {
        const BigFloat& cov = v.cov[member[r]][member[c]];
        cb += cov * base[c];
        cs += cov * slope[c];
      }
      out->a += base[r] * cb;
      out->b += slope[r] * cb;
      out->q += slope[r] * cs;
    }
  }
  solved_.push_back(std::move(out));
  return *solved_.back();
}

std::optional<PreciseFrontier::Point> PreciseFrontier::point(const PreciseWeights& weights, const ExactDecimal& target,
                                                             long double absSum) {
  unsigned support = 0;
  for (Int64 i = 1; i <= n_; ++i) {
    if (weights(i) != 0) support |= 1u << (i - 1);
  }
  if (support == 0 || !(absSum > 0) || !std::isfinite(absSum)) return std::nullopt;
  // The variance needs bits for its terms to cancel down to 2^-86; the
  // weights half as many: an error e in them that keeps the budget and the
  // target moves the least variance by e'Ce alone.
  const std::int64_t bits = std::max(0, std::ilogb(absSum)) + kAbsoluteBits;
  const int varianceLimbs = limbsFor(bits + kSpareBits);
  const int solveLimbs = limbsFor(bits / 2 + kSpareBits);
  const Solved& s = solvedAt(support, solveLimbs, varianceLimbs);
  if (s.singular) return std::nullopt;
  const ExactDecimal above = target - means_[static_cast<std::size_t>(s.lowest)];
  const BigFloat h = dataAt(solveLimbs).of(above);
  Point p;
  p.weights.fill(0.0L);
  for (Int64 i = 0; i < n_; ++i) {
    if (!((support >> i) & 1u)) continue;
    const long double w = (s.base[i] + h * s.slope[i]).value();
    if (w < -kWeightNoise) return std::nullopt;
    p.weights(i + 1) = std::max(w, 0.0L);
  }
  const BigFloat wideH = dataAt(varianceLimbs).of(above);
  const BigFloat variance = s.a + wideH * (s.b.timesPowerOfTwo(1) + wideH * s.q);
  // Below what the precision resolves, a variance is zero (no deviation
  // there reaches a shown digit).
  p.variance = variance.sign() > 0 && variance.magnitude() >= -kAbsoluteBits ? variance.value() : 0.0L;
  return p;
}
