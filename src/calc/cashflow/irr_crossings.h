#pragma once
// Rates that part the crossings of the price, so that no two of them hide
// in one interval of the rate search's scan.
//
// With s = ln(1 + r), the present value less the price is a sum of
// exponentials over the dates t_0 < t_1 < ... < t_n (today's, where the
// price is due, among them):
//
//   f_0(s)     = sum_j a_j e^(-t_j s)
//   f_(k+1)(s) = sum_(j > k) a_j (t_0 - t_j) (t_1 - t_j) ... (t_k - t_j) e^(-t_j s)
//
// since the derivative of e^(t_k s) f_k(s) is e^(t_k s) f_(k+1)(s): each level
// has one term fewer. Where f_(k+1) keeps its side, e^(t_k s) f_k is monotone
// and f_k crosses 0 at most once (Rolle); a level whose coefficients change
// sign at most once crosses 0 at most once on the whole line (Descartes'
// rule of signs holds for such sums). So, from the first such level down to
// f_0, each level's rates part the next one's crossings: between two
// neighbouring rates where f_(k+1) changes side, f_k turns once, and a rate
// is added there where f_k lies on the side it turns to (found by bisecting
// where f_(k+1) changes side), unless f_k is shown to keep the other side
// over the rest of the bracket (its falling terms at one end and its rising
// ones at the other bound it there).
//
// The signs are the rate search's own (irr_evaluator.h): settled exactly
// from the typed decimals. A crossing of f_k left unparted is one of two
// that lie between two neighbouring doubles, where bisection ends: no rate
// of a double tells them apart.

#include <vector>

#include "calc/cashflow/irr_double_value.h"
#include "calc/cashflow/irr_evaluator.h"
#include "calc/cashflow/irr_typed_dates.h"

// A sum of terms a_j e^(-t_j s) in two sums, those that fall as the rate
// rises (a_j t_j > 0, and today's) and those that rise: over a stretch of
// rates from a to b the sum is at least the falling ones at b and the
// rising ones at a, and at most the reverse.
class StretchBounds {
 public:
  explicit StretchBounds(const std::vector<TypedDate>& terms);

  // The falling sum at one rate and the rising one at another (or the
  // same), in doubles.
  struct Ends {
    DoubleExcess falling, rising;
  };
  Ends at(double falling, double rising) const;

  // Whether the sum lies strictly on `side` at every rate from a to b: that
  // bound on its side, beyond the doubles' bounds and the roundings that
  // join them. From the sums at the two ends, or (with the same rate twice)
  // at one rate.
  static bool keepsSide(const Ends& a, const Ends& b, int side);

 private:
  DoubleExcessAt falling_, rising_;
};

// The rates strictly between `low` and `high`, in increasing order, between
// neighbours of which (and the ends) the present value less the price
// (`terms`: its sums at their dates, lessPrice) crosses 0 at most once; none
// where the coefficients change sign at most once. `value` is the rate
// search's evaluator of the same sum.
std::vector<double> crossingParts(RateEvaluator& value, const std::vector<TypedDate>& terms, double low, double high);
