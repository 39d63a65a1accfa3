/*
 * Checks the wide exp, expm1 and log1p on BigFloat in two ways. First, against stored reference
 * values, each rebuilt exactly from four words, a sign and a power of two, at 4, 2 and 1 limbs.
 * Second, against each other at kMaxExpLimbs, where the functions must undo one another and exp
 * must turn sums into products. Errors go through bitsApart, so each bound reads as a count of
 * leading bits that must agree.
 */
#include "core/big_exp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// |a - b| relative to |b|, as a power of two (very negative when equal).
double bitsApart(const BigFloat& a, const BigFloat& b) {
  const BigFloat d = a - b;
  // An exact match has no magnitude to compare, so it returns a value below every bound used here.
  if (d.isZero()) return -1e9;
  // Subtracting the magnitudes gives the error relative to b: a difference near 2^-250 against b
  // near 2^1 reads about -251.
  return static_cast<double>(d.magnitude() - b.magnitude());
}

struct Case {
  const char* function;
  const char* argument;  // the double nearest it is the argument
  bool negative;
  std::uint64_t words[4];
  std::int64_t exponent;
};

// From tests/oracles/big_exp.py (150 digits, 256 bits kept).
const Case kCases[] = {
  {"exp", "1", false, {0xa9e13641146433fcULL, 0xd8b9c583ce2d3695ULL, 0xafdc5620273d3cf1ULL, 0xadf85458a2bb4a9aULL}, -254},
  {"exp", "-700.5", false, {0xb3dba79978ab48e4ULL, 0x11bbc1795068f11bULL, 0x2869239a26fd0fbdULL, 0xa7fa3ae346500dbbULL}, -1266},
  {"exp", "12345.678", false, {0x20d40acadb449673ULL, 0xa6ba4bcadd85f32cULL, 0xa17067f1d65be95aULL, 0x845e980a5b18d72fULL}, 17556},
  {"exp", "-1e-30", false, {0x00cdb0255565313bULL, 0x143d600000000000ULL, 0xffffffffebb7b401ULL, 0xffffffffffffffffULL}, -256},
  {"exp", "0.3466", false, {0xc956eaaa7cc3cc35ULL, 0xfe18401f10a341c4ULL, 0x9b022d42a6c2754eULL, 0xb5062c835e3bc8fbULL}, -255},
  {"expm1", "1e-20", false, {0x3f6316f265405845ULL, 0x0f5888424d7996e0ULL, 0x116c262777579bcfULL, 0xbce5086492111800ULL}, -322},
  {"expm1", "-0.4375", true, {0x039918f5effc12e6ULL, 0x95238d52ea658f49ULL, 0xbb1525d6b07a7688ULL, 0xb56d8e6c902f729dULL}, -257},
  {"expm1", "3", false, {0x1c4bc8641bf37f95ULL, 0x2c2c1cb945548509ULL, 0xa5efe29ba261d1c8ULL, 0x98af2dfb7d882f96ULL}, -251},
  {"expm1", "-2.5e-300", true, {0x0000000000000000ULL, 0x0000000000000000ULL, 0x0000000000000000ULL, 0xd64d3d9db9817800ULL}, -1251},
  {"log1p", "1e-10", false, {0x271a875a97e36ebbULL, 0x5aaad67f4525017dULL, 0xe901404caf67e06aULL, 0xdbe6fece8eb495e6ULL}, -289},
  {"log1p", "5", false, {0xe3d28322ee7a17dcULL, 0x7f83c300153ca20eULL, 0x36fea076849739b2ULL, 0xe5585fd151001191ULL}, -255},
  {"log1p", "-0.99", true, {0xd92373d7574582c6ULL, 0xe28feccf2fb34e63ULL, 0xea56d62b83d30a28ULL, 0x935d8dddaaa8a416ULL}, -253},
  {"log1p", "0.1", false, {0x6a058f7d8edce969ULL, 0x52c357a9d98647bbULL, 0xcc1392da7b880531ULL, 0xc331fbc9e23637c7ULL}, -259},
  {"log1p", "-3e-200", true, {0x0000000000000000ULL, 0x0000000000000000ULL, 0x0000000000000000ULL, 0x92f76c7fd9ce0800ULL}, -918},
};

BigFloat apply(const std::string& function, const BigFloat& x) {
  if (function == "exp") return bigExp(x);
  if (function == "expm1") return bigExpm1(x);
  // Every name other than exp and expm1 lands here, and bigLog1p also gets the double log1p of the
  // BigFloat's own value.
  return bigLog1p(x, std::log1p(static_cast<double>(x.value())));
}

TEST(BigExp, MeetsTheExactValuesAtTheirPrecision) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.function) + " " + c.argument);
    const BigFloat exact = BigFloat::fromWords(c.words, 4, c.negative, 4).timesPowerOfTwo(c.exponent);
    // strtod yields the double nearest the text, which is the argument the reference was computed
    // for, so the wide argument starts from that exact double.
    const double x = std::strtod(c.argument, nullptr);
    // At 4 limbs all but the last few of the 256 bits; at 2 and 1 the same
    // (the value checked to its own precision).
    EXPECT_LE(bitsApart(apply(c.function, BigFloat(x, 4)), exact), -248);
    // At 2 limbs the bound is 128 bits less 6, and at 1 limb 64 less 6, as at 4 limbs it is 256
    // less 8.
    EXPECT_LE(bitsApart(apply(c.function, BigFloat(x, 2)), exact), -122);
    EXPECT_LE(bitsApart(apply(c.function, BigFloat(x, 1)), exact), -58);
  }
}

// At the widest precision, where no table reaches: the functions undo each
// other and exp turns sums into products, to the last few bits.
TEST(BigExp, AgreesWithItselfAtTheWidestPrecision) {
  const int limbs = kMaxExpLimbs;
  // This lets the last 12 of the 64 x limbs bits differ.
  const double precision = -64.0 * limbs + 12;
  for (const double x : {1e-300, 2.5e-17, 0.1, -0.3, 0.9, 7.25, -0.99}) {
    SCOPED_TRACE(x);
    const BigFloat wide(x, limbs);
    const BigFloat log = bigLog1p(wide, std::log1p(x));
    EXPECT_LE(bitsApart(bigExpm1(log), wide), precision);
    // Subtracting 1 from exp(log1p x), which is near 1 for small x, cancels about -log2|x| leading
    // bits, so the bound loosens by that much plus 4. For 1e-300 that is about 1001 bits; for |x|
    // of 1 or more the min adds nothing.
    EXPECT_LE(bitsApart(bigExp(log) - BigFloat(1.0L, limbs), wide), precision + 4 - std::min(0.0, std::log2(std::abs(x))));
  }
  const BigFloat a(123.456, limbs), b(-98.765, limbs);
  EXPECT_LE(bitsApart(bigExp(a) * bigExp(b), bigExp(a + b)), precision);
  // At 0 each function has an exact result, 1 or 0, with no rounding left.
  EXPECT_EQ(bigExp(BigFloat(0.0L, limbs)).value(), 1.0L);
  EXPECT_TRUE(bigExpm1(BigFloat(0.0L, limbs)).isZero());
  EXPECT_TRUE(bigLog1p(BigFloat(0.0L, limbs), 0.0).isZero());
}

}  // namespace
