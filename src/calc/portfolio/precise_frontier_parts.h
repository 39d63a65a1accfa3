#pragma once
// What the wide frontier points and the wide choices between supports
// share: their precisions, the typed decimals in binary at one precision,
// and a support solved at one.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "calc/portfolio/precise_frontier.h"

namespace precise_parts {

// The variance is resolved to 2^-86 (some 1e-26: a deviation of 1e-13),
// with this many bits to spare beyond what its terms' cancellation eats.
inline constexpr int kAbsoluteBits = 86;
inline constexpr int kSpareBits = 64;
// Weights below zero by no more than this are rounding.
inline constexpr long double kWeightNoise = 0x1p-60L;
// Choices between supports resolve the variance this many bits finer.
inline constexpr int kChoiceBits = 64;

inline int limbsFor(std::int64_t bits) {
  return static_cast<int>(std::clamp<std::int64_t>((bits + 63) / 64, 2, BigFloat::kMaxLimbs));
}

}  // namespace precise_parts

// Typed decimals in binary at one precision, with the covariances; the
// powers of ten each decimal's exponent needs are worked out once.
struct PreciseFrontier::Data {
  int limbs = 2;
  BigFloat cov[kMaxAssets][kMaxAssets];
  std::vector<std::pair<int, BigFloat>> powers;

  BigFloat of(const ExactDecimal& d) {
    const BigFloat digits = d.binaryDigits(limbs);
    const int e = d.exponent();
    if (e == 0 || digits.isZero()) return digits;
    return digits * power(e);
  }

  const BigFloat& power(int e) {
    for (const auto& p : powers) {
      if (p.first == e) return p.second;
    }
    const BigFloat x = BigFloat::powerOfTen(e < 0 ? -e : e, limbs);
    powers.emplace_back(e, e > 0 ? x : BigFloat(1.0L, limbs) / x);
    return powers.back().second;
  }
};

// A support's weights at a height h of the target above its lowest mean,
// base + h slope, worked out at the solve's precision, and their variance
// A + h (2 B + h Q) at the variance's.
struct PreciseFrontier::Solved {
  unsigned support = 0;
  int solveLimbs = 2, varianceLimbs = 2;
  bool singular = false;
  Int64 lowest = 0;  // the member of the lowest mean, from 0
  bool sameMeans = false;
  BigFloat base[kMaxAssets];
  BigFloat slope[kMaxAssets];
  // The multipliers of the budget and of the height, the same way.
  BigFloat multiplierBase[2], multiplierSlope[2];
  BigFloat a, b, q;
};
