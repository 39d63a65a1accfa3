#pragma once
// e^x, e^x - 1 and ln(1 + x) on wide floating-point numbers, good to a few
// units in the last of their operand's bits: for sums of discounted
// amounts that cancel far below what doubles keep.

#include "core/big_float.h"

// The widest operand these take, in limbs (1,600 bits).
inline constexpr int kMaxExpLimbs = 25;

// ln 2 at `limbs` limbs (1 to kMaxExpLimbs + 1), truncated.
BigFloat lnTwo(int limbs);

// e^z - 1 at z's limbs; |z| at most 1e15.
BigFloat bigExpm1(const BigFloat& z);
// e^z at z's limbs; |z| at most 1e15.
BigFloat bigExp(const BigFloat& z);
// ln(1 + x) at x's limbs for x > -1, refined from `guess`, a double within
// a few units of its last place of it (std::log1p of x).
BigFloat bigLog1p(const BigFloat& x, double guess);
