#include "core/big_exp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numeric.h"

namespace {

// ln 2 times 2^1664, rounded down: 26 words, least significant first.
constexpr std::uint64_t kLnTwoWords[] = {
    0x6a9c7f8a5e148e82ULL, 0x25669b333564a337ULL, 0x4c1a1e0bd1d6095dULL, 0xcccc4e659393514cULL,
    0xc943e732b479cd33ULL, 0x17460775db8990e5ULL, 0x7d2e23de1400b396ULL, 0xee569d6dfc1efa15ULL,
    0x610d30f88fe551a2ULL, 0x07f4ca11fb5bfb90ULL, 0xda2d97c50f3fd5c6ULL, 0x655fa1872f20e3a2ULL,
    0xf5dfa6bd38303248ULL, 0x72ce87b19d6548caULL, 0x256fa0ec7657f74bULL, 0xb9ea9bc3b136603bULL,
    0x1acbda11317c387eULL, 0x3e96ca16224ae8c5ULL, 0x27573b291169b825ULL, 0xed2eae35c1382144ULL,
    0x559552fb4afa1b10ULL, 0xe7b876206debac98ULL, 0x8a0d175b8baafa2bULL, 0x40f343267298b62dULL,
    0xc9e3b39803f2f6afULL, 0xb17217f7d1cf79abULL};
constexpr int kLnTwoCount = 26;

// e^s - 1 for |s| up to 1, at s's limbs: the series of s / 2^h, whose
// terms fall by 2^-h and more each, then h doublings u -> u (2 + u), which
// keep the sum's relative error (near 0 there is no 1 to cancel).
BigFloat expm1Small(const BigFloat& s) {
  if (s.isZero()) return s;
  const int limbs = s.limbs();
  const std::int64_t bits = 64 * static_cast<std::int64_t>(limbs);
  const int halvings = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(bits)) / 2), 4, 16);
  const BigFloat x = s.timesPowerOfTwo(-halvings);
  BigFloat term = x, u = x;
  for (std::uint64_t n = 2; n < 2000; ++n) {
    term = (term * x).dividedBy(n);
    if (term.isZero() || term.magnitude() < u.magnitude() - bits - 2) break;
    u += term;
  }
  const BigFloat two(2.0L, limbs);
  for (int i = 0; i < halvings; ++i) u = u * (two + u);
  return u;
}

}  // namespace

BigFloat lnTwo(int limbs) {
  return BigFloat::fromWords(kLnTwoWords, kLnTwoCount, false, std::clamp(limbs, 1, kLnTwoCount))
      .timesPowerOfTwo(-64 * kLnTwoCount);
}

BigFloat bigExp(const BigFloat& z) {
  const int limbs = z.limbs();
  if (z.isZero()) return BigFloat(1.0L, limbs);
  // z = k ln 2 + s with |s| about ln 2 / 2 at most, worked a limb wider:
  // k ln 2 carries the rounding of ln 2 times k.
  const int work = std::min(limbs + 1, kLnTwoCount);
  const Int64 k = roundToInt64(static_cast<double>(z.value() / std::numbers::ln2_v<long double>));
  const BigFloat s = z.atLimbs(work) - lnTwo(work) * BigFloat::whole(k, work);
  return (expm1Small(s) + BigFloat(1.0L, work)).timesPowerOfTwo(k).atLimbs(limbs);
}

BigFloat bigExpm1(const BigFloat& z) {
  const int limbs = z.limbs();
  // Within 1/2 of 0 the series keeps the small result's own digits; beyond
  // it e^z - 1 is at least 0.39 in size and the 1 cancels nothing much.
  if (z.magnitude() < -1) return expm1Small(z.atLimbs(std::min(limbs + 1, kLnTwoCount))).atLimbs(limbs);
  return bigExp(z) - BigFloat(1.0L, limbs);
}

BigFloat bigLog1p(const BigFloat& x, double guess) {
  const int limbs = x.limbs();
  // Halley's step for e^y = 1 + x, y + 2 (x - u) / (2 + x + u) with
  // u = e^y - 1, triples the bits that are right; each step runs at the
  // precision the one after it needs. x - u is formed without 1 + x, so a
  // small x keeps its own relative precision.
  BigFloat y(static_cast<long double>(guess), 1);
  for (std::int64_t good = 50; good < 64 * static_cast<std::int64_t>(limbs); good *= 3) {
    const int l = static_cast<int>(std::min<std::int64_t>(limbs, 3 * good / 64 + 2));
    const BigFloat yl = y.atLimbs(l), xl = x.atLimbs(l);
    const BigFloat u = bigExpm1(yl);
    y = yl + (xl - u).timesPowerOfTwo(1) / (BigFloat(2.0L, l) + xl + u);
  }
  return y.atLimbs(limbs);
}
