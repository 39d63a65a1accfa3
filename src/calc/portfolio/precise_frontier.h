#pragma once
// Frontier points worked again, on the support the procedure ended on, at a
// precision as wide as their variance needs. A variance is a sum of terms
// w_i w_j cov_ij that can cancel down by hundreds of orders of magnitude:
// two assets of deviation 1e+100 that hedge each other exactly (a
// correlation of -1) leave a portfolio of deviation 1e+9, which only
// weights right to some 200 digits show. Long double keeps 19 digits; the
// support's system (least variance under the budget and the target, its
// weights w(t) = base + t slope) is solved here from the typed decimals at
// a precision chosen from the size of the variance's terms, once a support.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "calc/common/exact_decimal.h"
#include "calc/portfolio/mean_var_results.h"
#include "core/big_float.h"

// Whether a variance whose terms add up to `sum` and, in size, to `absSum`
// has cancelled too far for long double's digits: by more than 2^10, where
// fewer than 16 digits are left, and on terms large enough for a deviation
// of 1e-13 or more to show.
bool varianceCancels(long double sum, long double absSum);

class PreciseFrontier {
 public:
  explicit PreciseFrontier(const MeanVarEntries& typed);
  ~PreciseFrontier();

  struct Point {
    PreciseWeights weights;
    long double variance = 0;  // at or above 0
  };

  // The least-variance portfolio of mean `target` over the assets that
  // hold weight in `weights`, whose variance terms add up to `absSum` in
  // size; none where that system is singular or one of its weights comes
  // out negative.
  std::optional<Point> point(const PreciseWeights& weights, const ExactDecimal& target, long double absSum);

 private:
  struct Data;
  struct Solved;
  Data& dataAt(int limbs);
  const Solved& solvedAt(unsigned support, int solveLimbs, int varianceLimbs);

  MeanVarEntries typed_;
  Int64 n_;
  std::array<ExactDecimal, kMaxAssets> means_;
  std::vector<std::unique_ptr<Data>> data_;
  std::vector<std::unique_ptr<Solved>> solved_;
};
