#include "core/rational_rounding.h"

#include <limits>

#include "core/mpfr_variable.h"
#include "core/typed_rational.h"

long double nearestLongDouble(const mpq_class& q) {
  // 64 bits are a long double's mantissa: rounded once, by set_q, and then
  // converted exactly.
  MpfrVariable v(64);
  mpfr_set_q(v.get(), q.get_mpq_t(), MPFR_RNDN);
  return mpfr_get_ld(v.get(), MPFR_RNDN);
}

mpq_class exactRational(long double x) {
  MpfrVariable r(std::numeric_limits<long double>::digits);
  mpfr_set_ld(r.get(), x, MPFR_RNDN);  // exact: the precisions are the same
  mpq_class q;
  mpfr_get_q(q.get_mpq_t(), r.get());
  return q;
}

mpz_class flooredWhole(const mpq_class& q) {
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return whole;
}

mpz_class roundedWhole(const mpq_class& q) {
  // (2 |q| + 1) / 2 truncated, with the sign of q.
  const mpz_class twice = 2 * q.get_num() + sgn(q) * q.get_den();
  const mpz_class denominator = 2 * q.get_den();
  mpz_class whole;
  mpz_tdiv_q(whole.get_mpz_t(), twice.get_mpz_t(), denominator.get_mpz_t());
  return whole;
}

long double typedSum(double a, double b) { return nearestLongDouble(typedRational(a) + typedRational(b)); }

long double typedDifference(double a, double b) { return nearestLongDouble(typedRational(a) - typedRational(b)); }

NearestWithRest nearestWithRest(const mpq_class& q) {
  const long double nearest = nearestLongDouble(q);
  return {nearest, nearestLongDouble(q - exactRational(nearest))};
}
