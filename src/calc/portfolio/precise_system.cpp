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
  const std::int64_t last = -64 * static_cast<std::int64_t>(limbs);
  const std::int64_t tiny = last + kPivotMarginBits;
  const BigFloat one(1.0L, limbs);
  bool narrow = false;
  for (int p = 0; p < m; ++p) {
    int best = p;
    for (int r = p + 1; r < m; ++r) {
      if (compareMagnitudes(at(r, p), at(best, p)) > 0) best = r;
    }
    if (at(best, p).magnitude() < tiny) {
      if (at(best, p).magnitude() < last + kRoundingBits) return Outcome::kSingular;
      narrow = true;
    }
    swap_[static_cast<std::size_t>(p)] = best;
    if (best != p) {
      for (int c = 0; c < m; ++c) std::swap(at(p, c), at(best, c));
    }
    inverse_[static_cast<std::size_t>(p)] = one / at(p, p);
    for (int r = p + 1; r < m; ++r) {
      if (at(r, p).isZero()) continue;
      const BigFloat f = at(r, p) * inverse_[static_cast<std::size_t>(p)];
      at(r, p) = f;  // the multiplier, kept for the right-hand sides
      for (int c = p + 1; c < m; ++c) at(r, c) -= f * at(p, c);
    }
  }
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
