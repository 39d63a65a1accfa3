#pragma once
// Neumaier's compensated sum: the running sum and the low parts its
// additions lost, added back at the end, so that the error does not grow
// with the number of terms, and terms that cancel (1e+99 and -1e+99 at one
// date) leave the small ones added between them. A running sum that is
// infinite or no number stays as it is: what was lost beside it means
// nothing.

#include <cmath>

template <typename Real>
class CompensatedSum {
 public:
  void add(Real term) {
    const Real next = sum_ + term;
    if (std::isfinite(next)) lost_ += std::abs(sum_) >= std::abs(term) ? (sum_ - next) + term : (term - next) + sum_;
    sum_ = next;
  }
  Real value() const { return std::isfinite(sum_) ? sum_ + lost_ : sum_; }

 private:
  Real sum_ = 0, lost_ = 0;
};
