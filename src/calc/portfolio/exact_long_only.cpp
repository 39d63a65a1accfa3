#include "calc/portfolio/exact_long_only.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "calc/common/exact_decimal.h"
#include "calc/common/parallel_for.h"
#include "calc/portfolio/support_search.h"

using namespace support_search;

ExactFrontier::ExactFrontier(const PreciseCovariances& cov, const AssetMeans& means, Int64 n)
    : cov_(cov), n_(std::clamp<Int64>(n, 1, 8)) {
  // Each mean above each other, exactly from the decimals (rounding to
  // nearest is the same either side of 0, so one difference serves both).
  auto& above = above_;
  for (Int64 i = 2; i <= n_; ++i) {
    for (Int64 j = 1; j < i; ++j) {
      const auto r = static_cast<std::size_t>(i - 1), c = static_cast<std::size_t>(j - 1);
      above[r][c] = decimalDifference(means(i), means(j));
      above[c][r] = -above[r][c];
    }
  }
  table_ = plainTable(cov_, n_);
  repeated_ = repeatedAssets(table_, means, n_);
  const unsigned last = (1U << n_) - 1U;
  std::fill(std::begin(index_), std::end(index_), -1);
  for (unsigned mask = 1; mask <= last; ++mask) {
    if ((mask & repeated_) != 0) continue;
    index_[mask] = static_cast<int>(count_);
    Support& s = supports_[count_++];
    std::array<Int64, 8> assets{};
    const int k = members(mask, n_, assets);
    std::copy(assets.begin(), assets.end(), s.assets);
    s.mask = mask;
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
  }
  // Smaller supports first: the search stops at the first that is optimal.
  worked_.resize(count_);
  for (unsigned m = 0; m < count_; ++m) order_[m] = m;
  std::stable_sort(order_, order_ + count_,
                   [this](unsigned x, unsigned y) { return supports_[x].size < supports_[y].size; });
}

bool ExactFrontier::reaches(const Support& s, const PreciseValues& offset) {
  return offset(s.lowest) <= 0 && offset(s.highest) >= 0;
}

void ExactFrontier::solve(Support& s) const {
  if (s.solutions >= 0) return;
  const int k = s.size;
  const long double* height = s.height;
  if (k == 1 || (k == 2 && !s.constantMean)) {
    // The budget and the mean alone fix the weights: 1 for a lone asset,
    // and for two with different means their shares of the target (see
    // candidate). No system, so none that the assets' scales (1e-150
    // beside 1e+117) could make look singular.
    s.solutions = 1;
    if (k == 1) s.solution[0].base[0] = 1.0L;
    return;
  }

  // Rows: 2 C w - l1 - l2 height = 0, the budget, and (unless the means
  // are all equal) the mean as a height; the budget's and the mean's
  // right-hand sides are the two columns, so that the weights are
  // base + (target - lowest mean) * slope.
  std::array<Int64, 8> assets{};
  std::copy(s.assets, s.assets + 8, assets.begin());
  const int order = s.constantMean ? k + 1 : k + 2;
  Matrix a{};
  Columns b{};
  fillCovariances(a, table_, assets, k);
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
  s.solutions = solvePlainTwice(a, b, again, order, count);
  for (int r = 0; r < order; ++r) {
    s.solution[0].base[r] = b[r][0];
    s.solution[0].slope[r] = s.constantMean ? 0.0L : b[r][1];
    s.solution[1].base[r] = again[r][0];
    s.solution[1].slope[r] = s.constantMean ? 0.0L : again[r][1];
  }
}

// A member whose mean lies far above the others' (by 2^64 and more) and
// whose weight is within the rounding of the largest takes the weight that
// meets the target from the others' weights: beside means of -3e+109 and
// -9e+100, a weight of 3e-191 on one of 1e+300 meets a target of 0, where
// the solve leaves the rounding of the weight near 1, 2e-44, which misses
// the target by 2e+256. The others' weights are the solve's, right to
// their own rounding.
void ExactFrontier::meetTargetWithTallest(const Support& s, long double height, long double* x) {
  const int k = s.size;
  int tallest = 0;
  long double largest = 0;
  for (int r = 0; r < k; ++r) {
    if (s.height[r] > s.height[tallest]) tallest = r;
    largest = std::max(largest, std::abs(x[r]));
  }
  long double rest = 0;
  for (int r = 0; r < k; ++r) {
    if (r == tallest) continue;
    if (s.height[r] > 0x1p-64L * s.height[tallest]) return;
    rest += s.height[r] * x[r];
  }
  if (!(std::abs(x[tallest]) <= kWeightRounding * largest)) return;
  x[tallest] = (height - rest) / s.height[tallest];
}

// The lowest member, where its mean lies far below the others' and the
// target (its offset from the target 2^64 and more times any other's) and
// its weight is within the rounding of the largest, takes the weight that
// meets the target from the others' weights and offsets: beside two means
// of 1e+100, a weight of 1e-200 on one of -1e+300 meets a target of 0,
// where the solve leaves the budget's rounding, -1e-19, and the support
// of least variance would be dropped as not long-only.
void ExactFrontier::meetTargetWithLowest(const Support& s, const PreciseValues& offset, long double* x) {
  const int k = s.size;
  int lowest = -1;
  long double largest = 0;
  for (int r = 0; r < k; ++r) {
    if (s.assets[r] == s.lowest) lowest = r;
    largest = std::max(largest, std::abs(x[r]));
  }
  const long double far = offset(s.lowest);
  if (lowest < 0 || !(far < 0)) return;
  long double rest = 0;
  for (int r = 0; r < k; ++r) {
    if (r == lowest) continue;
    const long double o = offset(s.assets[r]);
    if (!(std::abs(o) <= 0x1p-64L * std::abs(far))) return;
    rest += x[r] * o;
  }
  if (!(std::abs(x[lowest]) <= kWeightRounding * largest)) return;
  x[lowest] = -rest / far;
}

// The lowest member's mean is the support's height 0: its weight enters the
// budget alone, and where the solve misses the budget the member takes the
// weight that meets it from the others'. A weight of 0.457 on an asset of
// deviation 5e-300 (its row of the system some 1e-599 beside ones of 100)
// came out as 1, the others right to their last digits, and the support of
// least variance was dropped for missing the budget by 0.54.
void ExactFrontier::meetBudgetWithLowest(const Support& s, long double* x) {
  const int k = s.size;
  int lowest = -1;
  long double budget = 0, others = 0;
  for (int r = 0; r < k; ++r) {
    budget += x[r];
    if (s.assets[r] == s.lowest) {
      lowest = r;
    } else {
      others += x[r];
    }
  }
  if (lowest < 0 || std::abs(budget - 1) <= kConstraintNoise) return;
  x[lowest] = 1 - others;
}

std::optional<ExactFrontier::Candidate> ExactFrontier::candidate(const Support& s, int which,
                                                                const PreciseValues& offset, bool* missed) const {
  if (missed != nullptr) *missed = false;
  const Solution& solution = s.solution[which];
  const long double height = -offset(s.lowest);
  const int k = s.size;
  long double x[8];
  if (k == 2 && !s.constantMean) {
    const TwoShares shares = twoMeanShares(offset(s.highest), offset(s.lowest), s.spread);
    for (int r = 0; r < k; ++r) x[r] = s.height[r] > 0 ? shares.first : shares.second;
  } else {
    for (int r = 0; r < k; ++r) x[r] = solution.base[r] + height * solution.slope[r];
    if (!s.constantMean) {
      meetTargetWithTallest(s, height, x);
      meetTargetWithLowest(s, offset, x);
      meetBudgetWithLowest(s, x);
    }
  }
  return judged(s, x, offset, missed);
}

long double ExactFrontier::memberAbove(const Support& s, int r, int q) const {
  return above_[static_cast<std::size_t>(s.assets[r] - 1)][static_cast<std::size_t>(s.assets[q] - 1)];
}

ExactFrontier::PairMixes ExactFrontier::pairMixes(const Support& s, int first, int second) const {
  EliminatedSupport e;
  e.size = s.size;
  std::copy(s.assets, s.assets + 8, e.assets.begin());
  e.first = first;
  e.second = second;
  const long double spread = memberAbove(s, first, second);
  for (int r = 0; r < s.size; ++r) {
    e.firstShare[r] = memberAbove(s, r, second) / spread;
    e.secondShare[r] = memberAbove(s, first, r) / spread;
  }
  PairMixes out;
  out.first = s.assets[first];
  out.second = s.assets[second];
  out.count = eliminatedMixes(table_, e, out.mixes);
  return out;
}

void ExactFrontier::eliminate(Support& s) {
  if (s.eliminations >= 0) return;
  s.eliminations = 0;
  if (s.size < 3 || s.constantMean) return;
  const auto variance = [this, &s](int r) {
    return table_[static_cast<std::size_t>(s.assets[r] - 1)][static_cast<std::size_t>(s.assets[r] - 1)];
  };
  const auto distance = [this, &s](int r, int q) { return std::abs(memberAbove(s, r, q)); };
  // The pair that holds the constraints: the member of least variance,
  // which mostly holds much of the wealth, and of the members whose mean
  // lies farthest from its own, again the one of least variance. The other
  // members' weights, often tiny beside theirs (1e-22 of the wealth on a
  // variance of 1e+198 hedging one of 2e+155 of the same mean, 1e-28 on
  // means of 1e+99 and 1e+301 beside the whole wealth on 7e+300), are then
  // the moves' own solution, not what is left of a pair's weight less
  // theirs; and no member's shares of the pair exceed 2.
  int first = 0;
  for (int r = 1; r < s.size; ++r) {
    if (variance(r) < variance(first)) first = r;
  }
  int second = -1;
  for (int r = 0; r < s.size; ++r) {
    if (r == first) continue;
    if (second < 0 || distance(r, first) > distance(second, first) ||
        (distance(r, first) == distance(second, first) && variance(r) < variance(second))) {
      second = r;
    }
  }
  Eliminated& out = eliminated_[static_cast<std::size_t>(index_[s.mask])];
  out.byLeastRisk = pairMixes(s, first, second);
  s.eliminations = out.byLeastRisk.count;
}

int ExactFrontier::mixCandidates(const Support& s, const PairMixes& pair, const PreciseValues& offset,
                                 std::optional<Candidate> (&out)[2], long double (&x)[8]) const {
  // The pair's mix that meets the target, from their exact offsets from it.
  const long double spread =
      above_[static_cast<std::size_t>(pair.first - 1)][static_cast<std::size_t>(pair.second - 1)];
  const TwoShares base = twoMeanShares(offset(pair.first), offset(pair.second), spread);
  for (int which = pair.count - 1; which >= 0; --which) {
    for (int r = 0; r < s.size; ++r) {
      x[r] = base.first * pair.mixes.toFirst[which][r] + base.second * pair.mixes.toSecond[which][r];
    }
    out[which] = judged(s, x, offset, nullptr);
    // A variance cancelled beyond long double's digits (a whole hedge among
    // the members) is left to the hedges' own search, as the singular
    // system was: its rounding is no variance to choose by.
    if (out[which] && !holdsItsDigits(*out[which])) out[which].reset();
    if (out[which]) out[which]->pairRounded = pairRounded(s, pair, x);
  }
  return pair.count;
}

bool ExactFrontier::pairRounded(const Support& s, const PairMixes& pair, const long double (&x)[8]) {
  long double largest = 0;
  for (int r = 0; r < s.size; ++r) largest = std::max(largest, std::abs(x[r]));
  for (int r = 0; r < s.size; ++r) {
    const bool held = s.assets[r] == pair.first || s.assets[r] == pair.second;
    if (held && !(std::abs(x[r]) > 0x1p-32L * largest)) return true;
  }
  return false;
}

int ExactFrontier::eliminatedCandidates(Support& s, const PreciseValues& offset, std::optional<Candidate> (&out)[2]) {
  if (s.eliminations <= 0) return 0;
  Eliminated& eliminated = eliminated_[static_cast<std::size_t>(index_[s.mask])];
  long double x[8] = {};
  const int count = mixCandidates(s, eliminated.byLeastRisk, offset, out, x);
  // Where one of the pair holds a weight within the rounding of the
  // largest (x holds the first mix's weights), that weight is what is
  // left of the others' and no weight at all (1e-38 of the wealth on a
  // mean of 37 beside 0.82 on one of 21): the pair is then the member of
  // the largest weight and, of those of another mean, the one of the
  // largest weight, each worked out once a support.
  if (!pairRounded(s, eliminated.byLeastRisk, x)) return count;
  int first = 0;
  for (int r = 1; r < s.size; ++r) {
    if (std::abs(x[r]) > std::abs(x[first])) first = r;
  }
  const long double rounding = 0x1p-32L * std::abs(x[first]);
  int second = -1;
  for (int r = 0; r < s.size; ++r) {
    if (memberAbove(s, r, first) != 0 && (second < 0 || std::abs(x[r]) > std::abs(x[second]))) second = r;
  }
  if (second < 0 || std::abs(x[second]) < rounding) return count;
  const PairMixes* pair = nullptr;
  for (const PairMixes& p : eliminated.others) {
    if (p.first == s.assets[first] && p.second == s.assets[second]) pair = &p;
  }
  if (pair == nullptr) {
    eliminated.others.push_back(pairMixes(s, first, second));
    pair = &eliminated.others.back();
  }
  std::optional<Candidate> found[2];
  const int again = mixCandidates(s, *pair, offset, found, x);
  // The pair's candidates where one has less variance than any before.
  const auto least = [](const std::optional<Candidate> (&c)[2]) {
    std::optional<long double> v;
    for (const std::optional<Candidate>& one : c) {
      if (one && (!v || one->variance < *v)) v = one->variance;
    }
    return v;
  };
  const std::optional<long double> before = least(out), after = least(found);
  if (!after || (before && !(*after < *before))) return count;
  out[0] = found[0];
  out[1] = found[1];
  return again;
}

std::optional<ExactFrontier::Candidate> ExactFrontier::judged(const Support& s, const long double* x,
                                                             const PreciseValues& offset, bool* missed) const {
  const int k = s.size;
  const long double height = -offset(s.lowest);
  if (!longOnly(x, k)) return std::nullopt;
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
    if (missed != nullptr) *missed = true;
    return std::nullopt;
  }
  // And from each member's exact offset from the target, against the size
  // of its terms: where the support's lowest mean lies far below the target
  // (-1e+294 beside a target of 1e+99), every height is near 1e+294 and
  // hides a weight of 1e-19 left on that mean, which moves the portfolio's
  // mean by 1e+275. Whether such a weight is the rounding of a tiny exact
  // one or of a negative one is the referee's to tell.
  long double miss = 0, terms = 0;
  for (int r = 0; r < k; ++r) {
    const long double term = x[r] * offset(s.assets[r]);
    miss += term;
    terms += std::abs(term);
  }
  long double v = 0, size = 0;
  for (int r = 0; r < k; ++r) {
    const auto& row = table_[static_cast<std::size_t>(s.assets[r] - 1)];
    for (int c = 0; c < k; ++c) {
      const long double term = row[static_cast<std::size_t>(s.assets[c] - 1)] * x[r] * x[c];
      v += term;
      size += std::abs(term);
    }
  }
  if (!std::isfinite(v)) return std::nullopt;
  Candidate out;
  out.weights = scatter(x, s.assets, k);
  out.variance = v;
  out.size = size;
  out.doubtfulMean = std::abs(miss) > kConstraintNoise * terms;
  out.zero = v <= kNoVariance * size;
  return out;
}

bool ExactFrontier::meetsConstraints(const PreciseWeights& w, const PreciseValues& offset) const {
  const ConstraintMisses missed = missesOf(w, offset, n_);
  return missed.budget <= kConstraintNoise && missed.target <= kConstraintNoise;
}

bool ExactFrontier::optimal(const Support& s, int which, const PreciseValues& offset, const Candidate& c,
                           bool eliminated) {
  const int k = s.size;
  if (s.constantMean || k == 1) return false;  // the mean's multiplier is free
  // A portfolio found with the constraints eliminated has no multipliers
  // of its own: its members' gradients stand in for them, as for two
  // members, where the pair that held the constraints holds weights beyond
  // the rounding of the largest (a weight of rounding there leaves the
  // gradients rounding too), and a reduced gradient at or above 0 counts
  // only beyond 2^-20 of its terms; else the search goes on over every
  // support.
  if (eliminated && c.pairRounded) return false;
  const bool fromGradients = k == 2 || eliminated;
  // The multipliers l1 (the budget's) and l2 (the mean's, as a height above
  // the lowest member's mean): from the system where one was solved, from
  // the two members' rows g - l1 - l2 height = 0 for two means (where the
  // reduced gradients take the members' own gradients instead, below).
  long double l1 = 0, l2 = 0;
  Int64 higher = 0;
  Gradient atLower, atHigher;
  if (fromGradients) {
    higher = s.highest;
    atLower = gradientOf(table_, c.weights, s.lowest - 1, n_);
    atHigher = gradientOf(table_, c.weights, higher - 1, n_);
    l1 = atLower.value;
    l2 = (atHigher.value - l1) / s.spread;
  } else {
    const long double height = -offset(s.lowest);
    const Solution& solution = s.solution[which];
    l1 = solution.base[k] + height * solution.slope[k];
    l2 = solution.base[k + 1] + height * solution.slope[k + 1];
  }
  if (!std::isfinite(l1) || !std::isfinite(l2)) return false;
  unsigned doubtful = 0;
  long double gain = 0;
  for (Int64 j = 0; j < n_; ++j) {
    // An asset that repeats an earlier one has its reduced gradient; where
    // that one is a member, it is 0 by the member's row, and adding the
    // repeat changes nothing.
    if (((s.mask | repeated_) >> j) & 1U) continue;
    const long double h = above_[static_cast<std::size_t>(j)][static_cast<std::size_t>(s.lowest - 1)];
    // Beside a member of the same mean the multipliers' terms are that
    // member's own gradient, and the reduced gradient is the difference of
    // the two, taken term by term: formed from the multipliers it would set
    // 2e+414 against 2e+414 (an asset of variance 1e+600 held at 1e-186)
    // and lose a difference of 2e+270 that decides the choice.
    std::optional<Int64> twin;
    for (int r = 0; r < k && !twin; ++r) {
      const Int64 i = s.assets[r] - 1;
      if (above_[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] == 0) twin = i;
    }
    const Gradient g = twin ? gradientDifference(table_, c.weights, j, *twin, n_) : gradientOf(table_, c.weights, j, n_);
    long double reduced = g.value, scale = g.size;
    if (fromGradients && !twin) {
      // The multipliers' terms interpolate the two members' gradients at
      // the asset's mean, each member's share of the mix of the two that
      // has it taken from the typed means' differences: formed as l1 + l2 h
      // they set 1.5e+402 against 1.5e+402 where the asset's mean lies
      // 7e+100 from the higher member's, 1e+300 from the lower's, and lose
      // a difference of 1e+203 that makes it lower the variance.
      const TwoShares shares =
          twoMeanShares(above_[static_cast<std::size_t>(higher - 1)][static_cast<std::size_t>(j)], -h, s.spread);
      reduced = g.value - atLower.value * shares.second - atHigher.value * shares.first;
      scale = g.size + std::abs(shares.second) * atLower.size + std::abs(shares.first) * atHigher.size;
    } else if (!twin) {
      reduced = g.value - l1 - l2 * h;
      scale = g.size + std::abs(l1) + std::abs(l2 * h);
    }
    if (!notNegative(reduced, scale)) {
      const std::optional<long double> most = isolatedGain(j, reduced);
      if (!most) return false;
      gain += *most;
      continue;
    }
    if (eliminated && !(reduced > kEliminatedMargin * scale)) return false;
    if (notNegative(-reduced, scale)) doubtful |= 1U << j;
  }
  // Measured against a variance long double holds to its last digits: one
  // that has cancelled (hedges) may be rounding, and the gain with it.
  if (gain > 0 && !(holdsItsDigits(c) && gain <= kShownGain * c.variance)) return false;
  for (Int64 j = 0; j < n_ && referee_ != nullptr; ++j) {
    if (((doubtful >> j) & 1U) && beyondDigits(s.mask | (1U << j), c.size) && referee_->lowers(s.mask, j, c.size)) {
      overturned_ = true;
      return false;
    }
  }
  return true;
}

std::optional<long double> ExactFrontier::isolatedGain(Int64 j, long double reduced) const {
  const auto& row = table_[static_cast<std::size_t>(j)];
  for (Int64 i = 0; i < n_; ++i) {
    if (i != j && row[static_cast<std::size_t>(i)] != 0) return std::nullopt;
  }
  const long double variance = row[static_cast<std::size_t>(j)];
  if (!(variance > 0) || !std::isfinite(variance)) return std::nullopt;
  // The weight that gains most, at most -reduced / (2 C_jj).
  if (!(-reduced <= 2 * kShownWeight * variance)) return std::nullopt;
  const long double most = reduced / (2 * variance) * reduced / 2;
  if (!std::isfinite(most)) return std::nullopt;
  return most;
}

bool ExactFrontier::feasible(const Support& s, const Candidate& c) const {
  return !c.doubtfulMean || (referee_ != nullptr && referee_->longOnly(s.mask, c.size));
}

bool ExactFrontier::better(const Candidate& c, unsigned m, const Candidate& best, unsigned bestSupport) const {
  const long double size = std::max(c.size, best.size);
  if (referee_ != nullptr && m != bestSupport && std::abs(c.variance - best.variance) <= kVarianceTie * size &&
      !alike(c, best) && beyondDigits(supports_[m].mask | supports_[bestSupport].mask, size)) {
    return referee_->compare(supports_[m].mask, supports_[bestSupport].mask, size) < 0;
  }
  return c.variance < best.variance;
}

bool ExactFrontier::beyondDigits(unsigned assets, long double size) const {
  if (!std::isfinite(size) || !(size > 0)) return false;
  for (Int64 i = 0; i < n_; ++i) {
    if (!((assets >> i) & 1U)) continue;
    const long double variance = table_[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)];
    if (!(variance > 0) || std::ilogb(size) - std::ilogb(variance) > kDigitsToSpare) return true;
  }
  return false;
}

bool ExactFrontier::holdsItsDigits(const Candidate& c) { return c.variance > kCancelled * c.size; }

bool ExactFrontier::alike(const Candidate& a, const Candidate& b) const {
  if (!holdsItsDigits(a) || !holdsItsDigits(b)) return false;
  for (Int64 i = 1; i <= n_; ++i) {
    if (std::abs(a.weights(i) - b.weights(i)) > kSameWeight) return false;
  }
  return true;
}

void ExactFrontier::solveAhead(unsigned from, const PreciseValues& offset) {
  std::array<Support*, kSolvedAhead> ahead{};
  std::size_t count = 0;
  for (unsigned at = from; at < count_ && count < ahead.size(); ++at) {
    Support& s = supports_[order_[at]];
    if (s.solutions < 0 && reaches(s, offset)) ahead[count++] = &s;
  }
  forEachInParallel(static_cast<std::int64_t>(count),
                    [this, &ahead](std::int64_t i) { solve(*ahead[static_cast<std::size_t>(i)]); });
}

void ExactFrontier::work(unsigned at, const PreciseValues& offset) {
  Worked& w = worked_[at];
  Support& s = supports_[order_[at]];
  w.candidate[0].reset();
  w.candidate[1].reset();
  w.missed = false;
  w.eliminated = false;
  w.count = 0;
  w.reaches = reaches(s, offset);
  if (!w.reaches) return;
  solve(s);
  w.count = candidates(s, offset, w.candidate, &w.missed, &w.eliminated);
}

int ExactFrontier::candidates(Support& s, const PreciseValues& offset, std::optional<Candidate> (&out)[2],
                              bool* missed, bool* eliminated) {
  out[0].reset();
  out[1].reset();
  *eliminated = false;
  *missed = s.solutions > 0;
  bool usable = false;
  for (int which = 0; which < s.solutions; ++which) {
    bool lost = false;
    out[which] = candidate(s, which, offset, &lost);
    *missed = *missed && lost;
    usable = usable || (out[which] && !out[which]->doubtfulMean);
  }
  // Long double's search alone, without the referee that would solve the
  // support wider: where long double finds its system singular, or none of
  // its solutions meets the constraints beyond doubt (1e-19 of the wealth,
  // the rounding of the whole, left on a mean 3e+300 from the target where
  // the exact weight is 1e-28), its portfolio with the constraints
  // eliminated.
  if (referee_ != nullptr || usable) return s.solutions;
  eliminate(s);
  std::optional<Candidate> found[2];
  const int count = eliminatedCandidates(s, offset, found);
  if (count == 0) return s.solutions;
  *eliminated = true;
  out[0] = found[0];
  out[1] = found[1];
  return count;
}

std::optional<ExactFrontier::Candidate> ExactFrontier::verified(unsigned m, const PreciseValues& offset) {
  Support& s = supports_[m];
  if (!reaches(s, offset)) return std::nullopt;
  solve(s);
  std::optional<Candidate> found[2];
  bool missed = false, eliminated = false;
  const int count = candidates(s, offset, found, &missed, &eliminated);
  std::optional<Candidate> best;
  int bestWhich = 0;
  for (int which = 0; which < count; ++which) {
    const std::optional<Candidate>& c = found[which];
    if (c && (!best || c->variance < best->variance) && feasible(s, *c)) {
      best = c;
      bestWhich = which;
    }
  }
  if (!best) return std::nullopt;
  if (best->zero || optimal(s, bestWhich, offset, *best, eliminated)) return best;
  return std::nullopt;
}

std::optional<PreciseWeights> ExactFrontier::minimumVariance(const PreciseValues& offset, SupportReferee* referee) {
  if (referee != nullptr && referee->exhausted()) referee = nullptr;
  const int last = last_;
  std::optional<PreciseWeights> w = search(offset, referee);
  if (referee != nullptr && referee->exhausted()) {
    // Long double's own search, from the last point's support where long
    // double solves it, else from the start.
    last_ = last >= 0 && supports_[last].solutions != 0 ? last : -1;
    w = search(offset, nullptr);
  } else if (referee != nullptr && doubtfulBest_ && w) {
    // The portfolio kept meets its mean only in doubt in long double, on
    // the referee's word that it is long-only, and no set the referee
    // could solve has less. A set long double finds singular, weighed with
    // the constraints eliminated, can have far less (at the mean 0, 0.875
    // and 0.125 on two means of 1000 beside 2.5e-298 on one of -4e+300,
    // where the kept one holds the first alone hedged by 1e-93 of it): long
    // double's own search is taken where its variance lies below by far
    // more than rounding.
    const int kept = last_;
    const std::optional<PreciseWeights> hedge = hedge_;
    const std::optional<PreciseWeights> plain = search(offset, nullptr);
    if (plain && lessByFar(*plain, *w)) {
      w = plain;
    } else {
      last_ = kept;
      hedge_ = hedge;
    }
  }
  return w;
}

bool ExactFrontier::lessByFar(const PreciseWeights& a, const PreciseWeights& b) const {
  long double va = 0, vb = 0, size = 0;
  for (Int64 i = 0; i < n_; ++i) {
    for (Int64 j = 0; j < n_; ++j) {
      const long double c = table_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      const long double ta = c * a(i + 1) * a(j + 1), tb = c * b(i + 1) * b(j + 1);
      va += ta;
      vb += tb;
      size = std::max({size, std::abs(ta), std::abs(tb)});
    }
  }
  return std::isfinite(va) && std::isfinite(vb) && va < vb - 0x1p-40L * static_cast<long double>(n_ * n_) * size;
}

std::optional<PreciseWeights> ExactFrontier::search(const PreciseValues& offset, SupportReferee* referee) {
  referee_ = referee;
  doubtfulBest_ = false;
  if (referee_ == nullptr && eliminated_.empty()) eliminated_.resize(count_);
  overturned_ = false;
  hedge_.reset();
  const std::optional<long double> rescuedSize = std::exchange(rescuedAt_, std::nullopt);
  if (last_ >= 0) {
    if (const std::optional<Candidate> c = verified(static_cast<unsigned>(last_), offset)) return c->weights;
    const unsigned mask = supports_[last_].mask;
    // A support the referee found where long double finds its system
    // singular, or solves it too roughly to meet the constraints, and that
    // met the conditions of the least variance there, is often the next
    // target's least variance too: where it meets them, it is, without the
    // search and the choices against every support that would find it
    // again.
    if (rescuedSize && referee_ != nullptr) {
      const std::optional<PreciseWeights> w = referee_->optimal(mask, *rescuedSize);
      if (w && meetsConstraints(*w, offset)) {
        rescuedAt_ = rescuedSize;
        return w;
      }
    }
    for (Int64 j = 0; j < n_; ++j) {
      const unsigned next = mask ^ (1U << j);
      if (next == 0 || index_[next] < 0) continue;
      if (const std::optional<Candidate> c = verified(static_cast<unsigned>(index_[next]), offset)) {
        last_ = index_[next];
        return c->weights;
      }
    }
  }
  std::optional<Candidate> best;
  int bestWhich = 0;
  unsigned bestSupport = 0;
  // Where the search ends early, the supports no thread has taken yet are
  // left as they were.
  std::optional<ParallelJob> ahead;
  if (heavy_) {
    ahead.emplace((count_ + kWorkedBlock - 1) / kWorkedBlock, [this, &offset](std::int64_t block) {
      const unsigned from = static_cast<unsigned>(block) * kWorkedBlock;
      for (unsigned at = from; at < std::min(count_, from + kWorkedBlock); ++at) work(at, offset);
    });
  }
  int longOnlyCandidates = 0;
  for (unsigned at = 0; at < count_; ++at) {
    if (ahead) {
      if (at % kWorkedBlock == 0) ahead->await(at / kWorkedBlock);
    } else {
      if (reaches(supports_[order_[at]], offset) && supports_[order_[at]].solutions < 0) solveAhead(at, offset);
      work(at, offset);
    }
    const Worked& worked = worked_[at];
    if (!worked.reaches) continue;
    const unsigned m = order_[at];
    const Support& s = supports_[m];
    for (int which = 0; which < worked.count; ++which) {
      const std::optional<Candidate>& c = worked.candidate[which];
      if (!c) continue;
      // Those found with the constraints eliminated take no solve of their
      // own at each target, and do not make the search heavy.
      if (!worked.eliminated) ++longOnlyCandidates;
      const bool wins = !best || better(*c, m, *best, bestSupport);
      const bool usable = (wins || c->zero) && feasible(s, *c);
      if (wins && usable) {
        best = c;
        bestWhich = which;
        bestSupport = m;
        last_ = static_cast<int>(m);
      }
      if (!best) continue;
      // No variance: nothing can have less, only a rounding of zero. Where
      // the support meets the optimality conditions, nothing has less either.
      if ((usable && c->zero) || (which + 1 == worked.count && last_ == static_cast<int>(m) &&
                                  optimal(s, bestWhich, offset, *best, worked.eliminated))) {
        if (usable && c->zero && !wins && referee_ == nullptr) hedge_ = c->weights;
        doubtfulBest_ = best->doubtfulMean;
        return best->weights;
      }
    }
  }
  ahead.reset();
  heavy_ = longOnlyCandidates > kHeavySearch;
  if (!best) return std::nullopt;
  // No support that long double could solve met the optimality conditions,
  // and either the referee found one it took for optimal not to be or the
  // choice turns on digits long double does not keep: the least variance
  // may lie on a support whose system long double finds singular (a hedge
  // at 1e-10 of a weight beside a variance of 9e+230; three assets of one
  // direction of risk whose means lie 8e-300 apart) or solves too roughly
  // to meet its constraints, for the referee to solve wider.
  if (referee_ != nullptr && (overturned_ || beyondDigits((1U << n_) - 1U, best->size))) {
    unsigned winner = supports_[bestSupport].mask;
    std::array<unsigned, 255> singular{};
    std::size_t count = 0;
    for (unsigned at = 0; at < count_; ++at) {
      const Support& s = supports_[order_[at]];
      if ((s.solutions == 0 || worked_[at].missed) && reaches(s, offset)) singular[count++] = s.mask;
    }
    // The referee may solve ahead what the choices against the winner need,
    // and again for the rest where another support wins.
    referee_->prepare(singular.data(), count, winner, best->size);
    std::optional<PreciseWeights> rescued;
    bool met = false;
    for (std::size_t i = 0; i < count; ++i) {
      const std::optional<PreciseWeights> w = referee_->lesser(singular[i], winner, best->size);
      if (w && meetsConstraints(*w, offset)) {
        rescued = w;
        winner = singular[i];
        last_ = index_[winner];
        // A long-only portfolio that meets the optimality conditions has
        // the least variance: nothing after it can have less.
        met = referee_->meetsConditions(winner, singular.data() + i + 1, count - i - 1, best->size);
        if (met) break;
        referee_->prepare(singular.data() + i + 1, count - i - 1, winner, best->size);
      }
    }
    if (rescued) {
      if (met) rescuedAt_ = best->size;
      return rescued;
    }
  }
  doubtfulBest_ = best->doubtfulMean;
  return best->weights;
}

