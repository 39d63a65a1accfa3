#include "calc/loans/loan_rate_look.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/numeric.h"

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// Whether |v| (a number) lies above `high`: all of it (true), none of it
// above `low` (false), or open. Against the largest long double, and
// against the stop test's bound.
std::optional<bool> beyond(const MpfiVar& v, mpfr_srcptr low, mpfr_srcptr high) {
  const auto above = [](mpfr_srcptr end, mpfr_srcptr bound) { return mpfr_cmpabs(end, bound) > 0; };
  if (mpfi_is_strictly_pos(v) > 0 ? above(v.lower(), high) : mpfi_is_strictly_neg(v) > 0 && above(v.upper(), high)) {
    return true;
  }
  if (!above(v.lower(), low) && !above(v.upper(), low)) return false;
  return std::nullopt;
}

}  // namespace

LoanRateLook::LoanRateLook(const LevelLoan& loan)
    : amount_(loan.typedAmount),
      payment_(loan.typedPayment),
      tolerance_(exactLoanStopTolerance(loan)),
      count_(truncToInt64(static_cast<double>(loan.count))) {
  mpfr_set_ld(most_, std::numeric_limits<long double>::max(), MPFR_RNDN);  // exact: 64 bits
}

const LoanRateLook::Look& LoanRateLook::at(double x) {
  if (here_.x == x) return here_;
  here_ = Look{.x = x};
  std::size_t k = 0;
  for (mpfr_prec_t bits = kFirstExactBits; bits <= kMostExactBits; bits *= 2, ++k) {
    if (k == entries_.size()) {
      entries_.push_back({.loan = {.amount = MpfiVar(bits, amount_), .payment = MpfiVar(bits, payment_), .count = count_},
                          .bound = MpfiVar(bits, tolerance_)});
    }
    if (settle(here_, entries_[k])) return here_;
  }
  // Within the stop test on both sides of 0: the root itself.
  if (here_.aroundRoot) {
    here_.value = 0;
  } else {
    unsettled_ = true;  // no side taken
  }
  return here_;
}

bool LoanRateLook::settle(Look& look, const Entries& at) {
  const LevelLoanEquations<MpfiVar, long>& loan = at.loan;
  const mpfr_prec_t bits = at.bound.precision();
  const MpfiVar x(bits, look.x);
  // 1 - (1 + x)^-n in f and f': where the power is near 1 the difference
  // loses places, and the interval shows it (a higher precision follows).
  const bool zero = look.x == 0;
  const MpfiVar discount = zero ? MpfiVar(bits, 1L) : loan.discount(x);
  const MpfiVar f = zero ? loan.valueAtZero() : loan.value(x, discount);
  if (mpfi_nan_p(f)) return false;

  if (std::isnan(look.value)) {
    const std::optional<bool> endless = beyond(f, most_, most_);
    if (!endless) return false;
    if (*endless) {
      look.endless = true;
      look.value = certainSign(f) == 1 ? kEndless : -kEndless;
    } else {
      // Within the stop test: all of |f| at most the bound; beyond it: all
      // of |f| above it.
      const std::optional<bool> outside = beyond(f, at.bound.lower(), at.bound.upper());
      if (!outside) return false;
      look.accepted = !*outside;
      const std::optional<double> value = nearestDouble(f);
      look.aroundRoot = !value && look.accepted && mpfi_has_zero(f) > 0;
      if (!value) return false;
      look.value = *value;
    }
  }
  // No step from a value beyond the range, nor from the root.
  if (look.endless || look.accepted) return true;

  const MpfiVar slope = zero ? loan.slopeAtZero() : loan.slope(x, discount);
  if (certainSign(slope).value_or(0) == 0) return false;
  const std::optional<bool> steep = beyond(slope, most_, most_);
  if (!steep) return false;
  if (*steep) return true;  // no step either
  const std::optional<double> next = nearestDouble(look.x - f / slope);
  if (!next) return false;
  look.next = *next;
  return true;
}
