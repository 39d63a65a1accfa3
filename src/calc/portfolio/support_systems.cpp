#include "calc/portfolio/support_systems.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include <mpfr.h>

#include "core/mpfr_variable.h"

// A double within a proven bound of an exact value: |value - exact| <=
// bound. The comparisons below add or subtract bound and value once each:
// the bound carries the room for that rounding too.
struct Estimate {
  double value = 0;
  double bound = 0;
};

namespace {

// A sign or an order is decided by the estimates where their bounds show
// it, and by the exact values where they do not: `exact()` works one out
// (anything sgn takes) only then. A NaN or an infinite estimate (with its
// infinite bound) shows nothing, so the exact value decides. The two
// tolerances below only tell where a double shows a sign or an order for
// certain; none decides a figure.
template <class Exact>
int exactSign(const Estimate& e, const Exact& exact) {
  if (e.value > e.bound) return 1;
  if (e.value < -e.bound) return -1;
  return sgn(exact());
}

// Whether a's exact value is below b's.
template <class ExactA, class ExactB>
bool exactLess(const Estimate& a, const Estimate& b, const ExactA& exactA, const ExactB& exactB) {
  if (a.value + a.bound < b.value - b.bound) return true;
  if (a.value - a.bound >= b.value + b.bound) return false;
  return exactA() < exactB();
}

// The error of an estimate, in units of roundoff u = 2^-53 of the sizes
// it is worked from. A product of two doubles each within 3.01u of its
// exact factor (approximately, below) is within (1 + 3.01u)^2 (1 + u) - 1
// < 7.1u of the exact product; a sum of two such adds u of its size:
// within 7.1u of the exact products' sizes, below 7.2u of the doubles'
// sizes, plus u, so 8.2u of |first| + |second|. An estimate taken into an
// asset's unit (a product with a unit within 3.01u) is within B + 4.2u (|v|
// + B) of its size, for an estimate v within B. Working out the bound (two
// or three roundings) and adding or subtracting it in a comparison (one
// more) take a few units more: 32 leaves room for all of them.
constexpr double kEstimateError = 32 * 0x1p-53;

// Where a product or a sum falls below the doubles' normal range (2^-1022)
// it errs by up to 2^-1075 absolutely, not relatively: three such roundings
// in one estimate stay far below this.
constexpr double kUnderflow = 1e-290;

// A fraction that only reads the two numbers in place: the conversions need
// no reduced fraction, and nothing is copied or freed.
struct InPlace {
  InPlace(const mpz_class& top, const mpz_class& bottom) {
    *mpq_numref(q) = *top.get_mpz_t();
    *mpq_denref(q) = *bottom.get_mpz_t();
  }
  mpq_t q;
};

// top / bottom (bottom not 0, of either sign, as a determinant is) as a
// double within 4 units of roundoff u = 2^-53 of its size. Each is cut
// toward 0 to a double t or b of size in [1/2, 1) times a power of 2: an
// error below 2^-53, so below 2u of the value; |t / b| lies in (1/2, 2)
// and its division adds u: (1 + 2u)(1 + u) / (1 - 2u) - 1 < 3.01u. Scaling
// by the power of 2 is exact down to the doubles' normal range (power
// -1021 and up); below it digits would be lost that no bound counts, and
// the estimate is NaN, which decides nothing (see exactSign above). Above
// the range it is infinite, with an infinite bound, deciding nothing
// either (the power is cut at twice the range only to keep it an int).
double approximately(const mpz_class& top, const mpz_class& bottom) {
  if (sgn(top) == 0) return 0.0;
  long topPower = 0, bottomPower = 0;
  const double t = mpz_get_d_2exp(&topPower, top.get_mpz_t());
  const double b = mpz_get_d_2exp(&bottomPower, bottom.get_mpz_t());
  const long power = topPower - bottomPower;
  if (power < std::numeric_limits<double>::min_exponent) return std::numeric_limits<double>::quiet_NaN();
  return std::ldexp(t / b, static_cast<int>(std::min<long>(power, 2 * std::numeric_limits<double>::max_exponent)));
}

// Arithmetic modulo a prime below 2^31: a sum of two products of residues
// stays below 2^63, so each entry is reduced once.
constexpr std::uint64_t kPrime = 2147483647u;

std::uint64_t residue(const mpz_class& v) { return mpz_fdiv_ui(v.get_mpz_t(), kPrime); }

// The rank modulo the prime of the first `height` rows of a matrix of
// residues `width` wide. It is at most the rank of the whole numbers they
// come from (a minor that is not 0 modulo p is not 0).
int rankModPrime(Residues& a, int height, int width) {
  int rank = 0;
  for (int j = 0; j < width && rank < height; ++j) {
    int pivot = rank;
    while (pivot < height && a[pivot][j] == 0) ++pivot;
    if (pivot == height) continue;
    std::swap(a[pivot], a[rank]);
    // Each row below times the pivot, less the pivot row times its entry.
    for (int i = rank + 1; i < height; ++i) {
      const std::uint64_t f = kPrime - a[i][j];
      for (int l = j; l < width; ++l) a[i][l] = (a[i][l] * a[rank][j] + f * a[rank][l]) % kPrime;
    }
    ++rank;
  }
  return rank;
}

// The rows of the assets in `picked` (asset j's at row j - 1 of `rows`), in
// asset order, into `out`: their number.
int pick(const Residues& rows, Int64 n, unsigned picked, Residues& out) {
  int height = 0;
  for (Int64 j = 1; j <= n; ++j) {
    if (holds(picked, j)) out[height++] = rows[j - 1];
  }
  return height;
}

// Whether the rows of the assets in `picked`, `width` wide, are of full
// rank: modulo the prime first (of full rank there, they are so exactly),
// else exactly, in `work`. Asset j's row is row j - 1 of `residues` modulo
// the prime and exact(j, l) for l = 0..width - 1 exactly.
template <class Exact>
bool fullRank(Int64 n, unsigned picked, int width, const Residues& residues, const Exact& exact, IntegerSystem& work) {
  Residues a;
  const int height = pick(residues, n, picked, a);
  if (rankModPrime(a, height, width) == width) return true;
  int row = 0;
  for (Int64 j = 1; j <= n; ++j) {
    if (!holds(picked, j)) continue;
    for (int l = 0; l < width; ++l) work.rows[row][l] = exact(j, l);
    ++row;
  }
  return rankOf(work, height, width) == width;
}

// Where solves and regularity are kept, by support and constraints.
std::size_t slot(unsigned support, int constraints) {
  return support | static_cast<unsigned>(constraints - 1) << kMaxAssets;
}

}  // namespace

double quotient(const mpz_class& top, const mpz_class& bottom) {
  MpfrVariable nearest(std::numeric_limits<double>::digits);
  mpfr_set_q(nearest.get(), InPlace(top, bottom).q, MPFR_RNDN);
  return mpfr_get_d(nearest.get(), MPFR_RNDN);
}

double deviationOf(const Fraction& variance) {
  if (sgn(variance.top) <= 0) return 0.0;
  // The quotient to twice a double's digits, then its root to the nearest
  // double: within a unit in the last place, whatever the size (a variance
  // beyond the doubles' range has a root within it).
  MpfrVariable wide(2 * std::numeric_limits<double>::digits), root(std::numeric_limits<double>::digits);
  mpfr_set_q(wide.get(), InPlace(variance.top, variance.bottom).q, MPFR_RNDN);
  mpfr_sqrt(root.get(), wide.get(), MPFR_RNDN);
  return mpfr_get_d(root.get(), MPFR_RNDN);
}

struct SupportSystems::Solved {
  unsigned support = 0;
  int constraints = 0;
  bool gradientsKnown = false;
  mpz_class determinant;
  // Per unit right-hand side r: the members' weights and (once asked for)
  // the reduced gradients of the assets outside, in one array as the two
  // sets do not meet, times the determinant, and as doubles (divided by
  // it); the multipliers.
  std::array<Array1<mpz_class, kMaxAssets>, kMaxConstraints> value;
  std::array<Array1<double, kMaxAssets>, kMaxConstraints> approx{};
  std::array<std::array<mpz_class, kMaxConstraints>, kMaxConstraints> multiplier;
};

SupportSystems::SupportSystems(const AssetData& a, const std::array<ExactValues, kMaxConstraints>& rows, int count)
    : n_(a.assets) {
  // Weights are solved in each asset's unit: the covariances u_i C u_j, the
  // constraints' coefficients g u_i; the matrix is symmetric, and worked
  // out on and above its diagonal.
  std::vector<mpq_class> entries;
  for (Int64 i = 1; i <= n_; ++i) {
    unit_(i) = a.unit(i);
    unitApprox_(i) = approximately(unit_(i).get_num(), unit_(i).get_den());
    unitless_ = unitless_ && unit_(i) == 1;
    for (Int64 j = i; j <= n_; ++j) entries.push_back(a.inUnits(i, j));
  }
  // 2 C in whole numbers, over their greatest common divisor: any positive
  // scale leaves the weights as they are, and the numbers small.
  const mpz_class scale = commonDenominator(entries);
  mpz_class divisor = 0;
  for (Int64 i = 1; i <= n_; ++i) {
    for (Int64 j = i; j <= n_; ++j) {
      doubled_(i, j) = 2 * wholeTimes(a.inUnits(i, j), scale);
      mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), doubled_(i, j).get_mpz_t());
    }
  }
  for (Int64 i = 1; i <= n_; ++i) {
    for (Int64 j = i; j <= n_; ++j) {
      mpz_divexact(doubled_(i, j).get_mpz_t(), doubled_(i, j).get_mpz_t(), divisor.get_mpz_t());
      doubled_(j, i) = doubled_(i, j);
      doubledResidues_[i - 1][j - 1] = doubledResidues_[j - 1][i - 1] = residue(doubled_(i, j));
    }
  }
  doubledUnit_ = Fraction{divisor, scale};
  for (std::size_t r = 0; r < kMaxConstraints; ++r) {
    rowScale_[r] = 1;
    if (static_cast<int>(r) >= count) continue;
    std::vector<mpq_class> row;
    for (Int64 i = 1; i <= n_; ++i) row.push_back(rows[r](i) * a.unit(i));
    rowScale_[r] = commonDenominator(row);
    for (Int64 i = 1; i <= n_; ++i) {
      rows_[r](i) = wholeTimes(row[static_cast<std::size_t>(i - 1)], rowScale_[r]);
      rowResidues_[i - 1][r] = residue(rows_[r](i));
    }
  }
  for (Int64 j = 2; j <= n_; ++j) {
    for (Int64 i = 1; i < j && !holds(repeats_, j); ++i) {
      bool same = true;
      for (Int64 k = 1; k <= n_ && same; ++k) same = doubled_(i, k) == doubled_(j, k);
      for (int r = 0; r < count && same; ++r) same = rows_[r](i) == rows_[r](j);
      if (same) repeats_ |= 1u << (j - 1);
    }
  }
}

SupportSystems::~SupportSystems() = default;

const SupportSystems::Solved* SupportSystems::withGradients(unsigned support, int constraints) {
  Solved* found = solved(support, constraints);
  if (found == nullptr || found->gradientsKnown) return found;
  Solved& s = *found;
  s.gradientsKnown = true;
  for (int r = 0; r < s.constraints; ++r) {
    // 2 (C x)_j + (G' m)_j for each asset j outside the support.
    for (Int64 j = 1; j <= n_; ++j) {
      if (holds(s.support, j)) continue;
      mpz_class& g = s.value[r](j);
      g = 0;
      for (Int64 i = 1; i <= n_; ++i) {
        if (holds(s.support, i)) mpz_addmul(g.get_mpz_t(), doubled_(j, i).get_mpz_t(), s.value[r](i).get_mpz_t());
      }
      for (int q = 0; q < s.constraints; ++q) {
        mpz_addmul(g.get_mpz_t(), rows_[q](j).get_mpz_t(), s.multiplier[r][q].get_mpz_t());
      }
      s.approx[r](j) = approximately(g, s.determinant);
    }
  }
  return found;
}

const IntegerKernel& SupportSystems::flat(int constraints) {
  // The changes of the weights of every asset that keep the variance and
  // the constraints: the kernel of the rows of 2 C and G, worked out once.
  std::optional<IntegerKernel>& flat = flat_[static_cast<std::size_t>(constraints - 1)];
  if (!flat) {
    for (Int64 i = 1; i <= n_; ++i) {
      for (Int64 j = 1; j <= n_; ++j) workspace_.rows[i - 1][j - 1] = doubled_(i, j);
    }
    for (int r = 0; r < constraints; ++r) {
      for (Int64 j = 1; j <= n_; ++j) workspace_.rows[n_ + r][j - 1] = rows_[r](j);
    }
    kernelOf(workspace_, static_cast<int>(n_) + constraints, static_cast<int>(n_), flat.emplace());
    Residues& residues = kernelResidues_[static_cast<std::size_t>(constraints - 1)];
    for (Int64 j = 1; j <= n_; ++j) {
      for (int v = 0; v < flat->dimension; ++v) residues[j - 1][v] = residue(flat->vectors[v][j - 1]);
    }
  }
  return *flat;
}

bool SupportSystems::regular(unsigned support, int constraints) {
  // The system [2C G'; G 0] on the support is singular where some (d, m)
  // other than 0 has 2 C d + G'm = 0 and G d = 0. Then d'C d = 0, so C d = 0
  // (C is positive semi-definite) and G'm = 0: either the constraints' rows
  // are dependent on the support, or d is a change within it that keeps
  // the variance and the constraints. Either makes the system singular.
  // Until a system is found singular, the solve decides; then the kernel:
  // the rows are independent where the members' columns are of full rank,
  // and some combination of the kernel's vectors other than 0 is 0 outside
  // the support where the kernel's rows outside it are of a lower rank than
  // the kernel's dimension.
  signed char& known = regular_[slot(support, constraints)];
  const std::size_t c = static_cast<std::size_t>(constraints - 1);
  if (known == 0 && flat_[c]) {
    const IntegerKernel& k = *flat_[c];
    const auto row = [this](Int64 i, int r) { return rows_[r](i); };
    const auto entry = [&k](Int64 j, int v) { return k.vectors[v][j - 1]; };
    const bool independent = fullRank(n_, support, constraints, rowResidues_, row, workspace_);
    known = independent && fullRank(n_, ~support, k.dimension, kernelResidues_[c], entry, workspace_) ? 1 : -1;
  }
  if (known == 0) known = solve(support, constraints) ? 1 : -1;
  return known > 0;
}

void SupportSystems::aim(const Fraction& second) {
  aimedDenominator_ = second.bottom;
  aimed_ = {second.bottom * rowScale_[0], second.top * rowScale_[1]};
  for (std::size_t r = 0; r < kMaxConstraints; ++r) aimedApprox_[r] = approximately(aimed_[r], aimedDenominator_);
}

SupportSystems::Solved* SupportSystems::solved(unsigned support, int constraints) {
  const std::size_t key = slot(support, constraints);
  if (!solved_[key] && regular(support, constraints)) solve(support, constraints);
  return solved_[key].get();
}

bool SupportSystems::solve(unsigned support, int constraints) {
  const std::size_t key = slot(support, constraints);
  // Unknowns: the members' weights in asset order, then the multipliers.
  Int64 members[kMaxAssets];
  int k = 0;
  for (Int64 i = 1; i <= n_; ++i) {
    if (holds(support, i)) members[k++] = i;
  }
  IntegerSystem& s = workspace_;
  s.order = k + constraints;
  s.rightSides = constraints;
  for (int p = 0; p < k; ++p) {
    for (int q = 0; q < k; ++q) s.rows[p][q] = doubled_(members[p], members[q]);
    for (int r = 0; r < constraints; ++r) {
      s.rows[p][k + r] = s.rows[k + r][p] = rows_[r](members[p]);
      s.rows[p][s.order + r] = 0;
    }
  }
  for (int r = 0; r < constraints; ++r) {
    for (int q = 0; q < constraints; ++q) s.rows[k + r][k + q] = 0;
    for (int q = 0; q < constraints; ++q) s.rows[k + r][s.order + q] = q == r ? 1 : 0;
  }
  // The covariances' block first, whose numbers stay small, where it is
  // regular (as it is where it is so modulo the prime); else the whole
  // system.
  Residues block;
  for (int p = 0; p < k; ++p) {
    for (int q = 0; q < k; ++q) block[p][q] = doubledResidues_[members[p] - 1][members[q] - 1];
  }
  std::optional<IntegerSolution> x = rankModPrime(block, k, k) == k ? solveBordered(s, k) : solveExactly(s, s.order);
  if (!x) {
    flat(constraints);
    return false;
  }
  auto out = std::make_unique<Solved>();
  out->support = support;
  out->constraints = constraints;
  out->determinant = std::move(x->determinant);
  for (int r = 0; r < constraints; ++r) {
    auto& column = x->numerators[static_cast<std::size_t>(r)];
    for (int p = 0; p < k; ++p) {
      out->approx[r](members[p]) = approximately(column[p], out->determinant);
      out->value[r](members[p]) = std::move(column[p]);
    }
    for (int q = 0; q < constraints; ++q) out->multiplier[r][q] = std::move(column[k + q]);
  }
  solved_[key] = std::move(out);
  return true;
}

mpz_class SupportSystems::combination(const Solved& s, Int64 i) const {
  mpz_class sum;
  mpz_mul(sum.get_mpz_t(), aimed_[0].get_mpz_t(), s.value[0](i).get_mpz_t());
  if (s.constraints == 2) mpz_addmul(sum.get_mpz_t(), aimed_[1].get_mpz_t(), s.value[1](i).get_mpz_t());
  if (sgn(s.determinant) < 0) mpz_neg(sum.get_mpz_t(), sum.get_mpz_t());
  return sum;
}

Estimate SupportSystems::estimate(const Solved& s, Int64 i) const {
  const double first = aimedApprox_[0] * s.approx[0](i);
  const double second = s.constraints == 2 ? aimedApprox_[1] * s.approx[1](i) : 0.0;
  return {first + second, kEstimateError * (std::abs(first) + std::abs(second)) + kUnderflow};
}

int SupportSystems::sign(const Solved& s, Int64 i) const {
  return exactSign(estimate(s, i), [&] { return combination(s, i); });
}

Estimate SupportSystems::estimateInUnits(const Solved& s, Int64 i) const {
  const Estimate e = estimate(s, i);
  if (unitless_) return e;
  const double u = unitApprox_(i);
  return {e.value * u, (e.bound + kEstimateError * (std::abs(e.value) + e.bound)) * u + kUnderflow};
}

mpq_class SupportSystems::inUnits(const mpz_class& top, const mpz_class& bottom, Int64 i) const {
  mpq_class v(top * unit_(i).get_num(), bottom * unit_(i).get_den());
  v.canonicalize();
  return v;
}

Int64 SupportSystems::mostNegative(unsigned support, int constraints) {
  const Solved* s = solved(support, constraints);
  if (s == nullptr) return 0;
  // The least of the negative weights in the assets' units.
  Int64 most = 0;
  for (Int64 i = 1; i <= n_; ++i) {
    if (!holds(support, i) || sign(*s, i) >= 0) continue;
    const auto exact = [&](Int64 j) { return inUnits(combination(*s, j), 1, j); };
    if (most == 0 || exactLess(estimateInUnits(*s, i), estimateInUnits(*s, most),
                               [&] { return exact(i); }, [&] { return exact(most); })) {
      most = i;
    }
  }
  return most;
}

Int64 SupportSystems::mostLowering(unsigned support, int constraints, unsigned among) {
  const Solved* s = withGradients(support, constraints);
  Int64 most = 0;
  double mostValue = 0;
  for (Int64 j = 1; j <= n_ && s != nullptr; ++j) {
    if (holds(support, j) || !holds(among, j) || sign(*s, j) >= 0) continue;
    const double v = estimate(*s, j).value;
    if (most == 0 || v < mostValue) {
      most = j;
      mostValue = v;
    }
  }
  return most;
}

bool SupportSystems::longOnlyOptimal(unsigned support, int constraints, bool freeLast) {
  const Solved* s = solved(support, constraints);
  if (s == nullptr) return false;
  for (Int64 i = 1; i <= n_; ++i) {
    if (holds(support, i) && sign(*s, i) < 0) return false;
  }
  if (!freeLast) return mostLowering(support, constraints, ~0u) == 0;
  s = withGradients(support, constraints);
  // The gradients at a free multiplier v of the row left out are
  // g_j + v u_j (row_j - the members' common value), the row taken in the
  // assets' own units: v must lie within [lower, upper].
  const auto& last = rows_[static_cast<std::size_t>(constraints)];
  mpq_class common = 0;
  for (Int64 i = 1; i <= n_; ++i) {
    if (holds(support, i)) common = last(i) / unit_(i);
  }
  std::optional<mpq_class> lower, upper;
  for (Int64 j = 1; j <= n_; ++j) {
    if (holds(support, j)) continue;
    const mpz_class g = combination(*s, j);
    const mpq_class slope = last(j) - common * unit_(j);
    if (sgn(slope) == 0 && sgn(g) < 0) return false;
    if (sgn(slope) == 0) continue;
    const mpq_class bound = -g / slope;
    if (sgn(slope) > 0 && (!lower || bound > *lower)) lower = bound;
    if (sgn(slope) < 0 && (!upper || bound < *upper)) upper = bound;
  }
  return !lower || !upper || *lower <= *upper;
}

unsigned SupportSystems::atZero(unsigned support, int constraints) {
  const Solved* s = withGradients(support, constraints);
  unsigned zero = 0;
  for (Int64 j = 1; j <= n_ && s != nullptr; ++j) {
    if (sign(*s, j) == 0) zero |= 1u << (j - 1);
  }
  return zero;
}

void SupportSystems::aimTies(const SupportPoint& best) {
  best_ = best;
  // The turned weights beside the kernel's entries, a column the kernel's
  // own ranks do not read.
  const IntegerKernel& k = flat(best.constraints);
  Residues& residues = kernelResidues_[static_cast<std::size_t>(best.constraints - 1)];
  for (Int64 j = 1; j <= n_; ++j) residues[j - 1][k.dimension] = residue(-best.weight(j));
}

bool SupportSystems::holdsTied(unsigned support) {
  // d = the kernel's vectors times y / best's denominator: the rows outside
  // the support ask sum_v vector_v(j) y_v = -weight(j), which has at most one
  // solution where the support's system is regular.
  const IntegerKernel& k = flat(best_.constraints);
  // Where those rows with their right-hand side have rank dimension + 1
  // modulo a prime, they have it exactly, and no solution: no exact solve.
  Residues residues;
  const int outside =
      pick(kernelResidues_[static_cast<std::size_t>(best_.constraints - 1)], n_, ~support, residues);
  if (rankModPrime(residues, outside, k.dimension + 1) == k.dimension + 1) return false;
  IntegerSystem& s = workspace_;
  s.order = k.dimension;
  s.rightSides = 1;
  int height = 0;
  for (Int64 j = 1; j <= n_; ++j) {
    if (holds(support, j)) continue;
    for (int v = 0; v < k.dimension; ++v) s.rows[height][v] = k.vectors[v][j - 1];
    s.rows[height++][k.dimension] = -best_.weight(j);
  }
  const std::optional<IntegerSolution> y = solveExactly(s, height);
  if (!y) return false;
  // The weights on the support, times the solution's determinant.
  mpz_class w;
  for (Int64 j = 1; j <= n_; ++j) {
    if (!holds(support, j)) continue;
    w = best_.weight(j) * y->determinant;
    for (int v = 0; v < k.dimension; ++v) {
      mpz_addmul(w.get_mpz_t(), k.vectors[v][j - 1].get_mpz_t(), y->numerators[0][v].get_mpz_t());
    }
    if (sgn(w) * sgn(y->determinant) < 0) return false;
  }
  return true;
}

SupportPoint SupportSystems::point(unsigned support, int constraints) {
  SupportPoint p;
  p.support = support;
  p.constraints = constraints;
  const Solved* s = solved(support, constraints);
  if (s == nullptr) return p;
  p.denominator = abs(s->determinant) * aimedDenominator_;
  for (Int64 i = 1; i <= n_; ++i) {
    if (holds(support, i)) p.weight(i) = combination(*s, i);
  }
  return p;
}

Fraction SupportSystems::variance(unsigned support, int constraints) {
  const Solved* s = solved(support, constraints);
  Fraction v{0, 1};
  if (s == nullptr) return v;
  // On the support D x = -G' m, D being 2 C in the unit doubledUnit_, so
  // x'C x = -h'm times that unit / 2; h'm = h'M h, M the multipliers by
  // right-hand side, symmetric as the inverse of a symmetric system is.
  const std::array<mpz_class, kMaxConstraints>& h = aimed_;
  v.top = -(h[0] * h[0] * s->multiplier[0][0]);
  if (constraints == 2) v.top -= h[1] * (2 * h[0] * s->multiplier[0][1] + h[1] * s->multiplier[1][1]);
  v.top *= doubledUnit_.top;
  v.bottom = 2 * doubledUnit_.bottom * aimedDenominator_ * aimedDenominator_ * s->determinant;
  if (sgn(v.bottom) < 0) {
    v.top = -v.top;
    v.bottom = -v.bottom;
  }
  return v;
}

AssetWeights SupportSystems::weights(const SupportPoint& p) const {
  AssetWeights w;
  for (Int64 i = 1; i <= n_; ++i) {
    if (!holds(p.support, i)) continue;
    w(i) = unitless_ ? quotient(p.weight(i), p.denominator)
                     : quotient(p.weight(i) * unit_(i).get_num(), p.denominator * unit_(i).get_den());
  }
  return w;
}

mpq_class SupportSystems::weight(const SupportPoint& p, Int64 i) const {
  return holds(p.support, i) ? inUnits(p.weight(i), p.denominator, i) : mpq_class(0);
}
