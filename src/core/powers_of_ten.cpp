/*
 * 10^k by binary powering over the squares 10^(2^i) kept on the object, each squared only when a
 * higher bit of k remains.
 */
#include "core/powers_of_ten.h"

#include <utility>

BigFloat PowersOfTen::power(int k) {
  if (squares_.empty()) {
    squares_.emplace_back(10.0L, limbs_);
    squareWork_.push_back(0);
  }
  BigFloat result(1.0L, limbs_);
  for (std::size_t bit = 0; k > 0 && (k >> bit) > 0; ++bit) {
    if (((k >> bit) & 1) != 0) result *= squares_[bit];
    if ((k >> bit) <= 1) continue;
    if (squares_.size() == bit + 1) {
      const std::uint64_t start = BigFloat::work();
      BigFloat next = squares_[bit] * squares_[bit];
      squareWork_.push_back(BigFloat::work() - start);
      squares_.push_back(std::move(next));
    } else {
      // A kept square charges the work its squaring first counted.
      BigFloat::countWork(squareWork_[bit + 1]);
    }
  }
  return result;
}
