#include "core/mpfi_var.h"

#include <array>
#include <cmath>

namespace {

// The storage of the intervals freed on this thread, kept for the next ones
// made there at the same precision, up to kKeptIntervals of them.
constexpr int kKeptIntervals = 32;
struct FreedIntervals {
  std::array<__mpfi_struct, kKeptIntervals> kept{};
  int count = 0;
  ~FreedIntervals();
};
// Set once the thread's store is gone (at its end, before the variables of
// static duration): the intervals freed after it are cleared at once.
thread_local bool storeGone = false;
thread_local FreedIntervals freed;

FreedIntervals::~FreedIntervals() {
  for (int i = 0; i < count; ++i) mpfi_clear(&kept[static_cast<std::size_t>(i)]);
  storeGone = true;
}

}  // namespace

void MpfiVar::make(mpfr_prec_t bits) {
  for (int i = storeGone ? 0 : freed.count; i-- > 0;) {
    __mpfi_struct& kept = freed.kept[static_cast<std::size_t>(i)];
    if (mpfr_get_prec(&kept.left) != bits) continue;
    *v_ = kept;
    kept = freed.kept[static_cast<std::size_t>(--freed.count)];
    return;
  }
  mpfi_init2(v_, bits);
}

void MpfiVar::release() {
  if (storeGone || freed.count == kKeptIntervals) {
    mpfi_clear(v_);
    return;
  }
  freed.kept[static_cast<std::size_t>(freed.count++)] = *v_;
}

// The power is increasing in the base for n >= 0 and decreasing below: its
// ends are MPFR's correctly rounded powers of the base's ends. They are taken
// to n as a whole number of GMP, which MPFR takes sooner than a negative
// long: n read in place, with nothing allocated.
MpfiVar pow(const MpfiVar& base, long n) {
  MpfiVar result(base.precision());
  if (mpfr_sgn(base.lower()) <= 0 || mpfr_nan_p(base.upper())) return result;  // not a number
  const mp_limb_t size = n < 0 ? 0 - static_cast<mp_limb_t>(n) : static_cast<mp_limb_t>(n);
  mpz_t whole;
  const mpz_srcptr power = mpz_roinit_n(whole, &size, n < 0 ? -1 : (n > 0 ? 1 : 0));
  // The ends made in place: low <= high, the power being monotone.
  mpfr_ptr low = &result.get()->left, high = &result.get()->right;
  const int inexact = mpfr_pow_z(low, n < 0 ? base.upper() : base.lower(), power, MPFR_RNDD);
  if (mpfr_equal_p(base.lower(), base.upper())) {
    // One number: rounded up, the power is the same or the number above.
    mpfr_set(high, low, MPFR_RNDN);
    if (inexact != 0) mpfr_nextabove(high);
  } else {
    mpfr_pow_z(high, n < 0 ? base.lower() : base.upper(), power, MPFR_RNDU);
  }
  return result;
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
