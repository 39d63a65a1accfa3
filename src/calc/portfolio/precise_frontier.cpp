#include "calc/portfolio/precise_frontier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <utility>

#include "calc/common/parallel_for.h"
#include "calc/portfolio/precise_frontier_parts.h"
#include "calc/portfolio/support_search.h"

using namespace precise_parts;

bool termsShow(long double absSum) { return absSum >= 1e-26L; }

bool varianceCancels(long double sum, long double absSum) { return termsShow(absSum) && absSum > 1024.0L * std::abs(sum); }

PreciseFrontier::PreciseFrontier(const MeanVarEntries& typed)
    : typed_(typed), groups_(typed), n_(assetCount(typed.assets)) {
  for (Int64 i = 1; i <= n_; ++i) {
    means_[static_cast<std::size_t>(i - 1)] = ExactDecimal::typed(typed.means(i));
    const long double spread = typed.spreads(i);
    varianceBits_[static_cast<std::size_t>(i - 1)] =
        !(spread > 0) ? kNoRisk : (typed.deviations ? 2 * std::ilogb(spread) : std::ilogb(spread));
  }
}

PreciseFrontier::~PreciseFrontier() = default;

PreciseFrontier::Data* PreciseFrontier::dataIfAny(int limbs) const {
  for (const auto& d : data_) {
    if (d->limbs == limbs) return d.get();
  }
  return nullptr;
}

const PreciseFrontier::Solved* PreciseFrontier::solvedIfAny(unsigned support, int solveLimbs, int varianceLimbs) const {
  for (const auto& s : solved_) {
    if (s->support == support && s->solveLimbs == solveLimbs && s->varianceLimbs == varianceLimbs) return s.get();
  }
  return nullptr;
}

PreciseFrontier::Data& PreciseFrontier::dataAt(int limbs) {
  if (Data* d = dataIfAny(limbs)) return *d;
  data_.push_back(workOutData(limbs));
  return *data_.back();
}

void PreciseFrontier::dataAt(int first, int second) {
  if (first == second || dataIfAny(first) != nullptr || dataIfAny(second) != nullptr) {
    dataAt(first);
    dataAt(second);
    return;
  }
  // Side by side on the workers (either may run here); the work done
  // elsewhere is counted here, as if done here.
  const std::thread::id here = std::this_thread::get_id();
  std::unique_ptr<Data> made[2];
  std::uint64_t elsewhere[2] = {0, 0};
  forEachInParallel(2, [&](std::int64_t i) {
    const std::uint64_t start = BigFloat::work();
    made[i] = workOutData(i == 0 ? first : second);
    if (std::this_thread::get_id() != here) elsewhere[i] = BigFloat::work() - start;
  });
  BigFloat::countWork(elsewhere[0] + elsewhere[1]);
  data_.push_back(std::move(made[0]));
  data_.push_back(std::move(made[1]));
}

std::unique_ptr<PreciseFrontier::Data> PreciseFrontier::workOutData(int limbs) const {
  auto d = std::make_unique<Data>();
  d->limbs = limbs;
  BigFloat deviation[kMaxAssets];
  for (Int64 i = 0; i < n_; ++i) {
    const BigFloat spread = d->of(ExactDecimal::typed(typed_.spreads(i + 1)));
    deviation[i] = spread;
    d->cov[i][i] = typed_.deviations ? spread * spread : spread;
  }
  for (Int64 i = 0; i < n_; ++i) {
    for (Int64 j = i + 1; j < n_; ++j) {
      const BigFloat pair = d->of(ExactDecimal::typed(typed_.pairs(i + 1, j + 1)));
      if (!typed_.correlations) {
        d->cov[i][j] = d->cov[j][i] = pair;
        continue;
      }
      // As the long double covariances are made: with variances typed, the
      // product of the deviations is the root of the product of the variances.
      const BigFloat product =
          typed_.deviations ? deviation[i] * deviation[j] : (d->cov[i][i] * d->cov[j][j]).squareRoot();
      d->cov[i][j] = d->cov[j][i] = pair * product;
    }
  }
  return d;
}

PreciseFrontier::Precisions PreciseFrontier::precisionsFor(std::int64_t termBits) {
  // The variance needs bits for its terms to cancel down to 2^-86; the
  // weights half as many: an error e in them that keeps the budget and the
  // target moves the least variance by e'Ce alone.
  const std::int64_t bits = std::max<std::int64_t>(0, termBits) + kAbsoluteBits;
  return {limbsFor(bits / 2 + kSpareBits), limbsFor(bits + kSpareBits)};
}

std::int64_t PreciseFrontier::heightTermBits(const Solved& s, const BigFloat& wideH) {
  const BigFloat across = wideH * s.b.timesPowerOfTwo(1);
  return std::max({s.a.magnitude(), across.magnitude(), (across * wideH).magnitude(), (wideH * wideH * s.q).magnitude()});
}

std::optional<PreciseFrontier::Point> PreciseFrontier::pointAt(unsigned support, const Solved& s, const BigFloat& wideH,
                                                               int solveLimbs) const {
  const BigFloat h = wideH.atLimbs(solveLimbs);
  Point p;
  p.weights.fill(0.0L);
  for (Int64 i = 0; i < n_; ++i) {
    if (!((support >> i) & 1u)) continue;
    const long double w = (s.base[i] + h * s.slope[i]).value();
    if (w < -kWeightNoise) return std::nullopt;
    p.weights(i + 1) = std::max(w, 0.0L);
  }
  const BigFloat variance = s.variance(wideH);
  // Below what the precision resolves, a variance is zero (no deviation
  // there reaches a shown digit).
  p.variance = variance.sign() > 0 && variance.magnitude() >= -kAbsoluteBits ? variance.value() : 0.0L;
  p.wideVariance = variance;
  return p;
}

// The precision starts from the size of the portfolio's own terms. The
// support's variance A + h (2 B + h Q) is worked from its portfolio at the
// lowest mean, whose terms can be far larger: all on an asset of deviation
// 1e+150 at its end, some 1e-50 of it hedging one of 4.5e+100 at the other.
// Where `wider` and those terms need more bits than the portfolio's, the
// support is solved again at as many (once: the terms are the data's,
// whatever the precision).
std::optional<PreciseFrontier::Point> PreciseFrontier::atHeight(const PreciseWeights& weights, long double absSum,
                                                                const HeightOf& heightOf, bool wider) {
  const unsigned support = support_search::supportOf(weights, n_);
  if (support == 0 || !(absSum > 0) || !std::isfinite(absSum)) return std::nullopt;
  Precisions at = precisionsFor(std::ilogb(absSum));
  for (int round = 0;; ++round) {
    const Solved& s = solvedAt(support, at.solveLimbs, at.varianceLimbs);
    if (s.singular) return std::nullopt;
    const std::optional<BigFloat> h = heightOf(s, dataAt(at.varianceLimbs));
    if (!h) return std::nullopt;
    const Precisions need = precisionsFor(heightTermBits(s, *h));
    if (wider && round == 0 && need.varianceLimbs > at.varianceLimbs) {
      at = {std::max(at.solveLimbs, need.solveLimbs), need.varianceLimbs};
      continue;
    }
    return pointAt(support, s, *h, at.solveLimbs);
  }
}

std::optional<PreciseFrontier::Point> PreciseFrontier::point(const PreciseWeights& weights, const ExactDecimal& target,
                                                             long double absSum) {
  // A frontier point's height is typed: the terms at it have not been seen
  // to outgrow the point's own, and the solve again would cost the slowest
  // presses a tenth more.
  return atHeight(
      weights, absSum,
      [&](const Solved& s, Data& d) -> std::optional<BigFloat> {
        return d.of(target - means_[static_cast<std::size_t>(s.lowest)]);
      },
      false);
}

std::optional<PreciseFrontier::Point> PreciseFrontier::tangency(const PreciseWeights& weights,
                                                                const ExactDecimal& safeReturn, long double absSum) {
  BigFloat excess;
  std::optional<Point> p = atHeight(weights, absSum, [&](const Solved& s, Data& d) -> std::optional<BigFloat> {
    // The safe return's height r above the lowest member's mean. The
    // support's portfolio at height h has the excess mean h - r and the
    // variance A + 2 B h + Q h^2; the excess per unit of deviation is
    // greatest where the variance equals (h - r)(B + Q h), at
    // h = -(A + r B) / (B + r Q). Where the support's variance reaches 0
    // (a whole hedge), that is where it does. One mean: no height to choose.
    const BigFloat r = d.of(safeReturn - means_[static_cast<std::size_t>(s.lowest)]);
    BigFloat h(0.0L, d.limbs);
    if (!s.sameMeans) {
      const BigFloat slope = s.b + r * s.q;
      if (slope.isZero()) return std::nullopt;
      h = -(s.a + r * s.b) / slope;
    }
    if ((h - r).sign() <= 0) return std::nullopt;
    excess = h - r;
    return h;
  }, true);
  if (p) p->excess = excess;
  return p;
}

PreciseFrontier::Point PreciseFrontier::asItStands(const PreciseWeights& weights, const ExactDecimal& safeReturn,
                                                   long double absSum) {
  const bool sized = absSum > 0 && std::isfinite(absSum);
  Data& d = dataAt(precisionsFor(sized ? std::ilogb(absSum) : 0).varianceLimbs);
  Point p;
  p.weights = weights;
  p.excess = p.wideVariance = BigFloat(0.0L, d.limbs);
  for (Int64 i = 0; i < n_; ++i) {
    if (weights(i + 1) == 0) continue;
    const BigFloat wi(weights(i + 1), d.limbs);
    p.excess += wi * d.of(means_[static_cast<std::size_t>(i)] - safeReturn);
    for (Int64 j = 0; j < n_; ++j) {
      if (weights(j + 1) != 0) p.wideVariance += wi * BigFloat(weights(j + 1), d.limbs) * d.cov[i][j];
    }
  }
  p.variance = std::max(0.0L, p.wideVariance.value());
  return p;
}

bool PreciseFrontier::steeper(const Point& a, const Point& b, bool twice) {
  // a.excess^2 / a.variance > b.excess^2 / b.variance, without dividing;
  // a variance of 0 (a whole hedge) is the steepest there is.
  if (a.wideVariance.sign() <= 0) return b.wideVariance.sign() > 0;
  if (b.wideVariance.sign() <= 0) return false;
  const BigFloat other = b.excess * b.excess * a.wideVariance;
  const int sign = (a.excess * a.excess * b.wideVariance - (twice ? other.timesPowerOfTwo(1) : other)).sign();
  return twice ? sign >= 0 : sign > 0;
}
