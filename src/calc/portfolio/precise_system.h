#pragma once
// A linear system in binary floating point of run-time precision: scaled by
// powers of two, every row and then every column to a largest entry in
// [1, 2), and factored with the largest pivot of each column, so that the
// assets' scales (variances of 1e+600 beside a budget of ones) do not
// decide which pivots count as zero, and each pivot weighed against the
// rounding of the terms it was formed from. Solved for any number of
// right-hand sides with one factorization.

#include <cstdint>
#include <vector>

#include "core/big_float.h"

class PreciseSystem {
 public:
  enum class Outcome {
    kFactored,
    kSingular,   // a pivot is zero or within rounding of the terms it was formed from
                 // (32 bits of their last)
    kTooNarrow,  // a pivot lies above that rounding but within 96 bits of their last
    kTooSmall,   // a pivot lies above that rounding but within 32 bits of the
                 // precision's last: a wider precision may solve the system
  };
  // Factors the m x m matrix a (row major) at `limbs`.
  Outcome factor(std::vector<BigFloat> a, int m, int limbs);

  // The solution for right-hand side b (m entries) of the unscaled system.
  std::vector<BigFloat> solve(std::vector<BigFloat> b) const;

 private:
  BigFloat& at(int r, int c) { return a_[static_cast<std::size_t>(r * m_ + c)]; }
  const BigFloat& at(int r, int c) const { return a_[static_cast<std::size_t>(r * m_ + c)]; }

  int m_ = 0;
  std::vector<BigFloat> a_;  // U above the diagonal and on it, the multipliers below
  std::vector<std::int64_t> rowShift_, columnShift_;
  std::vector<int> swap_;          // the pivot row of each step
  std::vector<BigFloat> inverse_;  // of each pivot
};
