#include "calc/portfolio/precise_frontier.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/portfolio/precise_frontier_parts.h"
#include "calc/portfolio/precise_system.h"
#include "calc/portfolio/support_search.h"

using namespace precise_parts;

namespace {

// Whether two decimals are the same number (where PreciseFrontier's own
// compare, a choice between supports, would hide the decimals' one).
bool equal(const ExactDecimal& a, const ExactDecimal& b) { return compare(a, b) == 0; }

// x at `limbs` limbs (at least its own), exactly.
BigFloat widened(const BigFloat& x, int limbs) { return x.atLimbs(std::max(x.limbs(), limbs)); }

}  // namespace

bool termsShow(long double absSum) { return absSum >= 1e-26L; }

bool varianceCancels(long double sum, long double absSum) { return termsShow(absSum) && absSum > 1024.0L * std::abs(sum); }

PreciseFrontier::PreciseFrontier(const MeanVarEntries& typed) : typed_(typed), n_(assetCount(typed.assets)) {
  for (Int64 i = 1; i <= n_; ++i) means_[static_cast<std::size_t>(i - 1)] = ExactDecimal::typed(typed.means(i));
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
  data_.push_back(std::move(d));
  return *data_.back();
}

namespace {

// Whether correction d of solution x (s weights, then the multipliers of
// the budget and, with heights up to 2^heightBits, of the mean) is beyond
// rounding at `limbs`: a weight's moves its asset's part of the deviation,
// weight times deviation (2^deviationBits[i]), by more than 2^-(64 limbs -
// spare) of the largest such part, or a multiplier's moves its rows by
// more than that of their size.
bool correctionLarge(const std::vector<BigFloat>& x, const std::vector<BigFloat>& d, int s,
                     const std::int64_t* deviationBits, std::int64_t heightBits, int limbs) {
  const std::int64_t precision = 64 * static_cast<std::int64_t>(limbs) - kSpareBits;
  std::int64_t part = BigFloat::kZeroMagnitude, deviation = BigFloat::kZeroMagnitude;
  for (int i = 0; i < s; ++i) {
    if (!x[static_cast<std::size_t>(i)].isZero()) part = std::max(part, x[static_cast<std::size_t>(i)].magnitude() + deviationBits[i]);
    deviation = std::max(deviation, deviationBits[i]);
  }
  if (part == BigFloat::kZeroMagnitude) return true;
  for (int i = 0; i < s; ++i) {
    const BigFloat& c = d[static_cast<std::size_t>(i)];
    if (!c.isZero() && c.magnitude() + deviationBits[i] > part - precision) return true;
  }
  // The rows 2 C w - l - g h: of size up to 2 deviation x part.
  const std::int64_t rows = 1 + deviation + part;
  for (std::size_t i = static_cast<std::size_t>(s); i < d.size(); ++i) {
    const BigFloat& c = d[i];
    const std::int64_t scale = i == static_cast<std::size_t>(s) ? 0 : heightBits;
    if (!c.isZero() && c.magnitude() + scale > rows - precision) return true;
  }
  return false;
}

// Whether correction d of solution x is below half the precision's bits of
// each value it corrects: the refinement converges. At the widest
// precision this settles a system too ill-conditioned for the parts' test
// above: a weight of 1e-400 on an asset of deviation 1e+300 beside weights
// near 1 on deviations of 1e+100 comes out right to some 1e-500 of itself,
// but not to 2^-3000 of the largest part.
bool correctionTinyOfOwn(const std::vector<BigFloat>& x, const std::vector<BigFloat>& d, int limbs) {
  for (std::size_t r = 0; r < d.size(); ++r) {
    if (d[r].isZero()) continue;
    if (x[r].isZero() || d[r].magnitude() > x[r].magnitude() - 32 * static_cast<std::int64_t>(limbs)) return false;
  }
  return true;
}

}  // namespace

const PreciseFrontier::Solved& PreciseFrontier::solvedAt(unsigned support, int solveLimbs, int varianceLimbs,
                                                          bool metered) {
  if (const Solved* s = solvedIfAny(support, solveLimbs, varianceLimbs)) return *s;
  // Where the budget cannot hold the solve, the support is not solved and
  // nothing is kept: the budget is exhausted, and what the choice finds
  // means nothing.
  const auto unsolved = [this]() -> const Solved& {
    if (!unsolved_) {
      unsolved_ = std::make_unique<Solved>();
      unsolved_->singular = true;
    }
    return *unsolved_;
  };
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
  // Each member's mean above the lowest member's, exactly.
  bool sameMeans = true;
  for (int r = 0; r < s; ++r) {
    sameMeans = sameMeans && equal(means_[static_cast<std::size_t>(member[r])], means_[static_cast<std::size_t>(lowest)]);
  }
  out->sameMeans = sameMeans;
  // Rows 2 C w - l 1 - g h = 0, 1'w = 1 and h'w = the target's height
  // (without the last row and g where the support has one mean): the
  // budget's and the height's right-hand sides. Solved, then refined from
  // the residual worked out wider (at the solve's own precision a
  // backward-stable solve leaves a residual of rounding alone), once or,
  // where the first correction is beyond rounding, twice: the first mends
  // the solve's error, which conditioning of 1e+20 makes larger than
  // rounding (hedges at 1e-30 of a weight); where the second is still
  // beyond rounding, the refinement does not converge, the system is too
  // ill-conditioned for the precision, which doubles.
  const int m = s + (sameMeans ? 1 : 2);
  const auto system = [&](int limbs) {
    Data& d = dataAt(limbs);
    const BigFloat zero(0.0L, limbs), one(1.0L, limbs);
    std::vector<BigFloat> a(static_cast<std::size_t>(m * m), zero);
    for (int r = 0; r < s; ++r) {
      const BigFloat height = d.of(means_[static_cast<std::size_t>(member[r])] - means_[static_cast<std::size_t>(lowest)]);
      for (int c = 0; c < s; ++c) a[static_cast<std::size_t>(r * m + c)] = d.cov[member[r]][member[c]].timesPowerOfTwo(1);
      a[static_cast<std::size_t>(r * m + s)] = -one;
      a[static_cast<std::size_t>(s * m + r)] = one;
      if (!sameMeans) {
        a[static_cast<std::size_t>(r * m + s + 1)] = -height;
        a[static_cast<std::size_t>((s + 1) * m + r)] = height;
      }
    }
    return a;
  };
  const auto unit = [m](int row, int limbs) {
    std::vector<BigFloat> b(static_cast<std::size_t>(m), BigFloat(0.0L, limbs));
    b[static_cast<std::size_t>(row)] = BigFloat(1.0L, limbs);
    return b;
  };
  // Each member's deviation and the largest height, as powers of two.
  std::int64_t deviationBits[kMaxAssets] = {}, heightBits = 0;
  {
    Data& d = dataAt(solveLimbs);
    for (int r = 0; r < s; ++r) {
      deviationBits[r] = d.cov[member[r]][member[r]].magnitude() / 2;
      const BigFloat h = d.of(means_[static_cast<std::size_t>(member[r])] - means_[static_cast<std::size_t>(lowest)]);
      if (!h.isZero()) heightBits = std::max(heightBits, h.magnitude() + 1);
    }
  }
  std::vector<BigFloat> x[2];
  out->singular = true;
  for (int limbs = solveLimbs; limbs <= BigFloat::kMaxLimbs; limbs = limbs == BigFloat::kMaxLimbs ? limbs + 1 : std::min(2 * limbs, BigFloat::kMaxLimbs)) {
    if (metered && limbs != solveLimbs && !affordWork(solveWork(m, limbs))) return unsolved();
    PreciseSystem f;
    if (!f.factor(system(limbs), m, limbs)) break;  // singular, however wide
    const int wide = std::min(BigFloat::kMaxLimbs, limbs + 2);
    const std::vector<BigFloat> exact = system(wide);
    bool settled = true;
    for (int k = 0; k < (sameMeans ? 1 : 2); ++k) {
      x[k] = f.solve(unit(s + k, limbs));
      // Where the first correction is beyond rounding, a second one is what
      // the first left wrong.
      for (int step = 0; step < 2; ++step) {
        std::vector<BigFloat> residual = unit(s + k, wide);
        for (int r = 0; r < m; ++r) {
          for (int c = 0; c < m; ++c) {
            if (!exact[static_cast<std::size_t>(r * m + c)].isZero()) residual[static_cast<std::size_t>(r)] -= exact[static_cast<std::size_t>(r * m + c)] * x[k][static_cast<std::size_t>(c)];
          }
        }
        const std::vector<BigFloat> d = f.solve(residual);
        const bool small = !correctionLarge(x[k], d, s, deviationBits, heightBits, limbs) ||
                           (limbs == BigFloat::kMaxLimbs && correctionTinyOfOwn(x[k], d, limbs));
        for (int r = 0; r < m; ++r) x[k][static_cast<std::size_t>(r)] += d[static_cast<std::size_t>(r)];
        if (small) break;
        if (step == 1) settled = false;
      }
    }
    if (settled) {
      out->singular = false;
      break;
    }
  }
  if (metered && !affordWork(0)) return unsolved();
  if (sameMeans) x[1].assign(static_cast<std::size_t>(m), BigFloat(0.0L, solveLimbs));
  const BigFloat zero(0.0L, solveLimbs);
  if (!out->singular) {
    const Data& v = dataAt(varianceLimbs);
    const BigFloat wideZero(0.0L, varianceLimbs);
    BigFloat base[kMaxAssets], slope[kMaxAssets];
    for (Int64 i = 0; i < n_; ++i) out->base[i] = out->slope[i] = zero;
    for (int k = 0; k < 2; ++k) {
      const bool held = k == 0 || !sameMeans;
      out->multiplierBase[k] = held ? x[0][static_cast<std::size_t>(s + k)] : zero;
      out->multiplierSlope[k] = held ? x[1][static_cast<std::size_t>(s + k)] : zero;
    }
    for (int r = 0; r < s; ++r) {
      out->base[member[r]] = x[0][static_cast<std::size_t>(r)];
      out->slope[member[r]] = x[1][static_cast<std::size_t>(r)];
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
  const BigFloat variance = s.a + wideH * (s.b.timesPowerOfTwo(1) + wideH * s.q);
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

bool PreciseFrontier::steeper(const Point& a, const Point& b) {
  // a.excess^2 / a.variance > b.excess^2 / b.variance, without dividing;
  // a variance of 0 (a whole hedge) is the steepest there is.
  if (a.wideVariance.sign() <= 0) return b.wideVariance.sign() > 0;
  if (b.wideVariance.sign() <= 0) return false;
  return (a.excess * a.excess * b.wideVariance - b.excess * b.excess * a.wideVariance).sign() > 0;
}
