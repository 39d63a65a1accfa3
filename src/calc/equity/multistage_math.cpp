#include "calc/equity/multistage_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/common/geometric_series.h"
#include "core/typed_value.h"

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// One stage of n >= 1 periods with x = ln q: the logarithm of G = sum of q^t
// over t = 1..n, and the mean period A/G, where A = sum of t q^t.
struct StageSeries {
  long double logSum = 0;
  long double meanPeriod = 0;
};

StageSeries stageSeries(long double x, long double n) { return {x + logGeometricSum(x, n), meanTermNumber(x, n)}; }

}  // namespace

double stockSum(double a, double r, Int64 n) {
  if (n <= 0) return 0;
  return static_cast<double>(std::exp(stageSeries(logRatio(a, r), static_cast<long double>(n)).logSum));
}

double derivativeSum(double a, double r, Int64 k, Int64 n) {
  if (n <= 0) return 0;
  const StageSeries s = stageSeries(logRatio(a, r), static_cast<long double>(n));
  return static_cast<double>(std::exp(s.logSum + std::log(static_cast<long double>(k) + s.meanPeriod)));
}

double finalRate(const DividendStages& s) { return 0.01 * s.finalPercent / static_cast<double>(s.perYear); }

WideNumber annualPercent(const DividendStages& s, double rate) {
  return wide(static_cast<long double>(100 * s.perYear) * static_cast<long double>(rate));
}

StageValue stageValue(const DividendStages& s, WideNumber returnPercent) {
  // With n dividends a year and annual percentages G and R, one period's
  // growth factor is 1 + G / (100 n) = (100 n + G) / (100 n): the ratio
  // q = (1 + a)/(1 + r) of a stage is (100 n + G)/(100 n + R), and the
  // perpetuity's (1 + f)/(r - f) is (100 n + F)/(R - F). Each is formed from
  // the typed decimals, so a growth rate next to the return keeps the digits
  // it differs in.
  const WideNumber hundredN = wide(static_cast<long double>(100 * s.perYear));
  const WideNumber onePlusR = hundredN + returnPercent;
  const WideNumber finalPercent = typedWide(s.finalPercent);
  const WideNumber spread = returnPercent - finalPercent;
  if (sign(spread) <= 0) return {kInfinity, kInfinity};

  // Term i: its logarithm and the mean period of its dividends counted from
  // today. Terms 1..4 are the finite stages (discounted by the stages before
  // them), term 5 the growing perpetuity after the last one.
  long double logTerm[5];
  long double period[5];
  int terms = 0;
  long double logDiscount = 0;  // log of the product of q_j^n_j over the stages so far
  long double before = 0;       // periods before the current stage
  WideNumber baseGrowth = finalPercent;  // the first stage with periods sets the first dividend
  bool based = false;
  for (Int64 j = 1; j <= 4; ++j) {
    const long double n = static_cast<long double>(s.length(j));
    if (!(n > 0)) continue;
    const WideNumber growth = typedWide(s.growthPercent(j));
    if (!based) baseGrowth = growth;
    based = true;
    const long double x = logOfRatio((hundredN + growth) / onePlusR);
    const StageSeries series = stageSeries(x, n);
    logTerm[terms] = logDiscount + series.logSum;
    period[terms] = before + series.meanPeriod;
    ++terms;
    logDiscount += n * x;
    before += n;
  }
  logTerm[terms] = logDiscount + std::log(value((hundredN + finalPercent) / spread));
  period[terms] = before + value(onePlusR / spread);
  ++terms;

  long double top = -kInfinity;
  for (int i = 0; i < terms; ++i) top = std::max(top, logTerm[i]);
  if (std::isnan(top)) return {std::nanl(""), std::nanl("")};
  if (top == -kInfinity) return {0, 0};
  if (top == kInfinity) return {kInfinity, kInfinity};
  // Sums of positive terms: nothing cancels.
  long double sum = 0;
  long double weightedSum = 0;
  for (int i = 0; i < terms; ++i) {
    const long double share = std::exp(logTerm[i] - top);
    sum += share;
    weightedSum += share * period[i];
  }
  // The first dividend is X: the stream is scaled by X / (1 + b).
  const long double scale =
      std::log(typedValue(s.dividend)) + logOfRatio(hundredN / (hundredN + baseGrowth)) + top;
  return {std::exp(scale + std::log(sum)), std::exp(scale + std::log(weightedSum))};
}
