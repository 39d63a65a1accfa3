#include "core/rational_value.h"

#include <mpfr.h>

#include "core/mpfr_variable.h"

long double nearestLongDouble(const mpq_class& q) {
  // 64 bits are a long double's mantissa: rounded once, by set_q, and then
  // converted exactly.
  MpfrVariable v(64);
  mpfr_set_q(v.get(), q.get_mpq_t(), MPFR_RNDN);
  return mpfr_get_ld(v.get(), MPFR_RNDN);
}
