#include "calc/common/power_sign.h"

#include "core/mpfi_var.h"

std::optional<int> powerSign(const mpq_class& rho, unsigned long n, const mpq_class& target) {
  // rho = p/q in lowest terms: rho^n = p^n/q^n is in lowest terms too, so it
  // can equal target only where p^n and q^n are target's own numerator and
  // denominator, whose bits bound n unless rho is 1. Below that bound the
  // power is taken exactly.
  const size_t targetBits = mpz_sizeinbase(target.get_num_mpz_t(), 2) + mpz_sizeinbase(target.get_den_mpz_t(), 2);
  if (rho == 1 || n <= targetBits) {
    mpz_class num, den;
    mpz_pow_ui(num.get_mpz_t(), rho.get_num_mpz_t(), n);
    mpz_pow_ui(den.get_mpz_t(), rho.get_den_mpz_t(), n);
    return sgn(mpq_class(num, den) - target);
  }
  // Not equal: n ln rho - ln target is not 0, and intervals narrow enough
  // leave 0 outside.
  return intervalSign([&](mpfr_prec_t bits) { return n * log(MpfiVar(bits, rho)) - log(MpfiVar(bits, target)); });
}
