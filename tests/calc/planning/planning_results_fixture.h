#pragma once
// Readers of the planning computations' outcomes, and the plans' sums added
// month by month in long double: the definitions themselves, independent of
// the closed forms the calculators use.

#include <gtest/gtest.h>

#include <cmath>

#include "flow/outcome.h"

// The result of an accepted computation; a failure of the test and
// `otherwise` for a refusal.
template <class R>
R acceptedOr(const Outcome<R>& o, const R& otherwise) {
  if (!o.refused()) return o.result();
  ADD_FAILURE() << o.refusal().message;
  return otherwise;
}

// The refusal of a computation; box -1 and no message where it was accepted.
template <class R>
Refusal refusalOf(const Outcome<R>& o) {
  return o.refused() ? o.refusal() : Refusal{-1, ""};
}

// A five-quantity plan solved from `typed` for its choice: the solved
// quantity within `tolerance` of `expected`, the other four as typed.
template <class Plan>
void expectSolvedFrom(const Outcome<Plan>& o, const Plan& typed, double expected, double tolerance) {
  ASSERT_FALSE(o.refused()) << o.refusal().message;
  const Plan& p = o.result();
  EXPECT_EQ(p.solved, typed.solved);
  const auto solved = static_cast<std::size_t>(typed.solved);
  EXPECT_NEAR(p.*Plan::kBoxes[solved], expected, tolerance);
  for (std::size_t i = 0; i < Plan::kBoxes.size(); ++i) {
    if (i != solved) {
      EXPECT_EQ(p.*Plan::kBoxes[i], typed.*Plan::kBoxes[i]) << i;
    }
  }
}

// The monthly rate of an annual percentage, in long double.
inline long double monthlyRate(long double annualPercent) {
  return std::pow(1.0L + annualPercent / 100.0L, 1.0L / 12.0L) - 1.0L;
}

// Wealth after `months` of deposits at the start of each month, the first
// `saving`, growing `growth`% a year, earning `ret`% a year.
inline long double savedWealth(long double saving, long double growth, long double ret, long double months) {
  const long double r = monthlyRate(ret), g = monthlyRate(growth);
  long double wealth = 0, deposit = saving;
  for (long double n = 1; n <= months; n += 1) {
    wealth = (wealth + deposit) * (1 + r);
    deposit *= 1 + g;
  }
  return wealth;
}

// Wealth needed today for `months` spendings at the start of each month, the
// first `spending`, growing `growth`% a year, at a return of `ret`% a year.
inline long double wealthNeeded(long double spending, long double ret, long double growth, long double months) {
  const long double r = monthlyRate(ret), g = monthlyRate(growth);
  long double wealth = 0, payment = spending;
  for (long double n = 0; n < months; n += 1) {
    wealth += payment;
    payment *= (1 + g) / (1 + r);
  }
  return wealth;
}
