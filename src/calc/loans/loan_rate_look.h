#pragma once
// The loan-rate search's look at one periodic rate x (a double above -1)
// once it searches a bracket on doubles, each decision the exact value's for
// the decimals in the boxes: what the payments repay beyond the amount,
// f(x), and its slope f'(x) (LevelLoanEquations below), as intervals (MPFI)
// at kFirstExactBits, then at twice as many until they settle: the double
// nearest f(x), whether |f(x)| is within the stop test, whether f(x) or
// f'(x) lies beyond the long double range (where the search in long double
// meets an infinity and takes no step), and the double nearest Newton's next
// iterate x - f(x) / f'(x).
//
// f and f' are rationals at a double x, so a decision can fall exactly on
// its boundary (a value exactly at the stop test's bound, a step exactly
// halfway between two doubles), where no interval settles it: past
// kMostExactBits the look is unsettled and the search is not kept, rather
// than take a side the arithmetic has not shown. An exact root is the one
// boundary told apart: an interval around 0 within the stop test even at
// kMostExactBits is a root, whatever its sign.

#include <mpfr.h>

#include <cmath>
#include <limits>
#include <vector>

#include <gmpxx.h>

#include "calc/loans/loan_math.h"
#include "core/mpfi_var.h"
#include "core/mpfr_variable.h"

// The two equations in any number type Num (double, long double, MpfiVar),
// the count in Whole (the same, or long for intervals), at a rate x
// other than 0 from the discount (1 + x)^-n, and at 0 on their own.
template <typename Num, typename Whole>
struct LevelLoanEquations {
  Num amount, payment;
  Whole count;

  // (1 + x)^-n
  Num discount(const Num& x) const {
    using std::pow;
    return pow(1 + x, Whole(-count));
  }
  // f(x) = payment (1 - (1 + x)^-n) / x - amount
  Num value(const Num& x, const Num& discount) const { return payment * (1 - discount) / x - amount; }
  // f'(x) = payment (n (1 + x)^-n / (x (1 + x)) - (1 - (1 + x)^-n) / x^2)
  Num slope(const Num& x, const Num& discount) const {
    return payment * (count * discount / (x * (1 + x)) - (1 - discount) / (x * x));
  }
  // f(0) = n payment - amount
  Num valueAtZero() const { return count * payment - amount; }
  // f'(0) = -payment n (n + 1) / 2
  Num slopeAtZero() const { return -payment * count * (count + 1) / 2; }
};

class LoanRateLook {
 public:
  explicit LoanRateLook(const LevelLoan& loan);

  struct Look {
    double x = 0;
    // The double nearest f(x); +-infinity beyond the long double range; 0 at
    // a root; NaN where the look cannot be settled.
    double value = std::numeric_limits<double>::quiet_NaN();
    // The double nearest x - f(x) / f'(x); NaN where f(x) or f'(x) lies
    // beyond the long double range, at a root, or where the look cannot be
    // settled.
    double next = std::numeric_limits<double>::quiet_NaN();
    bool accepted = false;  // |f(x)| within the searches' stop test (exactLoanStopTolerance)
    bool endless = false;   // |f(x)| beyond the long double range
    bool aroundRoot = false;  // the last try: within the stop test around 0
  };
  // Settles the look at x, kept for the next call at the same x.
  const Look& at(double x);

  // Some look could not be settled: the search is not to be trusted.
  bool unsettled() const { return unsettled_; }

 private:
  // The entries as intervals at one precision, and the stop test's bound.
  struct Entries {
    LevelLoanEquations<MpfiVar, long> loan;
    MpfiVar bound;
  };
  // One try at `bits`: false where an interval leaves a decision open.
  bool settle(Look& look, const Entries& at);

  mpq_class amount_, payment_, tolerance_;
  long count_;
  // At kFirstExactBits, twice as many, ..., each made when first needed.
  std::vector<Entries> entries_;
  MpfrVariable most_{std::numeric_limits<long double>::digits};  // the largest long double
  Look here_{.x = std::numeric_limits<double>::quiet_NaN()};  // none yet
  bool unsettled_ = false;
};
