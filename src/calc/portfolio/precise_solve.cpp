// A support's system solved wide from the typed decimals, once a support
// and precision: by a choice or a frontier point as they ask, or ahead,
// side by side, for a run of choices about to ask.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "calc/portfolio/precise_frontier.h"
#include "calc/portfolio/precise_frontier_parts.h"
#include "calc/portfolio/precise_system.h"

using namespace precise_parts;

namespace {

// Whether two decimals are the same number (where PreciseFrontier's own
// compare, a choice between supports, would hide the decimals' one).
bool equal(const ExactDecimal& a, const ExactDecimal& b) { return compare(a, b) == 0; }

// The bits beyond the span of a support's variances at which a pivot that
// cancelled within rounding is a zero's: the factoring's margin, and a limb.
constexpr std::int64_t kSpanSpareBits = 96 + 64;

// x at `limbs` limbs (at least its own), exactly.
BigFloat widened(const BigFloat& x, int limbs) { return x.atLimbs(std::max(x.limbs(), limbs)); }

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
  if (metered && solveLimbs == varianceLimbs) {
    if (const Solved* s = takeAhead(support, solveLimbs)) return *s;
  }
  SolveAccess access;
  std::unique_ptr<Solved> out = solveSupport(support, solveLimbs, varianceLimbs, metered, access);
  if (out == nullptr) return unsolved();
  solved_.push_back(std::move(out));
  return *solved_.back();
}

// Where the budget cannot hold the solve, the support is not solved and
// nothing is kept: the budget is exhausted, and what the choice finds
// means nothing.
const PreciseFrontier::Solved& PreciseFrontier::unsolved() {
  if (!unsolved_) {
    unsolved_ = std::make_unique<Solved>();
    unsolved_->singular = true;
  }
  return *unsolved_;
}

// Takes the work done while it lives out of the choice under way's count.
class PreciseFrontier::PivotWidening {
 public:
  PivotWidening(PreciseFrontier& p, bool uncounted) : p_(p), uncounted_(uncounted && p.choiceDepth_ > 0) {
    if (uncounted_) start_ = BigFloat::work();
  }
  ~PivotWidening() {
    if (uncounted_) p_.choiceStart_ += BigFloat::work() - start_;
  }
  PivotWidening(const PivotWidening&) = delete;
  PivotWidening& operator=(const PivotWidening&) = delete;

 private:
  PreciseFrontier& p_;
  bool uncounted_;
  std::uint64_t start_ = 0;
};

std::unique_ptr<PreciseFrontier::Solved> PreciseFrontier::solveSupport(unsigned support, int solveLimbs,
                                                                      int varianceLimbs, bool metered,
                                                                      SolveAccess& access) {
  // Nothing here writes what the frontier keeps where the solve is aside.
  const auto dataFor = [&](int limbs) -> Data* {
    if (!access.aside) return &dataAt(limbs);
    return dataIfAny(limbs);
  };
  const auto decimal = [&](Data& d, const ExactDecimal& x) { return access.aside ? d.ofReading(x) : d.of(x); };
  const auto afford = [&](std::uint64_t work) {
    if (!metered) return true;
    if (!access.aside) return affordWork(work);
    access.peak = std::max(access.peak, BigFloat::work() - access.start + work);
    return access.peak <= access.room;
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
  FixedAssets outside;
  for (Int64 i = 0; i < n_; ++i) outside(i + 1) = (support >> i) & 1u ? 0 : 1;
  if (groups_.singular(outside, sameMeans ? 1 : 2)) {
    out->singular = true;
    return out;
  }
  // Rows 2 C w - l 1 - g h = 0, 1'w = 1 and h'w = the target's height
  // (without the last row and g where the support has one mean): the
  // budget's and the height's right-hand sides. Solved, then refined from
  // the residual worked out wider (at the solve's own precision a
  // backward-stable solve leaves a residual of rounding alone), once or,
  // where the first correction is beyond rounding, twice: the first mends
  // the solve's error, which conditioning of 1e+20 makes larger than
  // rounding (hedges at 1e-30 of a weight); where the second is still
  // beyond rounding, the refinement does not converge, the system is too
  // ill-conditioned for the precision, which doubles. Where a pivot lies
  // within the precision's margin (its last 96 bits, above their rounding),
  // each step gains fewer bits, and up to six are taken.
  const int m = s + (sameMeans ? 1 : 2);
  const auto system = [&](Data& d) {
    const int limbs = d.limbs;
    const BigFloat zero(0.0L, limbs), one(1.0L, limbs);
    std::vector<BigFloat> a(static_cast<std::size_t>(m * m), zero);
    for (int r = 0; r < s; ++r) {
      const BigFloat height = decimal(d, means_[static_cast<std::size_t>(member[r])] - means_[static_cast<std::size_t>(lowest)]);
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
  // Each member's deviation and the largest height, as powers of two, and
  // how far apart the members' variances lie (those above 0).
  std::int64_t deviationBits[kMaxAssets] = {}, heightBits = 0;
  std::int64_t leastVariance = 0, mostVariance = 0;
  bool anyVariance = false;
  {
    Data* d = dataFor(solveLimbs);
    if (d == nullptr) return nullptr;
    for (int r = 0; r < s; ++r) {
      const BigFloat& variance = d->cov[member[r]][member[r]];
      deviationBits[r] = variance.magnitude() / 2;
      if (!variance.isZero()) {
        leastVariance = anyVariance ? std::min(leastVariance, variance.magnitude()) : variance.magnitude();
        mostVariance = anyVariance ? std::max(mostVariance, variance.magnitude()) : variance.magnitude();
        anyVariance = true;
      }
      const BigFloat h = decimal(*d, means_[static_cast<std::size_t>(member[r])] - means_[static_cast<std::size_t>(lowest)]);
      if (!h.isZero()) heightBits = std::max(heightBits, h.magnitude() + 1);
    }
  }
  std::vector<BigFloat> x[2];
  out->singular = true;
  bool forPivot = false;  // widening for a pivot, not for a refinement that did not settle
  for (int limbs = solveLimbs; limbs <= BigFloat::kMaxLimbs; limbs = limbs == BigFloat::kMaxLimbs ? limbs + 1 : std::min(2 * limbs, BigFloat::kMaxLimbs)) {
    // The solves of a press widen for a pivot only as far as a budget of
    // their own, the choices' size, holds them (beyond, the system is taken
    // for singular, as it was at the first precision), and that work is not
    // the choices': a choice that widens runs out of its budget no sooner
    // than one that took the pivot for a zero. A solve aside leaves such a
    // widening to its choice.
    if (forPivot && access.aside) return nullptr;
    PivotWidening widening(*this, forPivot && metered);
    if (limbs != solveLimbs) {
      const std::uint64_t work = solveWork(m, limbs);
      if (forPivot) {
        if (pivotWidening_ + work > kChoiceBudget) break;
        pivotWidening_ += work;
      } else if (!afford(work)) {
        return nullptr;
      }
    }
    Data* at = dataFor(limbs);
    if (at == nullptr) return nullptr;
    PreciseSystem f;
    const PreciseSystem::Outcome factored = f.factor(system(*at), m, limbs);
    // A pivot that cancelled within the rounding of its terms is a zero's
    // where nothing else can make it so; variances far apart can, where
    // terms of their sizes meet. A pivot within rounding is taken for a
    // zero only at the precision their span asks for.
    if (factored == PreciseSystem::Outcome::kSingular &&
        64 * static_cast<std::int64_t>(limbs) >= mostVariance - leastVariance + kSpanSpareBits) {
      break;  // however wide
    }
    forPivot = factored == PreciseSystem::Outcome::kSingular || factored == PreciseSystem::Outcome::kTooSmall;
    if (forPivot) continue;
    const int steps = factored == PreciseSystem::Outcome::kTooNarrow ? 6 : 2;
    const int wide = std::min(BigFloat::kMaxLimbs, limbs + 2);
    Data* wider = dataFor(wide);
    if (wider == nullptr) return nullptr;
    const std::vector<BigFloat> exact = system(*wider);
    bool settled = true;
    for (int k = 0; k < (sameMeans ? 1 : 2); ++k) {
      x[k] = f.solve(unit(s + k, limbs));
      // Where the first correction is beyond rounding, a second one is what
      // the first left wrong.
      for (int step = 0; step < steps; ++step) {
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
        if (step == steps - 1) settled = false;
      }
    }
    if (settled) {
      out->singular = false;
      break;
    }
  }
  if (!afford(0)) return nullptr;
  if (sameMeans) x[1].assign(static_cast<std::size_t>(m), BigFloat(0.0L, solveLimbs));
  const BigFloat zero(0.0L, solveLimbs);
  if (!out->singular) {
    const Data* v = dataFor(varianceLimbs);
    if (v == nullptr) return nullptr;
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
        const BigFloat& cov = v->cov[member[r]][member[c]];
        cb += cov * base[c];
        cs += cov * slope[c];
      }
      out->a += base[r] * cb;
      out->b += slope[r] * cb;
      out->q += slope[r] * cs;
    }
  }
  return out;
}
