#include "core/rational_value.h"

#include <mpfr.h>

#include "core/mpfi_var.h"

long double nearestLongDouble(const mpq_class& q) {
  // 64 bits are a long double's mantissa: rounded once, by set_q, and then
  // converted exactly.
  MpfrVar v(64);
  mpfr_set_q(v, q.get_mpq_t(), MPFR_RNDN);
  return mpfr_get_ld(v, MPFR_RNDN);
}
