#include "calc/equity/option_price.h"

#include <cmath>

#include "calc/equity/normal_distribution.h"

namespace {

constexpr double kDaysAYear = 365;

// r t: the Treasury-bill rate as a continuous rate over the option's life.
double rateTerm(double ratePercent, Int64 days) {
  return (0.01 * ratePercent) * static_cast<double>(days) / kDaysAYear;
}

}  // namespace

CallValue blackScholesCall(double S, double K, Int64 days, double ratePercent, double sdPercent) {
  const double s = 0.01 * sdPercent;
  const double t = static_cast<double>(days) / kDaysAYear;
  const double rt = rateTerm(ratePercent, days);
  const double d1 = (std::pow(s, 2) * (0.5 * t) + (std::log(S / K) + rt)) / (s * std::sqrt(t));
  const double d2 = d1 - s * std::sqrt(t);
  const double n1 = cumulativeNormal(d1);
  const double n2 = cumulativeNormal(d2);

  // K N(d2) e^(-rt); through logarithms where the factors alone overflow
  // (a strongly negative rate over a long life with a tiny probability).
  double strike = 0;
  if (n2 > 0) {
    strike = K * n2 * std::exp(-rt);
    if (std::isinf(strike)) strike = std::exp(std::log(K) + std::log(n2) - rt);
  }
  double call = S * n1 - strike;
  if (call < 0) call = 0;
  return {call, n1};
}

double hedgeRatioWithoutDeviation(double S, double K, Int64 days, double ratePercent) {
  const double drift = std::log(S / K) + rateTerm(ratePercent, days);
  if (drift > 0) return 1;
  if (drift < 0) return 0;
  return 0.5;
}

double putDiscountFactor(const OptionTerms& t) {
  return 1 + 0.01 * t.ratePercent * static_cast<double>(t.days) / kDaysAYear;
}

double putValue(const OptionTerms& t, double call) {
  const double put = t.strike / putDiscountFactor(t) + call - t.stock;
  return put < 0 ? 0 : put;
}
