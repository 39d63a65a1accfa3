#include "core/rational_rounding.h"

#include <limits>

#include <mpfr.h>

#include "core/typed_rational.h"

namespace {

constexpr mpfr_prec_t kLongDoubleBits = std::numeric_limits<long double>::digits;

// An MPFR number of a long double's precision, cleared when it goes.
class LongDoubleRegister {
 public:
  LongDoubleRegister() { mpfr_init2(x_, kLongDoubleBits); }
  ~LongDoubleRegister() { mpfr_clear(x_); }
  LongDoubleRegister(const LongDoubleRegister&) = delete;
  LongDoubleRegister& operator=(const LongDoubleRegister&) = delete;
  mpfr_ptr get() { return x_; }

 private:
  mpfr_t x_;
};

}  // namespace

long double nearestLongDouble(const mpq_class& q) {
  // Rounded once to 64 bits; MPFR's exponent range holds every rational
  // the program forms, so the long double it gives back is that rounding
  // (or an infinity beyond the long double range).
  LongDoubleRegister x;
  mpfr_set_q(x.get(), q.get_mpq_t(), MPFR_RNDN);
  return mpfr_get_ld(x.get(), MPFR_RNDN);
}

mpq_class exactRational(long double x) {
  LongDoubleRegister r;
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
