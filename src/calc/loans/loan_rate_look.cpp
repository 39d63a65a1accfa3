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

}  // namespace

// The entries as intervals at one precision, made once, and the room every
// look at that precision works in (no number is made or freed a look).
struct LoanRateLook::Room {
  Room(const LoanRateLook& look, mpfr_prec_t bits)
      : amount(bits), payment(bits), count(bits), bound(bits), r(bits), lost(bits), f(bits), slope(bits),
        term(bits), grown(bits), size(bits), end(bits), low(bits), high(bits), most(bits) {
    mpfi_set_q(amount, look.amount_.get_mpq_t());
    mpfi_set_q(payment, look.payment_.get_mpq_t());
    mpfi_set_z(count, look.count_.get_mpz_t());
    mpfi_set_q(bound, look.tolerance_.get_mpq_t());
    down = -look.count_;
    mpfr_set_ld(most, std::numeric_limits<long double>::max(), MPFR_RNDN);  // exact: 64 bits
  }

  // The double nearest every number of v, where one double is: its two
  // ends round to the same one.
  bool nearestDouble(mpfi_srcptr v, double& out) {
    mpfi_get_left(end, v);
    const double left = mpfr_get_d(end, MPFR_RNDN);
    mpfi_get_right(end, v);
    const double right = mpfr_get_d(end, MPFR_RNDN);
    if (std::isnan(left) || left != right) return false;
    out = left;
    return true;
  }

  // Whether |v| lies beyond the long double range: 1 all of it, 0 none of
  // it, -1 open.
  int beyondLongDouble(mpfi_srcptr v) {
    mpfi_abs(size, v);
    mpfi_get_left(end, size);
    if (mpfr_greater_p(end, most)) return 1;
    mpfi_get_right(end, size);
    return mpfr_lessequal_p(end, most) ? 0 : -1;
  }

  // lost = (1 + x)^-n for x in r (one number above -1): the power is monotone in the
  // base, so its ends are the powers of the base's ends, each rounded
  // outward (MPFR's powers to whole exponents are correctly rounded; where
  // the base is one number, the upper end is the lower one or the number
  // just above it).
  void discount() {
    const bool point = mpfi_add_ui(grown, r, 1) == 0;  // r is one number
    mpfi_get_right(end, grown);
    const int inexact = mpfr_pow_z(low, end, down.get_mpz_t(), MPFR_RNDD);
    if (point) {
      mpfr_set(high, low, MPFR_RNDN);
      if (inexact != 0) mpfr_nextabove(high);
    } else {
      mpfi_get_left(end, grown);
      mpfr_pow_z(high, end, down.get_mpz_t(), MPFR_RNDU);
    }
    mpfi_interv_fr(lost, low, high);
  }

  MpfiVar amount, payment, count, bound;
  mpz_class down;  // -n
  MpfiVar r, lost, f, slope, term, grown, size;
  MpfrVariable end, low, high, most;
};

LoanRateLook::LoanRateLook(const LevelLoan& loan)
    : amount_(loan.typedAmount), payment_(loan.typedPayment), count_(truncToInt64(static_cast<double>(loan.count))) {
  tolerance_ = amount_ / powerOfTen(6);
}

LoanRateLook::~LoanRateLook() = default;

LoanRateLook::Room& LoanRateLook::roomAt(mpfr_prec_t bits) {
  std::size_t k = 0;
  while ((kLeastBits << k) < bits) ++k;
  if (!rooms_.at(k)) rooms_.at(k) = std::make_unique<Room>(*this, bits);
  return *rooms_.at(k);
}

double LoanRateLook::value(double x) { return lookAt(x).value; }

bool LoanRateLook::accepted(double x) { return lookAt(x).accepted; }

double LoanRateLook::next(double x) { return lookAt(x).next; }

const LoanRateLook::Look& LoanRateLook::lookAt(double x) {
  if (looked_ && here_.x == x) return here_;
  here_ = Look{.x = x};
  looked_ = true;
  for (mpfr_prec_t bits = kLeastBits; bits <= kMostBits; bits *= 2) {
    if (settle(here_, roomAt(bits))) return here_;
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

bool LoanRateLook::settle(Look& look, Room& w) {
  mpfi_set_d(w.r, look.x);
  if (look.x == 0) {
    mpfi_mul(w.f, w.count, w.payment);
  } else {
    // 1 - (1 + x)^-n: where the power is near 1 the difference loses
    // places, and the interval shows it (a higher precision follows).
    w.discount();
    mpfi_ui_sub(w.lost, 1, w.lost);
    mpfi_mul(w.f, w.payment, w.lost);
    mpfi_div(w.f, w.f, w.r);
  }
  mpfi_sub(w.f, w.f, w.amount);
  if (mpfi_nan_p(w.f)) return false;
  if (!look.valued && !settleValue(look, w)) return false;
  // No step from a value beyond the range, nor from the root.
  if (look.endless || look.accepted) {
    look.next = kNotSettled;
    return true;
  }

  if (look.x == 0) {
    // -payment n (n + 1) / 2
    const mpq_class atZero = -payment_ * count_ * (count_ + 1) / 2;
    mpfi_set_q(w.slope, atZero.get_mpq_t());
  } else {
    // payment (n (1 + x)^-n / (x (1 + x)) - (1 - (1 + x)^-n) / x^2)
    mpfi_ui_sub(w.term, 1, w.lost);
    mpfi_mul(w.term, w.term, w.count);
    mpfi_add_ui(w.grown, w.r, 1);
    mpfi_mul(w.grown, w.grown, w.r);
    mpfi_div(w.term, w.term, w.grown);
    mpfi_div(w.slope, w.lost, w.r);
    mpfi_div(w.slope, w.slope, w.r);
    mpfi_sub(w.slope, w.term, w.slope);
    mpfi_mul(w.slope, w.slope, w.payment);
  }
  if (mpfi_nan_p(w.slope) || mpfi_has_zero(w.slope) > 0) return false;
  const int steep = w.beyondLongDouble(w.slope);
  if (steep < 0) return false;
  if (steep == 1) {
    look.next = kNotSettled;
    return true;
  }
  // x - f / f', in the room of the slope.
  mpfi_div(w.slope, w.f, w.slope);
  mpfi_d_sub(w.slope, look.x, w.slope);
  return w.nearestDouble(w.slope, look.next);
}

bool LoanRateLook::settleValue(Look& look, Room& w) {
  const int endless = w.beyondLongDouble(w.f);
  if (endless < 0) return false;
  if (endless == 1) {
    look.endless = true;
    look.value = mpfi_is_strictly_pos(w.f) > 0 ? kEndless : -kEndless;
    look.valued = true;
    return true;
  }
  // Within the stop test: all of |f| at most the bound; beyond it: all of
  // |f| above it.
  mpfi_abs(w.size, w.f);
  mpfi_get_right(w.end, w.size);
  mpfi_get_left(w.low, w.bound);
  const bool within = mpfr_lessequal_p(w.end, w.low);
  mpfi_get_left(w.end, w.size);
  mpfi_get_right(w.low, w.bound);
  if (!within && !mpfr_greater_p(w.end, w.low)) return false;
  look.accepted = within;
  if (!w.nearestDouble(w.f, look.value)) {
    look.aroundRoot = within && mpfi_has_zero(w.f) > 0;
    return false;
  }
  look.aroundRoot = false;
  look.valued = true;
  return true;
}
