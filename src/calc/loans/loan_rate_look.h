#pragma once
// The loan-rate search's look at one periodic rate x (a double above -1)
// once it searches a bracket on doubles, each decision the exact value's for
// the decimals in the boxes:
//
//   f(x)  = payment (1 - (1 + x)^-n) / x - amount  (n payment - amount at 0),
//   f'(x) = payment (n (1 + x)^-n / (x (1 + x)) - (1 - (1 + x)^-n) / x^2),
//
// what the payments repay beyond the amount and its slope, as intervals
// (MPFI) at 128 bits, then at twice as many until they settle: the double
// nearest f(x), whether |f(x)| is within amount / 10^6, whether f(x) or
// f'(x) lies beyond the long double range (where the search in long double
// meets an infinity and takes no step), and the double nearest Newton's next
// iterate x - f(x) / f'(x).
//
// f and f' are rationals at a double x, so a decision can fall exactly on
// its boundary (a value exactly at the stop test's bound, a step exactly
// halfway between two doubles), where no interval settles it: past
// kMostBits the look is unsettled and the search is not kept, rather than
// take a side the arithmetic has not shown. An exact root is the one
// boundary told apart: an interval around 0 within the stop test even at
// kMostBits is a root, whatever its sign.

#include <mpfi.h>
#include <mpfr.h>

#include <array>
#include <bit>
#include <memory>

#include <gmpxx.h>

#include "calc/loans/loan_math.h"

class LoanRateLook {
 public:
  explicit LoanRateLook(const LevelLoan& loan);

  // The double nearest f(x); +-infinity beyond the long double range; 0 at
  // a root; NaN where the look cannot be settled.
  double value(double x);
  // |f(x)| <= amount / 10^6.
  bool accepted(double x);
  // The double nearest x - f(x) / f'(x); NaN where f(x) or f'(x) lies
  // beyond the long double range, or the look cannot be settled.
  double next(double x);

  // Some look could not be settled: the search is not to be trusted.
  bool unsettled() const { return unsettled_; }

  static constexpr mpfr_prec_t kLeastBits = 128;
  static constexpr mpfr_prec_t kMostBits = 8192;

  LoanRateLook(const LoanRateLook&) = delete;
  LoanRateLook& operator=(const LoanRateLook&) = delete;
  ~LoanRateLook();

 private:
  struct Look {
    double x = 0;
    bool valued = false;  // value, accepted and endless settled
    double value = 0, next = 0;
    bool accepted = false, endless = false;
    bool aroundRoot = false;  // the last try: within the stop test around 0
  };
  // Settles the look at x, kept for the next call at the same x.
  const Look& lookAt(double x);
  // The entries and the working numbers at one precision, made once.
  struct Room;
  Room& roomAt(mpfr_prec_t bits);
  // One try at the room's precision: false where an interval leaves a
  // decision open.
  bool settle(Look& look, Room& w);
  bool settleValue(Look& look, Room& w);

  mpq_class amount_, payment_, tolerance_;
  mpz_class count_;
  // By precision: kLeastBits, twice that, ... kMostBits.
  std::array<std::unique_ptr<Room>, std::bit_width(static_cast<unsigned>(kMostBits / kLeastBits))> rooms_;
  Look here_;
  bool looked_ = false, unsettled_ = false;
};
