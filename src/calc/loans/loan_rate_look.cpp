#include "calc/loans/loan_rate_look.h"

#include <mpfi.h>

#include <cmath>
#include <limits>

#include "core/mpfi_var.h"
#include "core/numeric.h"
#include "core/typed_rational.h"

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr double kNotSettled = std::numeric_limits<double>::quiet_NaN();

// The double nearest every number of v, where one double is: its two ends
// round to the same one.
bool nearestDouble(mpfi_srcptr v, double& out) {
  MpfrVariable end(mpfi_get_prec(v));
  mpfi_get_left(end, v);
  const double left = mpfr_get_d(end, MPFR_RNDN);
  mpfi_get_right(end, v);
  const double right = mpfr_get_d(end, MPFR_RNDN);
  if (std::isnan(left) || left != right) return false;
  out = left;
  return true;
}

// Whether |v| lies beyond the long double range: 1 all of it, 0 none of it,
// -1 open.
int beyondLongDouble(mpfi_srcptr v, mpfr_prec_t bits) {
  MpfiVar size(bits);
  mpfi_abs(size, v);
  MpfrVariable most(bits), end(bits);
  mpfr_set_ld(most, std::numeric_limits<long double>::max(), MPFR_RNDN);  // exact: 64 bits
  mpfi_get_left(end, size);
  if (mpfr_greater_p(end, most)) return 1;
  mpfi_get_right(end, size);
  return mpfr_lessequal_p(end, most) ? 0 : -1;
}

}  // namespace

LoanRateLook::LoanRateLook(const LevelLoan& loan)
    : amount_(loan.typedAmount), payment_(loan.typedPayment), count_(truncToInt64(static_cast<double>(loan.count))) {
  tolerance_ = amount_ / powerOfTen(6);
}

double LoanRateLook::value(double x) { return lookAt(x).value; }

bool LoanRateLook::accepted(double x) { return lookAt(x).accepted; }

double LoanRateLook::next(double x) { return lookAt(x).next; }

const LoanRateLook::Look& LoanRateLook::lookAt(double x) {
  if (looked_ && here_.x == x) return here_;
  here_ = Look{.x = x};
  looked_ = true;
  for (mpfr_prec_t bits = kLeastBits; bits <= kMostBits; bits *= 2) {
    if (settle(here_, bits)) return here_;
  }
  // Within the stop test on both sides of 0: the root itself.
  if (here_.aroundRoot) {
    here_.valued = true;
    here_.value = 0;
    here_.next = kNotSettled;
    return here_;
  }
  // Unsettled: no side taken.
  unsettled_ = true;
  if (!here_.valued) here_.value = kNotSettled;
  here_.next = kNotSettled;
  return here_;
}

bool LoanRateLook::settle(Look& look, mpfr_prec_t bits) const {
  MpfiVar r(bits), n(bits), exponent(bits), lost(bits), f(bits);
  mpfi_set_d(r, look.x);
  mpfi_set_z(n, count_.get_mpz_t());
  MpfiVar amount(bits), payment(bits);
  mpfi_set_q(amount, amount_.get_mpq_t());
  mpfi_set_q(payment, payment_.get_mpq_t());
  if (look.x == 0) {
    mpfi_mul(f, n, payment);
  } else {
    mpfi_log1p(exponent, r);
    mpfi_mul(exponent, exponent, n);
    mpfi_neg(exponent, exponent);  // -n ln(1 + x)
    mpfi_expm1(lost, exponent);
    mpfi_neg(lost, lost);  // 1 - (1 + x)^-n, without cancellation
    mpfi_mul(f, payment, lost);
    mpfi_div(f, f, r);
  }
  mpfi_sub(f, f, amount);
  if (mpfi_nan_p(f)) return false;
  if (!look.valued && !settleValue(look, f, bits)) return false;
  // No step from a value beyond the range, nor from the root.
  if (look.endless || look.accepted) {
    look.next = kNotSettled;
    return true;
  }

  MpfiVar slope(bits);
  if (look.x == 0) {
    // -payment n (n + 1) / 2
    const mpq_class atZero = -payment_ * count_ * (count_ + 1) / 2;
    mpfi_set_q(slope, atZero.get_mpq_t());
  } else {
    // payment (n (1 + x)^-n / (x (1 + x)) - (1 - (1 + x)^-n) / x^2)
    MpfiVar term(bits), grown(bits);
    mpfi_ui_sub(term, 1, lost);
    mpfi_mul(term, term, n);
    mpfi_add_ui(grown, r, 1);
    mpfi_mul(grown, grown, r);
    mpfi_div(term, term, grown);
    mpfi_div(slope, lost, r);
    mpfi_div(slope, slope, r);
    mpfi_sub(slope, term, slope);
    mpfi_mul(slope, slope, payment);
  }
  if (mpfi_nan_p(slope) || mpfi_has_zero(slope) > 0) return false;
  const int steep = beyondLongDouble(slope, bits);
  if (steep < 0) return false;
  if (steep == 1) {
    look.next = kNotSettled;
    return true;
  }
  MpfiVar next(bits);
  mpfi_div(next, f, slope);
  mpfi_d_sub(next, look.x, next);
  return nearestDouble(next, look.next);
}

bool LoanRateLook::settleValue(Look& look, mpfi_srcptr f, mpfr_prec_t bits) const {
  const int endless = beyondLongDouble(f, bits);
  if (endless < 0) return false;
  if (endless == 1) {
    look.endless = true;
    look.value = mpfi_is_strictly_pos(f) > 0 ? kEndless : -kEndless;
    look.valued = true;
    return true;
  }
  // Within the stop test: all of |f| at most the bound; beyond it: all of
  // |f| above it.
  MpfiVar size(bits), bound(bits);
  mpfi_abs(size, f);
  mpfi_set_q(bound, tolerance_.get_mpq_t());
  MpfrVariable end(bits), limit(bits);
  mpfi_get_right(end, size);
  mpfi_get_left(limit, bound);
  const bool within = mpfr_lessequal_p(end, limit);
  mpfi_get_left(end, size);
  mpfi_get_right(limit, bound);
  if (!within && !mpfr_greater_p(end, limit)) return false;
  look.accepted = within;
  if (!nearestDouble(f, look.value)) {
    look.aroundRoot = within && mpfi_has_zero(f) > 0;
    return false;
  }
  look.aroundRoot = false;
  look.valued = true;
  return true;
}
