#include "calc/portfolio/efficient_frontier.h"

#include <algorithm>
#include <array>
#include <optional>

#include "calc/portfolio/long_only_solve.h"
#include "core/numeric.h"

namespace {

// The number of points for a range of means (in doubles, as the boxes hold
// the means): 0.01 apart below a range of 0.1, else a fiftieth of it apart.
Int64 frontierPoints(double range) {
  if (range < 0.01) return 1;
  if (range < 0.1) return floorToInt64(range / 0.01) + 1;
  return kMaxFrontierPoints;
}

// The means in whole numbers (times their common denominator), and the
// targets in the same unit: target k is top / bottom.
class ScaledTargets {
 public:
  ScaledTargets(const AssetData& a, Int64 points) : points_(points) {
    for (Int64 i = 1; i <= a.assets; ++i) mpz_lcm(unit_.get_mpz_t(), unit_.get_mpz_t(), a.mean(i).get_den_mpz_t());
    for (Int64 i = 1; i <= a.assets; ++i) {
      mean_(i) = wholeTimes(a.mean(i), unit_);
      if (i == 1 || mean_(i) < low_) low_ = mean_(i);
      if (i == 1 || mean_(i) > high_) high_ = mean_(i);
    }
  }
  const mpz_class& mean(Int64 i) const { return mean_(i); }
  // (k - 1) steps above the lowest mean, a step being a fiftieth of the
  // range or 0.01; the highest mean itself for the last point.
  Fraction target(Int64 k) const {
    if (k == points_) return {high_, 1};
    if (points_ == kMaxFrontierPoints) return {(kMaxFrontierPoints - k) * low_ + (k - 1) * high_, 50};
    return {100 * low_ + (k - 1) * unit_, 100};
  }
  // A target in the means' own unit, as shown.
  double shown(const Fraction& t) const { return quotient(t.top, t.bottom * unit_); }

 private:
  Int64 points_;
  mpz_class unit_ = 1;
  Array1<mpz_class, kMaxAssets> mean_;
  mpz_class low_, high_;
};

// Two assets: the weights in closed form, held within 0..1 for equal means.
class TwoAssets {
 public:
  explicit TwoAssets(const AssetData& a) : a_(a) {
    const std::array<mpq_class, 3> c{a.covariance(1, 1), a.covariance(2, 2), a.covariance(1, 2)};
    scale_ = commonDenominator(c);
    for (std::size_t k = 0; k < 3; ++k) c_[k] = wholeTimes(c[k], scale_);
  }

  FrontierPortfolio point(const ScaledTargets& s, const Fraction& target) const {
    // w1 = first / whole, w2 = second / whole.
    mpz_class first, second, whole = 1;
    if (a_.mean(1) == a_.mean(2)) {
      if (c_[2] >= c_[1]) {
        first = 0;
      } else if (c_[2] >= c_[0]) {
        first = 1;
      } else {
        first = c_[1] - c_[2];
        whole = c_[1] + c_[0] - 2 * c_[2];
      }
      second = whole - first;
    } else {
      // Over the means' difference, its sign taken into the numerators.
      const int side = sgn(s.mean(1) - s.mean(2));
      first = side * (target.top - target.bottom * s.mean(2));
      second = side * (target.bottom * s.mean(1) - target.top);
      whole = side * target.bottom * (s.mean(1) - s.mean(2));
    }
    FrontierPortfolio p;
    p.weights(1) = quotient(first, whole);
    p.weights(2) = quotient(second, whole);
    p.mean = s.shown(target);
    Fraction variance{c_[0] * first * first + c_[1] * second * second + 2 * c_[2] * first * second,
                      scale_ * whole * whole};
    p.deviation = deviationOf(variance);
    return p;
  }

 private:
  const AssetData& a_;
  mpz_class scale_;
  mpz_class c_[3];  // C(1, 1), C(2, 2), C(1, 2) times scale_
};

// Three or more assets: the procedure's systems, with the budget row (all
// ones) and the target row (the means); h = (1, target).
class FrontierSystems {
 public:
  FrontierSystems(const AssetData& a, const ScaledTargets& s) : a_(a), s_(s), systems_(a, rows(a, s), 2) {}

  std::optional<FrontierPortfolio> point(const Fraction& target) {
    aimAt(target);
    const LongOnlyRun run = longOnlySolve(systems_, [this](unsigned free) { return (free & offTarget_) != 0 ? 2 : 1; });
    if (run.end == LongOnlyEnd::Solved) return pointOf(run.support, run.constraints, target);
    if (run.end == LongOnlyEnd::EarlyStop && holds(atTarget_, run.kept)) {
      FrontierPortfolio p;
      p.weights(run.kept) = 1;
      p.mean = s_.shown(target);
      p.deviation = a_.deviations(run.kept);
      return p;
    }
    // A singular system, or an early stop off the target: the least-variance
    // long-only portfolio for the target.
    const std::optional<unsigned> support =
        leastVariance(systems_, [this](unsigned s) { return reaches(s); }, reaches(last_).count == 2 ? last_ : pair());
    if (!support) return std::nullopt;
    last_ = *support;
    return pointOf(*support, reaches(*support).count, target);
  }

 private:
  static std::array<ExactValues, kMaxConstraints> rows(const AssetData& a, const ScaledTargets& s) {
    std::array<ExactValues, kMaxConstraints> r;
    for (Int64 i = 1; i <= a.assets; ++i) {
      r[0](i) = 1;
      r[1](i) = s.mean(i);
    }
    return r;
  }
  // The systems aimed at h = (1, target), and the assets by their means
  // below, at and above the target.
  void aimAt(const Fraction& target) {
    systems_.aim(target);
    below_ = atTarget_ = above_ = 0;
    for (Int64 i = 1; i <= a_.assets; ++i) {
      const int c = cmp(s_.mean(i) * target.bottom, target.top);
      (c < 0 ? below_ : c > 0 ? above_ : atTarget_) |= 1u << (i - 1);
    }
    offTarget_ = below_ | above_;
  }
  // A support reaches the target where it lies within its members' means;
  // members all of the target's mean need no target row.
  SupportConstraints reaches(unsigned support) const {
    if ((support & offTarget_) == 0) return {.count = 1, .lastLeftOut = true};
    if ((support & below_) != 0 && (support & above_) != 0) return {.count = 2};
    return {};
  }
  // Where the search starts without the last point's support: the least
  // risky asset below the target with the least risky one above it.
  unsigned pair() const {
    Int64 low = 0, high = 0;
    for (Int64 i = 1; i <= a_.assets; ++i) {
      Int64& side = holds(below_, i) ? low : (holds(above_, i) ? high : i);
      if (side != i && (side == 0 || a_.deviations(i) < a_.deviations(side))) side = i;
    }
    return low == 0 || high == 0 ? 0u : (1u << (low - 1) | 1u << (high - 1));
  }
  FrontierPortfolio pointOf(unsigned support, int constraints, const Fraction& target) {
    return {.weights = systems_.weights(systems_.point(support, constraints)),
            .mean = s_.shown(target),
            .deviation = deviationOf(systems_.variance(support, constraints))};
  }

  const AssetData& a_;
  const ScaledTargets& s_;
  SupportSystems systems_;
  unsigned below_ = 0, atTarget_ = 0, above_ = 0, offTarget_ = 0;
  unsigned last_ = 0;  // the last point's least-variance support
};

}  // namespace

bool traceFrontier(const AssetData& a, MeanVarFrontier& f) {
  const Int64 n = a.assets;
  f.assets = n;
  f.minMean = f.maxMean = a.means(1);
  f.maxDeviation = a.deviations(1);
  for (Int64 i = 1; i <= n; ++i) {
    f.means(i) = a.means(i);
    f.deviations(i) = a.deviations(i);
    f.minMean = std::min(f.minMean, a.means(i));
    f.maxMean = std::max(f.maxMean, a.means(i));
    f.maxDeviation = std::max(f.maxDeviation, a.deviations(i));
  }
  f.points = frontierPoints(f.maxMean - f.minMean);
  const ScaledTargets targets(a, f.points);
  if (n == 2) {
    const TwoAssets two(a);
    for (Int64 k = 1; k <= f.points; ++k) f.frontier(k) = two.point(targets, targets.target(k));
    return true;
  }
  FrontierSystems systems(a, targets);
  for (Int64 k = 1; k <= f.points; ++k) {
    const std::optional<FrontierPortfolio> p = systems.point(targets.target(k));
    if (!p) return false;
    f.frontier(k) = *p;
  }
  return true;
}
