/*
 * Decides the sign of a level loan's duration from exact rationals of its typed entries; only the
 * power (1 + i)^-n goes into intervals, at whatever precision intervalSign asks for.
 */
#include "calc/loans/loan_duration_sign.h"

#include <gmpxx.h>

#include "core/mpfi_var.h"
#include "core/typed_rational.h"

std::optional<int> durationSign(const LoanTerms& t) {
  const mpq_class amount = typedRational(t.amount), payment = typedRational(t.payment);
  // The periodic rate, exactly: 6% at 12 payments a year gives 6 / 1200 = 1/200.
  const mpq_class i = typedRational(t.rate) / (100 * mpz_class(t.perYear));
  const long n = t.payments;
  if (sgn(i) == 0) return sgn(amount - payment * (n - 1) / 2);
  // n i (amount i - payment), and payment (1 + i).
  const mpq_class exactTerm = n * i * (amount * i - payment), weight = payment * (1 + i);
  return intervalSign([&](mpfr_prec_t bits) {
    const MpfiVar discount = pow(MpfiVar(bits, mpq_class(1 + i)), -n);
    return exactTerm + weight * (1 - discount);
  });
}
