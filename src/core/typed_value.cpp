/*
 * Reparses a double's shortest decimal as a long double, keeping typed digits the double loses.
 */
#include "core/typed_value.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/decimal_round.h"

long double typedValue(double x) {
  if (!std::isfinite(x) || x == 0) return x;
  const DecimalDigits d = decimalDigits(x);
  // 0.d1d2...dn x 10^p, read without the process locale.
  const std::string text = "0." + d.digits + "e" + std::to_string(d.pointPos);
  // If parsing fails, v keeps x unchanged.
  long double v = x;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return d.negative ? -v : v;
}
