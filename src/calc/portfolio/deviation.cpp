#include "calc/portfolio/deviation.h"

#include <cmath>

double deviationOf(double sum, double absSum) {
  if (!(sum > kVarianceNoise * absSum)) return 0.0;
  return std::sqrt(sum);
}
