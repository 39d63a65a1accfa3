#include "calc/loans/loan_rate_look.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/mpfi_var.h"
#include "core/numeric.h"

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr double kNotSettled = std::numeric_limits<double>::quiet_NaN();

// Whether |v| (a number) lies beyond the long double range: all of it, none
// of it, or open.
std::optional<bool> beyondLongDouble(const MpfiVar& v) {
  const MpfiVar size = abs(v);
  constexpr long double kMost = std::numeric_limits<long double>::max();
  if (mpfr_cmp_ld(size.lower(), kMost) > 0) return true;
  if (mpfr_cmp_ld(size.upper(), kMost) <= 0) return false;
  return std::nullopt;
}

}  // namespace

LoanRateLook::LoanRateLook(const LevelLoan& loan)
    : amount_(loan.typedAmount),
      payment_(loan.typedPayment),
      tolerance_(exactLoanStopTolerance(loan)),
      count_(truncToInt64(static_cast<double>(loan.count))) {}

double LoanRateLook::value(double x) { return lookAt(x).value; }

bool LoanRateLook::accepted(double x) { return lookAt(x).accepted; }

double LoanRateLook::next(double x) { return lookAt(x).next; }

const LoanRateLook::Look& LoanRateLook::lookAt(double x) {
  if (looked_ && here_.x == x) return here_;
  here_ = Look{.x = x};
  looked_ = true;
  for (mpfr_prec_t bits = kFirstExactBits; bits <= kMostBits; bits *= 2) {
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

bool LoanRateLook::settle(Look& look, mpfr_prec_t bits) {
  const LevelLoanEquations<MpfiVar, mpz_class> loan{
      .amount = MpfiVar(bits, amount_), .payment = MpfiVar(bits, payment_), .count = count_};
  const MpfiVar x(bits, look.x);
  // 1 - (1 + x)^-n in f and f': where the power is near 1 the difference
  // loses places, and the interval shows it (a higher precision follows).
  const bool zero = look.x == 0;
  const MpfiVar discount = zero ? MpfiVar(bits, 1L) : loan.discount(x);
  const MpfiVar f = zero ? loan.valueAtZero() : loan.value(x, discount);
  if (mpfi_nan_p(f)) return false;

  if (!look.valued) {
    const std::optional<bool> endless = beyondLongDouble(f);
    if (!endless) return false;
    if (*endless) {
      look.endless = true;
      look.value = certainSign(f) == 1 ? kEndless : -kEndless;
      look.valued = true;
    } else {
      // Within the stop test: all of |f| at most the bound; beyond it: all
      // of |f| above it.
      const MpfiVar size = abs(f), bound(bits, tolerance_);
      const bool within = mpfr_lessequal_p(size.upper(), bound.lower());
      if (!within && !mpfr_greater_p(size.lower(), bound.upper())) return false;
      look.accepted = within;
      const std::optional<double> value = nearestDouble(f);
      look.aroundRoot = !value && within && mpfi_has_zero(f) > 0;
      if (!value) return false;
      look.value = *value;
      look.valued = true;
    }
  }
  // No step from a value beyond the range, nor from the root.
  if (look.endless || look.accepted) {
    look.next = kNotSettled;
    return true;
  }

  const MpfiVar slope = zero ? loan.slopeAtZero() : loan.slope(x, discount);
  if (certainSign(slope).value_or(0) == 0) return false;
  const std::optional<bool> steep = beyondLongDouble(slope);
  if (!steep) return false;
  if (*steep) {
    look.next = kNotSettled;
    return true;
  }
  const std::optional<double> next = nearestDouble(look.x - f / slope);
  if (!next) return false;
  look.next = *next;
  return true;
}
