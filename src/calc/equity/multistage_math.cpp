#include "calc/equity/multistage_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/common/geometric_series.h"
#include "calc/common/numeric_rules.h"
#include "core/typed_rational.h"
#include "core/typed_value.h"

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

long double annualPercent(const DividendStages& s, double rate) {
  return static_cast<long double>(100 * s.perYear) * static_cast<long double>(rate);
}

// With n dividends a year and annual percentages G and R, one period's
// growth factor is 1 + G / (100 n) = (100 n + G) / (100 n): the ratio
// q = (1 + a)/(1 + r) of a stage is (100 n + G)/(100 n + R), so q - 1 is
// (G - R)/(100 n + R), and the perpetuity's (1 + f)/(r - f) is
// (100 n + F)/(R - F). Each difference is formed from the typed decimals,
// so a growth rate next to the return keeps the digits it differs in.
StageSums::StageSums(const DividendStages& s) : stages_(s) {
  const mpz_class hundredN = 100 * mpz_class(s.perYear);
  const mpq_class finalPercent = typedRational(s.finalPercent);
  // The first stage with periods sets the first dividend: the last one this
  // loop, from stage 4 down, meets.
  mpq_class base = finalPercent;
  for (Int64 j = 4; j >= 1; --j) {
    const mpq_class growth = typedRational(s.growthPercent(j));
    growth_(j) = nearestWithRest(growth);
    onePlusGrowth_(j) = nearestLongDouble(hundredN + growth);
    if (s.length(j) > 0) base = growth;
  }
  final_ = nearestWithRest(finalPercent);
  onePlusFinal_ = nearestLongDouble(hundredN + finalPercent);
  // The first dividend is X: the stream is scaled by X / (1 + b), whose
  // ratio 100 n / (100 n + B) is 1 less B / (100 n + B). Growth rates are
  // above -100%, so 100 n + B is positive.
  const mpq_class onePlusBase = hundredN + base;
  logScale_ = sgn(onePlusBase) <= 0 ? std::nanl("")
                                    : std::log(typedValue(s.dividend)) +
                                          logFromExcess(nearestLongDouble(-base / onePlusBase), AtHalf::ByQuotient, [&] {
                                            return std::log(nearestLongDouble(hundredN / onePlusBase));
                                          });
}

StageValue StageSums::atTyped(double returnPercent) const {
  const mpz_class hundredN = 100 * mpz_class(stages_.perYear);
  const mpq_class r = typedRational(returnPercent);
  ReturnGaps g;
  g.onePlusReturn = nearestLongDouble(hundredN + r);
  g.aboveFinal = nearestLongDouble(r - typedRational(stages_.finalPercent));
  for (Int64 j = 1; j <= 4; ++j) g.growthLess(j) = nearestLongDouble(typedRational(stages_.growthPercent(j)) - r);
  return sums(g);
}

StageValue StageSums::at(long double returnPercent) const {
  ReturnGaps g;
  g.onePlusReturn = static_cast<long double>(100 * stages_.perYear) + returnPercent;
  g.aboveFinal = -differenceFrom(final_, returnPercent);
  for (Int64 j = 1; j <= 4; ++j) g.growthLess(j) = differenceFrom(growth_(j), returnPercent);
  return sums(g);
}

StageValue StageSums::aboveFinal(long double excess) const {
  ReturnGaps g;
  g.onePlusReturn = static_cast<long double>(100 * stages_.perYear) + final_.nearest + final_.rest + excess;
  g.aboveFinal = excess;
  for (Int64 j = 1; j <= 4; ++j) g.growthLess(j) = differenceFrom(growth_(j), final_.nearest) - final_.rest - excess;
  return sums(g);
}

StageValue StageSums::sums(const ReturnGaps& g) const {
  if (!(g.aboveFinal > 0)) return {kInfinity, kInfinity};

  // Term i: its logarithm and the mean period of its dividends counted from
  // today. Terms 1..4 are the finite stages (discounted by the stages before
  // them), term 5 the growing perpetuity after the last one.
  long double logTerm[5];
  long double period[5];
  int terms = 0;
  long double logDiscount = 0;  // log of the product of q_j^n_j over the stages so far
  long double before = 0;       // periods before the current stage
  for (Int64 j = 1; j <= 4; ++j) {
    const long double n = static_cast<long double>(stages_.length(j));
    if (!(n > 0)) continue;
    const long double x = logFromExcess(g.growthLess(j) / g.onePlusReturn, AtHalf::ByQuotient,
                                        [&] { return std::log(onePlusGrowth_(j) / g.onePlusReturn); });
    // The stage's n periods with x = ln q: the logarithm of G = sum of q^t
    // over t = 1..n, and the mean period A/G, where A = sum of t q^t.
    logTerm[terms] = logDiscount + x + logGeometricSum(x, n);
    period[terms] = before + meanTermNumber(x, n);
    ++terms;
    logDiscount += n * x;
    before += n;
  }
  logTerm[terms] = logDiscount + std::log(onePlusFinal_ / g.aboveFinal);
  period[terms] = before + g.onePlusReturn / g.aboveFinal;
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
  const long double scale = logScale_ + top;
  return {std::exp(scale + std::log(sum)), std::exp(scale + std::log(weightedSum))};
}
