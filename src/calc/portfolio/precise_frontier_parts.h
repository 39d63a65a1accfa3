#pragma once
// What the wide frontier points and the wide choices between supports
// share: their precisions, the typed decimals in binary at one precision,
// and a support solved at one.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "calc/portfolio/precise_frontier.h"
#include "core/powers_of_ten.h"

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
  std::unique_ptr<PowersOfTen> tens;

  BigFloat of(const ExactDecimal& d) {
    const BigFloat digits = d.binaryDigits(limbs);
    const int e = d.exponent();
    if (e == 0 || digits.isZero()) return digits;
    return digits * power(e);
  }

  // The same without keeping a power worked out: for solves side by side,
  // which read the decimals and may not write them.
  BigFloat ofReading(const ExactDecimal& d) const {
    const BigFloat digits = d.binaryDigits(limbs);
    const int e = d.exponent();
    if (e == 0 || digits.isZero()) return digits;
    const BigFloat* p = kept(e);
    return digits * (p != nullptr ? *p : powerOf(e));
  }

  // 10^e, kept where it was worked out before; the same value as powerOf,
  // from the squares of ten kept for this precision.
  const BigFloat& power(int e) {
    if (const BigFloat* p = kept(e)) return *p;
    if (!tens) tens = std::make_unique<PowersOfTen>(limbs);
    powers.emplace_back(e, signedPower(tens->power(e < 0 ? -e : e), e));
    return powers.back().second;
  }

  const BigFloat* kept(int e) const {
    for (const auto& p : powers) {
      if (p.first == e) return &p.second;
    }
    return nullptr;
  }

  BigFloat powerOf(int e) const { return signedPower(BigFloat::powerOfTen(e < 0 ? -e : e, limbs), e); }

  // 10^e from 10^|e|.
  BigFloat signedPower(const BigFloat& magnitude, int e) const {
    return e > 0 ? magnitude : BigFloat(1.0L, limbs) / magnitude;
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
  // The variance A + h (2 B + h Q) of the portfolio at height h.
  BigFloat variance(const BigFloat& h) const { return a + h * (b.timesPowerOfTwo(1) + h * q); }
};

// How a solve reaches the typed decimals and the budget. The frontier's own
// solves take the decimals at any precision (worked out and kept where they
// are not yet) and weigh each precision against the budget where a choice
// asks (`metered`). A solve aside, one of several side by side, only reads
// the decimals at hand (the powers of ten it finds no kept one for are
// worked out for it alone) and gives up where a precision's are not at
// hand. It notes the most any budget check would have asked of it (the
// work it had done by then and the work the check weighs), for the choice
// that takes the solve to weigh at once, and gives up where that is more
// than the budget has left (the choice could not take it).
struct PreciseFrontier::SolveAccess {
  bool aside = false;
  std::uint64_t start = 0;  // BigFloat::work where the solve began
  std::uint64_t room = 0;   // what the budget had left then
  std::uint64_t peak = 0;
};
