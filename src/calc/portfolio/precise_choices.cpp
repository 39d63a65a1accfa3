// The choices between supports that long double leaves to rounding, made
// on the typed decimals at the precision they need, within a budget.

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "calc/common/parallel_for.h"
#include "calc/portfolio/precise_frontier.h"
#include "calc/portfolio/precise_frontier_parts.h"

using namespace precise_parts;

namespace {

// The most a choice takes: the variance resolved to 2^-150 (of absSum where
// that is below 1).
int widestChoiceLimbs(long double absSum) {
  const int scale = std::isfinite(absSum) && absSum > 0 ? std::max(0, std::ilogb(absSum)) : 0;
  return limbsFor(static_cast<std::int64_t>(scale) + kAbsoluteBits + kChoiceBits + kSpareBits);
}

}  // namespace

int PreciseFrontier::choiceLimbs(long double absSum, unsigned assets) const {
  const int most = widestChoiceLimbs(absSum);
  if (!std::isfinite(absSum) || !(absSum > 0)) return most;
  int smallest = std::numeric_limits<int>::max();
  for (Int64 i = 0; i < n_; ++i) {
    if (!((assets >> i) & 1u)) continue;
    const int bits = varianceBits_[static_cast<std::size_t>(i)];
    if (bits == kNoRisk) return most;  // no risk: every bit of the terms may tell
    smallest = std::min(smallest, bits);
  }
  if (smallest == std::numeric_limits<int>::max()) return most;
  const std::int64_t bits = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ilogb(absSum)) - smallest);
  return std::min(most, limbsFor(bits + kChoiceBits + 2 * kSpareBits + 8));
}

void PreciseFrontier::aimAt(const ExactDecimal& target) {
  target_ = target;
  offsetsKnown_ = false;
  variances_.clear();
  heights_.clear();
}

const BigFloat& PreciseFrontier::heightAt(Int64 lowest, int limbs) {
  for (const Height& h : heights_) {
    if (h.lowest == lowest && h.limbs == limbs) return h.value;
  }
  heights_.push_back({lowest, limbs, dataAt(limbs).of(target_ - means_[static_cast<std::size_t>(lowest)])});
  return heights_.back().value;
}

class PreciseFrontier::Metered {
 public:
  explicit Metered(PreciseFrontier& p) : p_(p) {
    if (p_.choiceDepth_++ == 0) p_.choiceStart_ = BigFloat::work();
  }
  ~Metered() {
    if (--p_.choiceDepth_ > 0) return;
    p_.spent_ += BigFloat::work() - p_.choiceStart_;
    if (p_.spent_ > kChoiceBudget) p_.exhausted_ = true;
  }
  Metered(const Metered&) = delete;
  Metered& operator=(const Metered&) = delete;

 private:
  PreciseFrontier& p_;
};

std::uint64_t PreciseFrontier::spent() const {
  return spent_ + (choiceDepth_ > 0 ? BigFloat::work() - choiceStart_ : 0);
}

bool PreciseFrontier::affordWork(std::uint64_t work) {
  if (!exhausted_ && spent() + work > kChoiceBudget) exhausted_ = true;
  return !exhausted_;
}

std::uint64_t PreciseFrontier::solveWork(std::int64_t m, int limbs) const {
  // Some 2 m^3 calls of l^2 words each, with the refinement.
  const auto words = static_cast<std::uint64_t>(limbs) * static_cast<std::uint64_t>(limbs);
  const auto cubed = static_cast<std::uint64_t>(m * m * m);
  std::uint64_t work = cubed * (4 * words + 80);
  // The typed decimals at the solve's precision and at the residual's,
  // two limbs wider: some 3 products a covariance, and its powers of ten.
  for (const int l : {limbs, std::min(BigFloat::kMaxLimbs, limbs + 2)}) {
    const auto calls = static_cast<std::uint64_t>(3 * n_ * n_ + 200);
    if (dataIfAny(l) == nullptr) work += calls * (static_cast<std::uint64_t>(l) * static_cast<std::uint64_t>(l) + 40);
  }
  return work;
}

bool PreciseFrontier::afford(unsigned support, int limbs) {
  if (exhausted_) return false;
  const bool solved = solvedIfAny(support, limbs, limbs) != nullptr;
  const std::int64_t m = std::popcount(support) + 2;
  const auto words = static_cast<std::uint64_t>(limbs) * static_cast<std::uint64_t>(limbs);
  return affordWork((solved ? 0 : solveWork(m, limbs)) + 4 * static_cast<std::uint64_t>(m) * words);
}

std::optional<BigFloat> PreciseFrontier::varianceAt(unsigned support, int limbs) {
  for (const Variance& v : variances_) {
    if (v.support == support && v.limbs == limbs) return v.value;
  }
  std::optional<BigFloat> value = longOnlyVariance(support, limbs);
  variances_.push_back({support, limbs, value});
  return value;
}

std::int64_t PreciseFrontier::weightsAt(unsigned support, const Solved& s, const BigFloat& h, const Data& d,
                                        BigFloat* w) const {
  std::int64_t part = BigFloat::kZeroMagnitude;
  for (Int64 i = 0; i < n_; ++i) {
    if (!((support >> i) & 1u)) continue;
    w[i] = s.base[i] + h * s.slope[i];
    if (!w[i].isZero()) part = std::max(part, w[i].magnitude() + d.cov[i][i].magnitude() / 2);
  }
  return part;
}

std::optional<BigFloat> PreciseFrontier::longOnlyVariance(unsigned support, int limbs) {
  const Solved& s = solvedAt(support, limbs, limbs, true);
  if (s.singular) return std::nullopt;
  Data& d = dataAt(limbs);
  const BigFloat h = heightAt(s.lowest, limbs);
  // A weight below zero is rounding only within the solve's error: each
  // weight's part of the deviation, weight times deviation, is right to the
  // precision of the largest part. Beyond it the support's portfolio is not
  // long-only, be it by 3e-290 (a mean of -3e+300 making up for a target
  // missed by 1e+11). Nor is it where a weight below zero holds its part of
  // the mean beyond that part's rounding.
  BigFloat w[kMaxAssets];
  const std::int64_t part = weightsAt(support, s, h, d, w);
  const std::int64_t noise = part - (64 * static_cast<std::int64_t>(limbs) - 2 * kSpareBits);
  for (Int64 i = 0; i < n_; ++i) {
    if (((support >> i) & 1u) && w[i].sign() < 0 && w[i].magnitude() + d.cov[i][i].magnitude() / 2 > noise) {
      return std::nullopt;
    }
  }
  if (missesMean(support, w, limbs)) return std::nullopt;
  return s.variance(h);
}

int PreciseFrontier::compare(unsigned first, unsigned second, long double absSum) {
  const Metered metered(*this);
  const int limbs = choiceLimbs(absSum, first | second);
  if (!afford(first, limbs) || !afford(second, limbs)) return 0;
  const std::optional<BigFloat> a = varianceAt(first, limbs);
  const std::optional<BigFloat> b = varianceAt(second, limbs);
  if (!a || !b) return a ? -1 : (b ? 1 : 0);
  const BigFloat d = *a - *b;
  // Each variance is a sum of terms of up to absSum in size, each rounded
  // at the precision (the weights' own error moving it only to second order).
  const std::int64_t scale = std::isfinite(absSum) && absSum > 0 ? std::ilogb(absSum) : 0;
  if (d.isZero() || d.magnitude() <= scale + 8 - (64 * static_cast<std::int64_t>(limbs) - kSpareBits)) return 0;
  return d.sign();
}

bool PreciseFrontier::longOnly(unsigned support, long double absSum) {
  const Metered metered(*this);
  const int limbs = widestChoiceLimbs(absSum);
  if (!afford(support, limbs)) return true;
  return varianceAt(support, limbs).has_value();
}

bool PreciseFrontier::missesMean(unsigned support, const BigFloat* w, int limbs) {
  // Each mean less the target, once a target (a difference of decimals
  // 1e+300 apart is worth working out only where a wide solve asks).
  if (!offsetsKnown_) {
    for (Int64 i = 0; i < n_; ++i) {
      offsets_[static_cast<std::size_t>(i)] = (means_[static_cast<std::size_t>(i)] - target_).value();
    }
    offsetsKnown_ = true;
  }
  // Each weight's part of the mean's miss, weight times offset, as a power
  // of two; the same precision as the deviation's parts.
  std::int64_t parts[kMaxAssets] = {};
  bool part[kMaxAssets] = {};
  std::int64_t largest = BigFloat::kZeroMagnitude;
  for (Int64 i = 0; i < n_; ++i) {
    if (!((support >> i) & 1u) || w[i].isZero()) continue;
    const long double offset = offsets_[static_cast<std::size_t>(i)];
    if (!(offset != 0) || !std::isfinite(offset)) continue;
    parts[i] = w[i].magnitude() + std::ilogb(offset);
    part[i] = true;
    largest = std::max(largest, parts[i]);
  }
  const std::int64_t noise = largest - (64 * static_cast<std::int64_t>(limbs) - 2 * kSpareBits);
  long double miss = 0, terms = 0;
  for (Int64 i = 0; i < n_; ++i) {
    if (!part[i]) continue;
    if (w[i].sign() < 0 && parts[i] > noise) return true;
    const long double term = w[i].value() * offsets_[static_cast<std::size_t>(i)];
    miss += term;
    terms += std::abs(term);
  }
  // Weights that miss the mean by far more than its rounding are no
  // solution of the support: the mean's row, of offsets of 1e+300 beside
  // weights of 1e-99, outran the solve's precision, and the weights' signs
  // mean nothing (1.9e-77 on a mean 1e+300 below the target, where the
  // exact weight is -3e-99).
  return !(std::abs(miss) <= 0x1p-32L * terms);
}

std::optional<PreciseWeights> PreciseFrontier::lesser(unsigned first, unsigned second, long double absSum) {
  const Metered metered(*this);
  if (compare(first, second, absSum) >= 0) return std::nullopt;
  const int limbs = choiceLimbs(absSum, first | second);
  const Solved& s = solvedAt(first, limbs, limbs, true);
  BigFloat wide[kMaxAssets];
  weightsAt(first, s, heightAt(s.lowest, limbs), dataAt(limbs), wide);
  return rounded(first, wide);
}

PreciseWeights PreciseFrontier::rounded(unsigned support, const BigFloat* wide) const {
  PreciseWeights w;
  w.fill(0.0L);
  for (Int64 i = 0; i < n_; ++i) {
    if ((support >> i) & 1u) w(i + 1) = std::max(wide[i].value(), 0.0L);
  }
  return w;
}

bool PreciseFrontier::meetsConditions(unsigned support, const unsigned* rest, std::size_t count, long double absSum) {
  // Where every choice left has its solves at hand (kept, their work
  // counted), they cost a few products each, no more than telling.
  const bool solving = std::any_of(rest, rest + count, [&](unsigned other) {
    const int limbs = choiceLimbs(absSum, other | support);
    return solvedIfAny(other, limbs, limbs) == nullptr;
  });
  if (!solving) return false;
  BigFloat w[kMaxAssets];
  return conditionsMet(support, absSum, w);
}

std::optional<PreciseWeights> PreciseFrontier::optimal(unsigned support, long double absSum) {
  BigFloat wide[kMaxAssets];
  if (!conditionsMet(support, absSum, wide)) return std::nullopt;
  return rounded(support, wide);
}

bool PreciseFrontier::conditionsMet(unsigned support, long double absSum, BigFloat* w) {
  const Metered metered(*this);
  // One solve, at the widest precision any asset's gradient asks for: the
  // support with every asset outside it, that of all the assets.
  const int limbs = choiceLimbs(absSum, (1u << n_) - 1u);
  if (!afford(support, limbs)) return false;
  const Solved& s = solvedAt(support, limbs, limbs, true);
  if (s.singular || s.sameMeans) return false;
  // Of a portfolio that holds an asset short, be it within rounding (a
  // weight of -7e-274 on a mean of 1e+99 that meets the target), they
  // tell nothing.
  weightsAt(support, s, heightAt(s.lowest, limbs), dataAt(limbs), w);
  for (Int64 i = 0; i < n_; ++i) {
    if (((support >> i) & 1u) && w[i].sign() < 0) return false;
  }
  for (Int64 j = 0; j < n_; ++j) {
    if ((support >> j) & 1u) continue;
    Lowering l = loweringAt(support, j, limbs);
    // A gradient within rounding whose terms lie far above the variance's
    // is told wider, as `lowers` tells it: beside a portfolio of variance
    // 6e+17, terms of 1e+108 hid that 3e-18 of the wealth on an asset of
    // deviation 3.7e+26 lowers it by a hundredth (assets 2, 3 and 6 were
    // taken for the least at every point of the frontier).
    if (!l.told) {
      if (const int wider = widerLimbs(l, absSum, limbs)) {
        if (const std::optional<Lowering> second = solvedLowering(support, j, wider)) l = *second;
      }
    }
    if (l.lowers && !l.hidden) return false;
  }
  return !exhausted_;
}

bool PreciseFrontier::lowers(unsigned support, Int64 j, long double absSum) {
  const Metered metered(*this);
  if (j < 0 || j >= n_ || ((support >> j) & 1u)) return false;
  const int limbs = choiceLimbs(absSum, support | (1u << j));
  const std::optional<Lowering> first = solvedLowering(support, j, limbs);
  if (!first) return false;
  if (first->told) return first->lowers;
  const int wider = widerLimbs(*first, absSum, limbs);
  if (wider == 0) return false;
  const std::optional<Lowering> second = solvedLowering(support, j, wider);
  return second && second->lowers;
}

int PreciseFrontier::widerLimbs(const Lowering& l, long double absSum, int limbs) {
  if (!std::isfinite(absSum) || !(absSum > 0)) return 0;
  // The gradient's terms can lie far above the variance's: beside assets
  // of variances 4e-239 and 1e-300, one of 4.4e-11 held at 1e-201 leaves
  // the multipliers some 1e-124 and asset 4's reduced gradient -8e-239,
  // below what `limbs` tells of them. Where they lie more than a limb
  // above, told again at the precision that resolves the gradient to the
  // variance's own rounding at `limbs`. (Nearer, a gradient within
  // rounding is a tie that no precision tells: asked at each point of a
  // frontier, a limb more each time, it spent half the budget and 0.4 ms.)
  const std::int64_t terms = std::ilogb(absSum);
  if (l.size <= terms + 64) return 0;
  const std::int64_t resolved = terms - (64 * static_cast<std::int64_t>(limbs) - 2 * kSpareBits - 8);
  const int wider = limbsFor(l.size + 8 + 2 * kSpareBits - resolved);
  return wider > limbs ? wider : 0;
}

std::optional<PreciseFrontier::Lowering> PreciseFrontier::solvedLowering(unsigned support, Int64 j, int limbs) {
  if (!afford(support, limbs)) return std::nullopt;
  const Solved& s = solvedAt(support, limbs, limbs, true);
  if (s.singular || s.sameMeans) return std::nullopt;
  return loweringAt(support, j, limbs);
}

PreciseFrontier::Lowering PreciseFrontier::loweringAt(unsigned support, Int64 j, int limbs) {
  const Solved& s = solvedAt(support, limbs, limbs, true);
  Data& d = dataAt(limbs);
  const ExactDecimal& lowest = means_[static_cast<std::size_t>(s.lowest)];
  const BigFloat h = heightAt(s.lowest, limbs);
  // The gradient 2 (C w)_j less the multipliers l1 + l2 h_j, with the
  // size of what the solve's rounding can move it by: each weight's part
  // of the deviation, weight times deviation, is right to the precision
  // of the largest part, and the multipliers to that of their rows.
  BigFloat w[kMaxAssets];
  const std::int64_t part = weightsAt(support, s, h, d, w);
  BigFloat gradient(0.0L, limbs);
  std::int64_t deviation = d.cov[j][j].magnitude() / 2;
  for (Int64 i = 0; i < n_; ++i) {
    if (!((support >> i) & 1u)) continue;
    gradient += d.cov[j][i] * w[i];
    deviation = std::max(deviation, d.cov[i][i].magnitude() / 2);
  }
  const BigFloat l1 = s.multiplierBase[0] + h * s.multiplierSlope[0];
  const BigFloat l2 = (s.multiplierBase[1] + h * s.multiplierSlope[1]) * d.of(means_[static_cast<std::size_t>(j)] - lowest);
  const BigFloat reduced = gradient.timesPowerOfTwo(1) - l1 - l2;
  std::int64_t size = part == BigFloat::kZeroMagnitude ? BigFloat::kZeroMagnitude : part + deviation + 2;
  if (!l1.isZero()) size = std::max(size, l1.magnitude());
  if (!l2.isZero()) size = std::max(size, l2.magnitude());
  const bool told =
      !reduced.isZero() && reduced.magnitude() > size + 8 - (64 * static_cast<std::int64_t>(limbs) - 2 * kSpareBits);
  const bool lowers = told && reduced.sign() < 0;
  return {lowers, told, size, lowers && gainHidden(s, d, h, j, reduced)};
}

bool PreciseFrontier::gainHidden(const Solved& s, const Data& d, const BigFloat& h, Int64 j,
                                 const BigFloat& reduced) const {
  const BigFloat& own = d.cov[j][j];
  if (own.sign() <= 0) return false;
  for (Int64 i = 0; i < n_; ++i) {
    if (i != j && !d.cov[j][i].isZero()) return false;
  }
  const BigFloat variance = s.variance(h);
  if (variance.sign() <= 0) return false;
  // |reduced| < 2^(r+1) and C_jj >= 2^c: the weight below 2^(r-c), the gain
  // below 2^(2r-c); each asset's share of the shown gain an eighth of it.
  const std::int64_t r = reduced.magnitude(), c = own.magnitude();
  return r - c <= kHiddenWeightBits && 2 * r - c <= variance.magnitude() + kHiddenGainBits;
}

std::vector<PreciseFrontier::Ahead>::iterator PreciseFrontier::aheadAt(unsigned support, int limbs) {
  return std::find_if(ahead_.begin(), ahead_.end(), [&](const Ahead& a) {
    return a.solved->support == support && a.solved->solveLimbs == limbs && a.solved->varianceLimbs == limbs;
  });
}

bool PreciseFrontier::listed(const std::vector<AheadTask>& list, unsigned support, int limbs) {
  return std::any_of(list.begin(), list.end(),
                     [&](const AheadTask& t) { return t.support == support && t.limbs == limbs; });
}

const PreciseFrontier::Solved* PreciseFrontier::takeAhead(unsigned support, int limbs) {
  const auto it = aheadAt(support, limbs);
  if (it == ahead_.end()) return nullptr;
  // As the solve's own checks would have weighed it, here and now.
  if (!affordWork(it->peak)) return &unsolved();
  spent_ += it->work;
  solved_.push_back(std::move(it->solved));
  ahead_.erase(it);
  return solved_.back().get();
}

void PreciseFrontier::prepare(const unsigned* supports, std::size_t count, unsigned against, long double absSum) {
  if (exhausted_ || count < 2) return;
  const Metered metered(*this);
  // The solves the choices will ask for, in their order, as long as the
  // budget holds each as afford weighs it (the first it cannot hold leaves
  // it exhausted, and no choice after it solves anything) and their weights
  // together stay within kAheadWork. The decimals at the first one's
  // precision are worked out here, as its choice would; a solve at a
  // precision whose decimals are not at hand, or that gave up ahead before
  // (the budget could not hold it, or it needed decimals not at hand), is
  // left to its choice.
  std::vector<AheadTask> tasks;
  std::uint64_t planned = 0;
  bool first = true;
  const auto want = [&](unsigned support) {
    const int limbs = choiceLimbs(absSum, support | against);
    const int wide = std::min(BigFloat::kMaxLimbs, limbs + 2);
    if (solvedIfAny(support, limbs, limbs) != nullptr || aheadAt(support, limbs) != ahead_.end() ||
        listed(tasks, support, limbs) || listed(gaveUp_, support, limbs)) {
      return true;
    }
    const std::uint64_t work = solveWork(std::popcount(support) + 2, limbs);
    if (spent() + work > kChoiceBudget || planned + work > kAheadWork) return false;
    if (first) {
      dataAt(limbs, wide);
      first = false;
    }
    if (dataIfAny(limbs) == nullptr || dataIfAny(wide) == nullptr) return true;
    planned += work;
    tasks.push_back({support, limbs});
    return true;
  };
  if (!want(against)) return;
  for (std::size_t i = 0; i < count; ++i) {
    if (!want(supports[i])) break;
  }
  // The decimals worked out here may have spent what was left.
  if (tasks.size() < 2 || spent() >= kChoiceBudget) return;
  std::vector<Ahead> done(tasks.size());
  const std::uint64_t room = kChoiceBudget - spent();
  const std::uint64_t before = BigFloat::work();
  forEachInParallel(static_cast<std::int64_t>(tasks.size()), [&](std::int64_t i) {
    const AheadTask& t = tasks[static_cast<std::size_t>(i)];
    SolveAccess access;
    access.aside = true;
    access.start = BigFloat::work();
    access.room = room;
    std::unique_ptr<Solved> solved = solveSupport(t.support, t.limbs, t.limbs, true, access);
    if (solved == nullptr) return;
    Ahead& a = done[static_cast<std::size_t>(i)];
    a.work = BigFloat::work() - access.start;
    a.peak = access.peak;
    a.solved = std::move(solved);
  });
  // The solves' work is counted when a choice takes each, not here (this
  // thread ran some of them).
  choiceStart_ += BigFloat::work() - before;
  for (std::size_t i = 0; i < done.size(); ++i) {
    if (done[i].solved) {
      ahead_.push_back(std::move(done[i]));
    } else {
      gaveUp_.push_back(tasks[i]);
    }
  }
}
