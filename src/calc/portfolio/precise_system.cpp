#include "calc/portfolio/precise_system.h"

#include <algorithm>
#include <utility>

namespace {

// A scaled pivot within this many bits of the precision's last is too small
// to solve with at that precision; within the first few of those bits it
// may be the rounding of a zero, above them it is not.
constexpr int kPivotMarginBits = 96;
constexpr int kRoundingBits = 32;

}  // namespace

PreciseSystem::Outcome PreciseSystem::factor(std::vector<BigFloat> a, int m, int limbs) {
  m_ = m;
  a_ = std::move(a);
  rowShift_.assign(static_cast<std::size_t>(m), 0);
  columnShift_.assign(static_cast<std::size_t>(m), 0);
  swap_.assign(static_cast<std::size_t>(m), 0);
  inverse_.assign(static_cast<std::size_t>(m), BigFloat());
  for (int r = 0; r < m; ++r) {
    std::int64_t top = BigFloat::kZeroMagnitude;
    for (int c = 0; c < m; ++c) top = std::max(top, at(r, c).magnitude());
    if (top == BigFloat::kZeroMagnitude) return Outcome::kSingular;
    rowShift_[static_cast<std::size_t>(r)] = -top;
    for (int c = 0; c < m; ++c) at(r, c) = at(r, c).timesPowerOfTwo(-top);
  }
  for (int c = 0; c < m; ++c) {
    std::int64_t top = BigFloat::kZeroMagnitude;
    for (int r = 0; r < m; ++r) top = std::max(top, at(r, c).magnitude());
    columnShift_[static_cast<std::size_t>(c)] = -top;
    for (int r = 0; r < m; ++r) at(r, c) = at(r, c).timesPowerOfTwo(-top);
  }
  // Each entry's rounding is that of the terms it was formed from, not of
  // the scaled matrix's largest entry: terms(r, c) bounds their size, as a
  // power of two, starting from the entry's own. An entry that cancels
  // down is rounding where its terms were large, and exact where they were
  // as small as it: beside a variance of 1377, an asset of 6e-300 holds
  // both the budget row and the mean row, and what tells them apart lies
  // at 1e-151 of their scaled entries, formed from terms no larger.
  const std::int64_t last = -64 * static_cast<std::int64_t>(limbs);
  std::vector<std::int64_t> terms(static_cast<std::size_t>(m * m));
  const auto term = [&terms, m](int r, int c) -> std::int64_t& { return terms[static_cast<std::size_t>(r * m + c)]; };
  for (int r = 0; r < m; ++r) {
    for (int c = 0; c < m; ++c) term(r, c) = at(r, c).magnitude();
  }
  const BigFloat one(1.0L, limbs);
  bool narrow = false, tooSmall = false;
  for (int p = 0; p < m; ++p) {
    int best = p;
    for (int r = p + 1; r < m; ++r) {
      if (compareMagnitudes(at(r, p), at(best, p)) > 0) best = r;
    }
    const std::int64_t size = at(best, p).magnitude();
    const std::int64_t rounding = term(best, p) + last;
    if (size < rounding + kRoundingBits) return Outcome::kSingular;
    // A pivot beyond its terms' rounding but within the last bits of the
    // scaled matrix leaves the solution the rounding of the data: a mean of
    // 1e+114 above one of -1e+300 loses the 1e+114 below 600 bits.
    if (size < last + kRoundingBits) {
      tooSmall = true;
    } else if (size < std::max(rounding, last) + kPivotMarginBits) {
      narrow = true;
    }
    swap_[static_cast<std::size_t>(p)] = best;
    if (best != p) {
      for (int c = 0; c < m; ++c) {
        std::swap(at(p, c), at(best, c));
        std::swap(term(p, c), term(best, c));
      }
    }
    inverse_[static_cast<std::size_t>(p)] = one / at(p, p);
    const std::int64_t pivot = at(p, p).magnitude();
    for (int r = p + 1; r < m; ++r) {
      if (at(r, p).isZero()) continue;
      const BigFloat f = at(r, p) * inverse_[static_cast<std::size_t>(p)];
      at(r, p) = f;  // the multiplier, kept for the right-hand sides
      for (int c = p + 1; c < m; ++c) {
        if (at(p, c).isZero()) continue;
        // The product's size and its rounding carried from row p, and the
        // multiplier's from its own entry in column p.
        const std::int64_t carried = std::max(f.magnitude() + term(p, c), term(r, p) + at(p, c).magnitude() - pivot);
        at(r, c) -= f * at(p, c);
        term(r, c) = std::max({term(r, c), carried, at(r, c).magnitude()});
      }
    }
  }
  if (tooSmall) return Outcome::kTooSmall;
  return narrow ? Outcome::kTooNarrow : Outcome::kFactored;
}

std::vector<BigFloat> PreciseSystem::solve(std::vector<BigFloat> b) const {
  const int m = m_;
  for (int r = 0; r < m; ++r) b[static_cast<std::size_t>(r)] = b[static_cast<std::size_t>(r)].timesPowerOfTwo(rowShift_[static_cast<std::size_t>(r)]);
  // The multipliers are stored in the rows' final order: every
  // interchange first, then the forward substitution.
  for (int p = 0; p < m; ++p) std::swap(b[static_cast<std::size_t>(p)], b[static_cast<std::size_t>(swap_[static_cast<std::size_t>(p)])]);
  for (int p = 0; p < m; ++p) {
    for (int r = p + 1; r < m; ++r) {
      if (!at(r, p).isZero()) b[static_cast<std::size_t>(r)] -= at(r, p) * b[static_cast<std::size_t>(p)];
    }
  }
  for (int r = m - 1; r >= 0; --r) {
    BigFloat v = b[static_cast<std::size_t>(r)];
    for (int c = r + 1; c < m; ++c) v -= at(r, c) * b[static_cast<std::size_t>(c)];
    b[static_cast<std::size_t>(r)] = v * inverse_[static_cast<std::size_t>(r)];
  }
  for (int r = 0; r < m; ++r) b[static_cast<std::size_t>(r)] = b[static_cast<std::size_t>(r)].timesPowerOfTwo(columnShift_[static_cast<std::size_t>(r)]);
  return b;
}
