#include "calc/common/powered_sum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// exponent * ln(base), with a power of 0 or of base 1 exactly 1 whatever
// the other side (never 0 * infinity).
double logPower(double exponent, double logBase) {
  return exponent == 0 || logBase == 0 ? 0 : exponent * logBase;
}

double logTerm(const PoweredAmount& t, double logBase) {
  return std::log(std::abs(t.amount)) + logPower(t.exponent, logBase);
}

// The sum relative to its largest term, the amounts of equal exponent
// added first.
double sumOfLogs(std::span<const PoweredAmount> terms, double logBase) {
  std::vector<PoweredAmount> merged;
  for (const PoweredAmount& t : terms) {
    auto same = std::find_if(merged.begin(), merged.end(),
                             [&](const PoweredAmount& m) { return m.exponent == t.exponent; });
    if (same == merged.end()) {
      merged.push_back(t);
    } else {
      same->amount += t.amount;
    }
  }
  std::erase_if(merged, [](const PoweredAmount& m) { return m.amount == 0; });
  if (merged.empty()) return 0;

  double largest = -std::numeric_limits<double>::infinity();
  double signOfLargest = 0;
  for (const PoweredAmount& m : merged) {
    const double l = logTerm(m, logBase);
    if (l > largest) {
      largest = l;
      signOfLargest = m.amount;
    }
  }
  // Every term below any number, or one beyond any number.
  if (std::isinf(largest)) return largest < 0 ? 0 : fromLog(signOfLargest, largest);
  double relative = 0;
  for (const PoweredAmount& m : merged) relative += std::copysign(std::exp(logTerm(m, logBase) - largest), m.amount);
  if (relative == 0) return 0;
  return fromLog(relative, largest + std::log(std::abs(relative)));
}

}  // namespace

double fromLog(double sign, double logMagnitude) { return std::copysign(std::exp(logMagnitude), sign); }

double poweredSum(double base, std::span<const PoweredAmount> terms) {
  const double logBase = std::log(base);
  double sum = 0;
  for (const PoweredAmount& t : terms) {
    if (t.amount == 0) continue;
    const double power = std::pow(base, t.exponent);
    const double term = std::isnormal(power) ? t.amount * power : fromLog(t.amount, logTerm(t, logBase));
    if (!std::isfinite(term)) return sumOfLogs(terms, logBase);
    sum += term;
  }
  return sum;
}
