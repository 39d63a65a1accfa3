#include "core/mpfi_var.h"

#include <cmath>

namespace {

// base^n through `power(out, end, rounding)`, MPFR's correctly rounded
// power of one number: increasing in the base for n >= 0, decreasing below.
template <typename Power>
MpfiVar outwardPower(const MpfiVar& base, bool negative, const Power& power) {
  const mpfr_prec_t bits = base.precision();
  MpfiVar result(bits);
  if (mpfr_sgn(base.lower()) <= 0 || mpfr_nan_p(base.upper())) return result;  // not a number
  MpfrVariable low(bits), high(bits);
  const int inexact = power(low, negative ? base.upper() : base.lower(), MPFR_RNDD);
  if (mpfr_equal_p(base.lower(), base.upper())) {
    // One number: rounded up, the power is the same or the number above.
    mpfr_set(high, low, MPFR_RNDN);
    if (inexact != 0) mpfr_nextabove(high);
  } else {
    power(high, negative ? base.lower() : base.upper(), MPFR_RNDU);
  }
  mpfi_interv_fr(result, low, high);
  return result;
}

}  // namespace

MpfiVar pow(const MpfiVar& base, const mpz_class& n) {
  return outwardPower(base, sgn(n) < 0, [&n](mpfr_ptr out, mpfr_srcptr end, mpfr_rnd_t rounding) {
    return mpfr_pow_z(out, end, n.get_mpz_t(), rounding);
  });
}

MpfiVar pow(const MpfiVar& base, long n) {
  return outwardPower(base, n < 0, [n](mpfr_ptr out, mpfr_srcptr end, mpfr_rnd_t rounding) {
    return mpfr_pow_si(out, end, n, rounding);
  });
}

std::optional<int> certainSign(const MpfiVar& v) {
  if (mpfi_nan_p(v)) return std::nullopt;
  if (mpfi_is_strictly_pos(v) > 0) return 1;
  if (mpfi_is_strictly_neg(v) > 0) return -1;
  if (mpfi_is_zero(v) > 0) return 0;
  return std::nullopt;
}

std::optional<double> nearestDouble(const MpfiVar& v) {
  const double left = mpfr_get_d(v.lower(), MPFR_RNDN), right = mpfr_get_d(v.upper(), MPFR_RNDN);
  if (std::isnan(left) || left != right) return std::nullopt;
  return left;
}
