#include "calc/equity/multistage_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/common/geometric_series.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One stage of n >= 1 periods with x = ln q: the logarithm of G = sum of q^t
// over t = 1..n, and the mean period A/G, where A = sum of t q^t.
struct StageSeries {
  double logSum = 0;
  double meanPeriod = 0;
};

StageSeries stageSeries(double x, double n) {
  return {static_cast<double>(x + logGeometricSum(x, n)), static_cast<double>(meanTermNumber(x, n))};
}

}  // namespace

double stockSum(double a, double r, Int64 n) {
  if (n <= 0) return 0;
  return std::exp(stageSeries(static_cast<double>(logRatio(a, r)), static_cast<double>(n)).logSum);
}

double derivativeSum(double a, double r, Int64 k, Int64 n) {
  if (n <= 0) return 0;
  const StageSeries s = stageSeries(static_cast<double>(logRatio(a, r)), static_cast<double>(n));
  return std::exp(s.logSum + std::log(static_cast<double>(k) + s.meanPeriod));
}

double baseGrowth(const DividendStages& s) {
  for (Int64 j = 1; j <= 4; ++j) {
    if (s.length(j) > 0) return s.rate(j);
  }
  return s.finalRate;
}

StageValue stageValue(const DividendStages& s, double r) {
  // Term i: its logarithm and the mean period of its dividends counted from
  // today. Terms 1..4 are the finite stages (discounted by the stages before
  // them), term 5 the growing perpetuity after the last one.
  double logTerm[5];
  double period[5];
  int terms = 0;
  double logDiscount = 0;  // log of the product of q_j^n_j over the stages so far
  double before = 0;       // periods before the current stage
  for (Int64 j = 1; j <= 4; ++j) {
    const double n = static_cast<double>(s.length(j));
    if (!(n > 0)) continue;
    const double x = static_cast<double>(logRatio(s.rate(j), r));
    const StageSeries series = stageSeries(x, n);
    logTerm[terms] = logDiscount + series.logSum;
    period[terms] = before + series.meanPeriod;
    ++terms;
    logDiscount += n * x;
    before += n;
  }
  const double f = s.finalRate;
  logTerm[terms] = logDiscount + std::log1p(f) - std::log(r - f);
  period[terms] = before + (1 + r) / (r - f);
  ++terms;

  double top = -kInfinity;
  for (int i = 0; i < terms; ++i) top = std::max(top, logTerm[i]);
  if (std::isnan(top)) return {std::nan(""), std::nan("")};
  if (top == -kInfinity) return {0, 0};
  if (top == kInfinity) return {kInfinity, kInfinity};
  double sum = 0;
  double weightedSum = 0;
  for (int i = 0; i < terms; ++i) {
    const double share = std::exp(logTerm[i] - top);
    sum += share;
    weightedSum += share * period[i];
  }
  const double scale = std::log(s.dividend) - std::log1p(baseGrowth(s)) + top;
  return {std::exp(scale + std::log(sum)), std::exp(scale + std::log(weightedSum))};
}
