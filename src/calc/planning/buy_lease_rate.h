#pragma once
// The arithmetic of a car lease: what its payments are worth at a periodic
// rate, the slope of that worth, and the implicit rate at which they are
// worth exactly the amount the lease finances.

#include <optional>

// `count` payments of `payment` at the end of each period, and `residual`
// together with the last one.
struct LeaseTerms {
  double payment = 0;
  double residual = 0;
  double count = 1;
};

// V(r) = X/(1+r) + ... + X/(1+r)^n + Res/(1+r)^n and its derivative dV/dr,
// for the typed X and Res.
struct LeaseWorth {
  long double value = 0;
  long double slope = 0;
};

// V and V' at the periodic rate r > -1, in closed form (geometric series),
// so the cost does not grow with the number of payments, in long double. Near
// r = 0 the series are evaluated without cancellation; where V or V' exceeds the range
// of a double (r close to -1) it is an infinity of the right sign, never NaN.
LeaseWorth leaseWorth(const LeaseTerms& t, double r);

enum class LeaseRateOutcome { Found, NoRate, NotSettled };

struct LeaseRate {
  LeaseRateOutcome outcome = LeaseRateOutcome::NoRate;
  double rate = 0;  // periodic rate, a fraction
};

// The periodic rate r > -1 with V(r) = financed (financed > 0). Newton's
// method from (Res / n + X) / financed, stopping at the first rate whose
// worth lies within 0.0001 x financed of the amount, or at a rate its step
// no longer moves where the root lies within a double of it (no double's
// worth meets the tolerance there). Its own steps are kept while they stay
// above -100% and settle within the step bound; otherwise the search runs
// again inside a bracket of a root, where a step that would leave the
// bracket bisects it instead. NoRate: no rate above -100% gives the amount.
// NotSettled: the search did not settle, or the rate that gives the amount
// lies between two neighbouring doubles, neither of which meets the
// tolerance.
LeaseRate leaseRate(const LeaseTerms& t, long double financed);
