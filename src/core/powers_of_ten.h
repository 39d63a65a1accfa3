#pragma once
// Powers of ten at one precision, from the squares 10, 10^2, 10^4, ... kept
// as they are first needed: a number of typed decimals of many exponents
// reads each power in a few products instead of a dozen.

#include <cstdint>
#include <vector>

#include "core/big_float.h"

class PowersOfTen {
 public:
  explicit PowersOfTen(int limbs) : limbs_(limbs) {}

  // 10^k for k >= 0: the same products in the same order as
  // BigFloat::powerOfTen(k, limbs), so the same value to the last bit, and
  // the same work counted (BigFloat::work): a square found kept counts what
  // squaring it again would, so that a budget of work weighs the powers as
  // worked out one by one.
  BigFloat power(int k);

 private:
  int limbs_;
  std::vector<BigFloat> squares_;          // 10^(2^i)
  std::vector<std::uint64_t> squareWork_;  // the work each squaring counted
};
