#pragma once
// Which side of the price the present value of dated amounts lies on at one
// rate, settled for the decimals that were typed, and Newton's step from
// there: what the rate search asks at every rate it looks at.
//
// Settled in the cheapest way that is sure. First in doubles, where the
// value lies beyond their bound (irr_double_value.h); where only the side
// is asked and the dates are whole periods, also by Horner's rule
// (PeriodicSide). Where they leave the side open, from the typed decimals:
// where only today's amounts are left (the value the same at every rate),
// or at 0% (every amount counted whole), exactly in rationals; where every
// date is a whole number of years close to today, exactly in integers
// (irr_whole_years.h); else as an interval (irr_wide_value.h) at 128 bits,
// then twice as many, up to the bits the data need
// (WidePresentValue::neededBits). Nothing else decides how far it goes: the
// same entries always look the same.

#include <limits>
#include <optional>

#include "calc/cashflow/irr_double_value.h"
#include "calc/cashflow/irr_search.h"
#include "calc/cashflow/irr_whole_years.h"
#include "calc/cashflow/irr_wide_value.h"

class RateEvaluator {
 public:
  RateEvaluator(const FlowList& flows, double price);
  // Exact sums at their dates against a price of 0 (none of them 0); the
  // dates are kept by reference.
  explicit RateEvaluator(const std::vector<TypedDate>& dates);
  // It may refer to its own dates.
  RateEvaluator(const RateEvaluator&) = delete;
  RateEvaluator& operator=(const RateEvaluator&) = delete;

  // At `rate` (above -100%), with Newton's step where `withStep`; the last
  // rate asked is kept.
  RateLook at(double rate, bool withStep = true);

  // The sums at their dates less the price (lessPrice), made the first
  // time they are asked for.
  const std::vector<TypedDate>& terms();
  // The side by Horner's rule over the dates' periods, where they have
  // some (made the first time it is asked for); null where they have not.
  const PeriodicSide* periodic();

 private:
  // Where the doubles leave the side open: the typed decimals' ways, made
  // the first time they are needed (most searches never need them).
  struct Exact {
    Exact(const std::vector<TypedDate>& dates, double price, const std::vector<TypedDate>& terms);
    WidePresentValue wide;
    std::optional<WholeYearsExcess> whole;
    std::optional<int> everywhere;  // the side at every rate, where it is the same
  };
  const Exact& exact();
  // A side settled exactly (0: the value is the price).
  void settle(int side);
  // The side at 0%, exactly.
  int signAtZero();
  // The side where the doubles leave it open.
  void settleExactly(double rate, bool withStep);

  // The sums at their dates: the flows' (typedDates), or those given.
  std::vector<TypedDate> flowDates_;
  const std::vector<TypedDate>& dates_;
  std::optional<std::vector<TypedDate>> terms_;
  std::optional<std::optional<PeriodicSide>> periodic_;  // set once made
  double price_;
  DoubleExcessAt doubles_;
  std::optional<Exact> exact_;
  std::optional<int> atZero_;
  double rate_ = std::numeric_limits<double>::quiet_NaN();
  bool withStep_ = false;
  RateLook look_;
};
