/*
 * Takes the square root of a variance sum, treating rounding noise and negative sums as zero.
 */
#include "calc/portfolio/deviation.h"

#include <cmath>

double deviationOf(long double sum, long double absSum) {
  if (!(sum > kVarianceNoise * absSum)) return 0.0;
  return static_cast<double>(std::sqrt(sum));
}
