#include "calc/common/series.h"

#include <cmath>

namespace {

// The sums over t = 1..k, and k.
struct Block {
  double geometric = 0;
  double weighted = 0;
  Int64 k = 0;
};

// Block a followed by block b: the terms of b are those of a block starting
// after a's k terms, so each is r^(a.k) times its own, at t + a.k.
Block join(const Block& a, const Block& b, double logRatio) {
  if (a.k == 0) return b;
  const double shift = std::exp(static_cast<double>(a.k) * logRatio);
  return {a.geometric + shift * b.geometric,
          a.weighted + shift * (b.weighted + static_cast<double>(a.k) * b.geometric), a.k + b.k};
}

}  // namespace

SeriesSums seriesSums(Int64 n, double logRatio) {
  Block result;
  const double r = std::exp(logRatio);
  Block power{r, r, 1};
  while (n > 0) {
    if (n & 1) result = join(result, power, logRatio);
    n >>= 1;
    if (n > 0) power = join(power, power, logRatio);
  }
  return {result.geometric, result.weighted};
}
