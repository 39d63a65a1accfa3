#include "core/typed_rational.h"

#include <cmath>
#include <cstdlib>

#include "core/decimal_round.h"

mpq_class powerOfTen(long p) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(p)));
  if (p >= 0) return mpq_class(power);
  return mpq_class(mpz_class(1), power);  // 1 over a positive whole number: in lowest terms
}

mpq_class typedRational(double x) {
  if (!std::isfinite(x) || x == 0) return mpq_class(0);
  const DecimalDigits d = decimalDigits(x);
  // 0.d1d2...dn x 10^p is the whole number d1d2...dn times 10^(p - n).
  mpq_class value(mpz_class(d.digits, 10));
  value *= powerOfTen(static_cast<long>(d.pointPos) - static_cast<long>(d.digits.size()));
  return d.negative ? mpq_class(-value) : value;
}
