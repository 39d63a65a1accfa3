#pragma once
// The present value of dated amounts less a price at one rate, from the
// decimals that were typed, as an interval (MPFI) at a chosen precision: its
// sign is settled wherever the interval leaves out 0. For amounts that cancel
// to high order near a rate (9.7 times 1, -4, 6, -4, 1 a year apart leave
// 9.7 r^4 / (1 + r)^5), where every double sum carries more rounding than
// the value the rate search asks about.
//
// The amounts due at one date are summed exactly first (GMP's rationals), so
// that amounts that cancel there leave the others whole; the dates are then
// taken in runs (dateRuns, irr_typed_dates.h), and the price as a run of its
// own. Every term is taken relative to the largest, so that terms far beyond
// the range of any number (an amount 9,999,999,999 years away) keep their
// sizes relative to one another: each first date's distance from the largest
// term's is exact, and only its product with ln(1 + r) rounds. A run below
// 2^-bits of the largest adds its size to the interval's width instead.

#include <gmpxx.h>
#include <mpfr.h>

#include <map>
#include <vector>

#include "calc/cashflow/irr_typed_dates.h"
#include "core/mpfi_var.h"

class WidePresentValue {
 public:
  WidePresentValue(const std::vector<TypedDate>& dates, double price);

  // The value less the price at `rate` (above -100%), at `bits` bits: its
  // side where the interval leaves out 0 (else 0, never exact), and Newton's
  // step from the midpoints, only where asked.
  RateLook at(double rate, mpfr_prec_t bits, bool withStep) const;

  // The most bits a sign is worked out to, from the data alone: 64; the
  // bits of the largest date's discount exponent (some 8 t at most), which
  // the exponential's argument loses; the bits the amounts' (and price's)
  // sizes span; and for each date beyond the first, the bits of the search's
  // settling distance and of the closest two dates' distance below a year.
  // Dated amounts of n dates have at most n - 1 roots, counted with their
  // orders; at the settling distance from a root of order k the value is
  // some (distance)^k of the terms' sizes, and at most n - 1 orders cancel.
  // The boxes bound it: twenty amounts of at most 10 digits, dates up to
  // 9,999,999,999 and at least 1e-9 apart, some 1,600 bits.
  mpfr_prec_t neededBits() const { return neededBits_; }

 private:
  // The runs' typed values as intervals at one precision, kept for the next
  // rate (each costs two divisions); filled as they are first asked for.
  struct Typed {
    std::vector<std::vector<MpfiVar>> amounts, weighted;  // by run
  };
  Typed& typedAt(mpfr_prec_t bits) const;

  struct Run {
    double first = 0;
    mpq_class firstTyped;
    // Due `first` + k years from now: the amounts, the same times their
    // dates (for the derivative), and their sizes (the price's: that of its
    // double).
    std::vector<mpq_class> amounts, weighted;
    std::vector<long double> sizes;
  };
  std::vector<Run> runs_;
  mutable std::map<mpfr_prec_t, Typed> typed_;
  mpfr_prec_t neededBits_ = 0;
};
