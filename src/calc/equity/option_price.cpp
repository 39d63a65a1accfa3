#include "calc/equity/option_price.h"

#include <cmath>
#include <limits>

#include "calc/common/numeric_rules.h"
#include "calc/equity/normal_distribution.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"
#include "core/typed_value.h"

namespace {

constexpr long kDaysAYear = 365;

// r t = rate days / 36500, the rate over the option's life, exactly: the
// put's discount factor D = 1 + r t is near 0 for a rate near -100% over a
// year.
mpq_class rateTerm(const OptionTerms& t) { return typedRational(t.ratePercent) * t.days / (100 * kDaysAYear); }

// ln(S/K) for the typed decimals S and K: by log1p of S/K - 1, exact before
// it is rounded, where the ratio is 1/2 or more.
long double logMoneyness(const mpq_class& stock, const mpq_class& strike) {
  const mpq_class ratio = stock / strike;
  const long double excess = nearestLongDouble(ratio - 1);
  return logFromExcess(excess, AtHalf::ByQuotient, [&ratio] { return std::log(nearestLongDouble(ratio)); });
}

// ln(1 + u) - u: by its power series near 0, where the difference cancels.
long double logOnePlusLessItself(long double u, long double logOnePlus) {
  if (std::fabs(u) >= 0.25L) return logOnePlus - u;
  long double sum = 0;
  long double power = u;
  for (int k = 2; k < 64; ++k) {
    power *= -u;
    const long double term = power / k;  // (-1)^(k+1) u^k / k
    sum += term;
    if (std::fabs(term) <= kSeriesPrecision * std::fabs(sum)) break;
  }
  return sum;
}

}  // namespace

CallPricer::CallPricer(const OptionTerms& t) {
  const mpq_class rt = rateTerm(t);
  const mpq_class factor = 1 + rt;
  if (sgn(factor) <= 0) {
    // Refused before any valuation: no figure is a number.
    stock_ = sqrtYears_ = drift_ = discounted_ = stockLessDiscounted_ = putWithoutCall_ = parityGap_ = std::nanl("");
    return;
  }
  const mpq_class stock = typedRational(t.stock), strike = typedRational(t.strike);
  stock_ = nearestLongDouble(stock);
  const long double u = nearestLongDouble(rt);
  sqrtYears_ = std::sqrt(static_cast<long double>(t.days) / kDaysAYear);
  drift_ = logMoneyness(stock, strike) + u;

  // K' = K e^(-rt) and S - K' from the typed decimals, exact but for the
  // factor e^(-rt) (below e, as D = 1 + rt is positive): S - K whole where
  // rt is 0, and S whole beside a K' that is all but 0. Near rt = 0 the
  // factor is 1 + (e^(-rt) - 1), so that S - K' is (S - K) + K (1 - e^(-rt)):
  // at the money an rt of 2e-45 (1e-48% over 203,548 years) leaves
  // K (1 - e^(-rt)) = 7.5e+213 beside S - K = 0. Further out e^(-rt) itself.
  const mpq_class discountFactor =
      std::fabs(u) < 0.5L ? mpq_class(1 + exactRational(std::expm1(-u))) : exactRational(std::exp(-u));
  const mpq_class discounted = strike * discountFactor;
  discounted_ = nearestLongDouble(discounted);
  stockLessDiscounted_ = nearestLongDouble(stock - discounted);

  // The put by parity, K/D + C - S: K/D - S where the call is 0, and the
  // parity gap of simple and continuous discounting, K/D (1 - D e^(-rt)),
  // beside the Black-Scholes put otherwise.
  const mpq_class strikeOverFactor = strike / factor;
  putWithoutCall_ = nearestLongDouble(strikeOverFactor - stock);
  const long double d = nearestLongDouble(factor);
  parityGap_ = nearestLongDouble(strikeOverFactor) * -std::expm1(logOnePlusLessItself(u, std::log(d)));
}

CallValue CallPricer::operator()(double sdPercent) const {
  const long double s = typedValue(sdPercent) / 100;
  const long double spread = s * sqrtYears_;  // s sqrt t
  const long double d1 = (spread * spread / 2 + drift_) / spread;
  const long double d2 = d1 - spread;

  // S N(d1) - K' N(d2) = S (N(d1) - N(d2)) + (S - K') N(d2): the first term
  // is the probability between d2 and d1, kept whole however close they lie
  // (a tiny standard deviation at the money), and an error in d1 and d2
  // alike moves the two terms by amounts that cancel, S phi(d1) = K' phi(d2).
  // Taken from the spread itself where d1 - d2 has lost its digits (d1 of
  // -8e-32 beside a spread of 1.4e-109).
  const long double between = cumulativeBelow(d1, spread);
  const long double n2 = cumulativeNormal(d2);
  const long double call = stock_ * between + (n2 == 0 ? 0 : stockLessDiscounted_ * n2);

  CallValue v;
  v.hedge = cumulativeNormal(d1);
  if (!(call >= 0)) {
    // Raised to 0: the put is K/D - S by parity.
    v.call = std::isnan(call) ? call : 0;
    v.put = putWithoutCall_;
  } else {
    v.call = call;
    // K/D + C - S = (K/D - K') + (K' N(-d2) - S N(-d1)): the parity gap and
    // the Black-Scholes put, K' (N(d1) - N(d2)) - (S - K') N(-d1). Both are
    // at least 0, so nothing cancels where the call is nearly S - K'.
    const long double n1Below = cumulativeNormal(-d1);
    v.put = parityGap_ + (discounted_ * between - (n1Below == 0 ? 0 : stockLessDiscounted_ * n1Below));
  }
  if (v.put < 0) v.put = 0;
  return v;
}

double CallPricer::hedgeWithoutDeviation() const {
  if (drift_ > 0) return 1;
  if (drift_ < 0) return 0;
  return 0.5;
}

bool putDiscountFactorPositive(const OptionTerms& t) { return sgn(1 + rateTerm(t)) > 0; }

long double putValue(const OptionTerms& t, double callPrice) {
  const mpq_class factor = 1 + rateTerm(t);
  if (sgn(factor) <= 0) return std::nanl("");
  // Exact: a price typed as the stock's own leaves K / D.
  const long double put =
      nearestLongDouble(typedRational(callPrice) - typedRational(t.stock) + typedRational(t.strike) / factor);
  return put < 0 ? 0 : put;
}

int compareWithIntrinsicValue(const OptionTerms& t, double callPrice) {
  if (!(t.stock > t.strike)) return callPrice > 0 ? 1 : (callPrice < 0 ? -1 : 0);
  // C - (S - K) from the typed decimals. In long double each of the three is
  // within half a unit in its last place, and each of the two sums adds as
  // much of its result: where the sum lies beyond those roundings its sign
  // stands. Otherwise it is decided exactly: a price typed as 796.6247
  // against 796.624 and 0.0007 leaves 0, where the nearest binary values
  // leave a remainder.
  const long double c = typedValue(callPrice), s = typedValue(t.stock), k = typedValue(t.strike);
  const long double excess = (c - s) + k;
  const long double doubt = 2 * std::numeric_limits<long double>::epsilon() * (std::fabs(c) + std::fabs(s) + std::fabs(k));
  if (excess > doubt) return 1;
  if (excess < -doubt) return -1;
  return sgn(typedRational(callPrice) - typedRational(t.stock) + typedRational(t.strike));
}
