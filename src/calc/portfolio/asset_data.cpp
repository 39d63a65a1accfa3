#include "calc/portfolio/asset_data.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/typed_rational.h"

namespace {

// Typed variances with correlations give covariances that are roots (the
// correlation times the root of the product of two variances), which no
// fraction holds: such a root is cut after this many binary places, 1e-38
// of a deviation of 1, far below any digit shown. It is the one place
// where the typed data stop being fractions.
constexpr unsigned long kRootBits = 128;

// The first box, in box order, whose value is not a finite number (the
// boxes take none; a computation given one refuses it).
std::optional<Refusal> entryNotFinite(const MeanVarEntries& e) {
  const Int64 n = e.assets;
  for (Int64 k = 1; k <= 2 * n; ++k) {
    if (auto r = refuseNotFinite(k, k <= n ? e.means(k) : e.spreads(k - n))) return r;
  }
  for (Int64 i = 1; i < n; ++i) {
    for (Int64 j = i + 1; j <= n; ++j) {
      if (auto r = refuseNotFinite(pairBox(n, i, j), e.pairs(i, j))) return r;
    }
  }
  if (e.safeAsset) return refuseNotFinite(safeReturnBox(n), e.safeReturn);
  return std::nullopt;
}

// The first failed check of asset i's deviation or variance.
std::optional<Refusal> assetRefusal(const MeanVarEntries& e, Int64 i) {
  const Int64 box = e.assets + i;
  const double spread = e.spreads(i);
  const std::string kind = e.deviations ? "standard deviation" : "variance";
  if (spread < 0) return Refusal{box, "A " + kind + " cannot be negative!"};
  if (spread == 0) return Refusal{box, "A risky asset cannot have a zero " + kind + "."};
  return std::nullopt;
}

// The first failed bound of pair (i, j), typed as `typed`: a correlation
// within -1..1, a covariance's square at most the product of the two
// variances.
std::optional<Refusal> pairRefusal(const MeanVarEntries& e, const ExactValues& variance, const mpq_class& typed,
                                   Int64 i, Int64 j) {
  const Int64 box = pairBox(e.assets, i, j);
  if (e.correlations) {
    if (typed > 1) return Refusal{box, "A correlation coefficient cannot be greater than 1"};
    if (typed < -1) return Refusal{box, "A correlation coefficient cannot be less than -1."};
    return std::nullopt;
  }
  if (typed * typed > variance(i) * variance(j)) {
    return Refusal{box, "A covariance's absolute value cannot be greater than the product of the standard deviations."};
  }
  return std::nullopt;
}

// The standard deviation of a typed variance as the frontier takes it: its
// root where that is a rational, else the root cut after kRootBits binary
// places.
mpq_class deviationOfVariance(const mpq_class& variance) {
  const mpz_class& top = variance.get_num();
  const mpz_class& bottom = variance.get_den();
  if (mpz_perfect_square_p(top.get_mpz_t()) != 0 && mpz_perfect_square_p(bottom.get_mpz_t()) != 0) {
    return mpq_class(sqrt(top), sqrt(bottom));
  }
  // floor(sqrt(v) 2^k) = floor(sqrt(floor(v 2^2k))).
  mpz_class scaled = (top << (2 * kRootBits)) / bottom;
  mpq_class root(sqrt(scaled), mpz_class(1) << kRootBits);
  root.canonicalize();
  return root;
}

}  // namespace

Outcome<AssetData> readAssetData(const MeanVarEntries& e) {
  AssetData a;
  const Int64 n = assetCount(e.assets);
  a.assets = n;
  if (const std::optional<Refusal> r = entryNotFinite(e)) return *r;

  ExactValues variance, deviation;
  std::optional<Refusal> refusal;
  for (Int64 i = 1; i <= n; ++i) {
    a.means(i) = e.means(i);
    a.mean(i) = typedRational(e.means(i));
    const mpq_class spread = typedRational(e.spreads(i));
    a.deviations(i) = e.deviations ? e.spreads(i) : (e.spreads(i) > 0 ? std::sqrt(e.spreads(i)) : 0.0);
    variance(i) = e.deviations ? mpq_class(spread * spread) : spread;
    if (e.deviations) deviation(i) = spread;
    if (!refusal) refusal = assetRefusal(e, i);
  }
  if (refusal) return *refusal;
  // The pairs as typed: the matrix tested, its diagonal set below.
  ExactCovariances tested;
  for (Int64 i = 1; i < n && !refusal; ++i) {
    for (Int64 j = i + 1; j <= n && !refusal; ++j) {
      tested(i, j) = tested(j, i) = typedRational(e.pairs(i, j));
      refusal = pairRefusal(e, variance, tested(i, j), i, j);
    }
  }
  if (refusal) return *refusal;

  // Correlations: the matrix is semi-definite as the correlations are (the
  // deviations only scale it), and those are typed exactly.
  // In the units, a deviation of a unit other than 1 is 1.
  ExactValues inUnits;
  for (Int64 i = 1; i <= n; ++i) {
    if (!e.deviations) deviation(i) = deviationOfVariance(variance(i));
    a.unit(i) = 1;
    inUnits(i) = deviation(i);
    if (e.correlations && deviation(i) * deviation(i) != variance(i)) {
      a.unit(i) = 1 / deviation(i);
      inUnits(i) = 1;
    }
    a.inUnits(i, i) = e.correlations ? mpq_class(inUnits(i) * inUnits(i)) : variance(i);
    tested(i, i) = e.correlations ? mpq_class(1) : variance(i);
  }
  for (Int64 i = 1; i < n; ++i) {
    for (Int64 j = i + 1; j <= n; ++j) {
      const mpq_class& typed = tested(i, j);
      a.inUnits(i, j) = a.inUnits(j, i) = e.correlations ? mpq_class(typed * inUnits(i) * inUnits(j)) : typed;
    }
  }
  if (!positiveSemiDefinite(tested, n)) {
    return Refusal{2 * n + 1, e.correlations ? "These correlation coefficients are not consistent with one another."
                                             : "These covariances are not consistent with one another."};
  }
  return a;
}

bool positiveSemiDefinite(ExactCovariances m, Int64 n) {
  // Symmetric elimination, any positive diagonal entry as pivot: the matrix
  // is semi-definite where every pivot is positive and what is left when no
  // diagonal entry is positive is all zero. What is left stays symmetric:
  // worked out on and above the diagonal.
  unsigned left = (1u << n) - 1;
  while (left != 0) {
    Int64 p = 0;
    for (Int64 i = 1; i <= n; ++i) {
      if ((left >> (i - 1) & 1u) != 0 && sgn(m(i, i)) > 0) p = i;
    }
    if (p == 0) {
      for (Int64 i = 1; i <= n; ++i) {
        for (Int64 j = 1; j <= n; ++j) {
          if ((left >> (i - 1) & (left >> (j - 1)) & 1u) != 0 && sgn(m(i, j)) != 0) return false;
        }
      }
      return true;
    }
    left &= ~(1u << (p - 1));
    for (Int64 i = 1; i <= n; ++i) {
      if ((left >> (i - 1) & 1u) == 0 || sgn(m(i, p)) == 0) continue;
      const mpq_class factor = m(i, p) / m(p, p);
      for (Int64 j = i; j <= n; ++j) {
        if ((left >> (j - 1) & 1u) == 0) continue;
        m(i, j) -= factor * m(p, j);
        m(j, i) = m(i, j);
      }
    }
  }
  return true;
}
