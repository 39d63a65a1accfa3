#pragma once
// Steps shared by the planning calculators' computations: the checks of a
// plan's horizon and boxes, a solved amount's limits, and the search for
// a monthly rate that makes a plan's value meet its target. For the search a
// calculator gives its own start, Newton step and stop test; they run as they
// are while every estimate stays above -100% and the search settles, and
// otherwise inside a bracket of monthly rates, with bisection wherever a step
// would leave it, so the search always ends.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/int64.h"
#include "flow/outcome.h"

// The check of one of boxes 2..5 of a five-box plan: a positive amount, or
// a rate above -100% (`rate`), refused with `message`.
struct PlanBoxCheck {
  bool rate = false;
  const char* message = "";
};

// The checks of a five-box plan in box order, the box of radio choice
// `solved` skipped, refusing the first that fails: the horizon in box 1
// (`years` as used, truncated or not, and `typedYears` as typed), which must
// be a whole number of at least one year, then `values` of boxes 2..5 by
// `checks`.
std::optional<Refusal> planRefusal(Int64 solved, double years, double typedYears, const std::array<double, 4>& values,
                                   const std::array<PlanBoxCheck, 4>& checks);

// A solved amount (a wealth, or a monthly saving or spending): itself, or a
// refusal on `refuseBox` with `message` when it is not a positive number the
// program can hold.
Outcome<double> planAmount(double amount, Int64 refuseBox, const std::string& message);

// A plan's rate solved with the calculator's own Newton iteration: the
// value's Newton step x - (value - target) / slope, stopped once the value
// is within `tolerance` times the target. The value, its slope and the
// target are in long double, so that the gap between value and target keeps
// its digits; the estimates are doubles, offsets from the first one.
struct PlanRate {
  // The plan's value, and its derivative in the monthly rate x, at the rate
  // whose ln(1 + x) is given.
  std::function<long double(long double logGrowth)> value;
  std::function<long double(long double logGrowth)> slope;
  long double target = 0;
  double tolerance = 0;
  bool increasing = true;  // the value rises with the rate
  // ln(1 + x) of the first estimate x (the other rate's, as the plan holds it).
  long double startLog = 0;
  std::string name;  // "rate of return", ..., for the refusals
};

// Solves it: the annual percentage, 100 ((1 + x)^12 - 1) for the monthly
// rate x found (in long double, rounded once), or a refusal on `refuseBox` when no rate
// was found or it is beyond the numbers shown.
Outcome<double> solvePlanRate(const PlanRate& p, Int64 refuseBox);

