#include "calc/equity/multistage_results.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/equity/multistage_math.h"
#include "calc/equity/multistage_return.h"
#include "input/boxes.h"
#include "core/numeric.h"
#include "core/typed_value.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kFiniteStages = 4;

const char* const kGrowthTooLow = "Please choose a growth rate that is larger than -100%.";
const char* const kPriceTooLarge = "The stock's price is too large to compute with these growth rates.";
const char* const kDurationTooLarge = "The stock's duration is too large to compute with these growth rates.";
const char* const kReturnNotFound = "The required return could not be found for this price.";
const char* const kReturnTooLarge = "The required return is too large to compute.";

// The grid as the computation reads it for `stages` (1..5): four finite
// stages, those beyond the chosen ones of length 1 at the final rate (which
// leaves the value as it is), then the final rate.
DividendStages readStages(const MultiStageEntries& in, Int64 stages) {
  DividendStages s;
  s.dividend = in.boxes(kDividendBox);
  s.perYear = std::max<Int64>(1, in.perYear);
  s.finalPercent = in.boxes(finalGrowthBox(stages));
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    const bool chosen = j < stages;
    s.length(j) = chosen ? truncToInt64(in.boxes(2 * j)) : 1;
    s.growthPercent(j) = chosen ? in.boxes(2 * j + 1) : s.finalPercent;
  }
  return s;
}

// The checks in order; the first failure refuses. Stage j's length and
// growth rate stand in boxes 2j and 2j + 1; a stage beyond the chosen ones
// has length 1 and the final rate, checked first.
std::optional<Refusal> checkEntries(const MultiStageEntries& in, Int64 stages, const DividendStages& s) {
  const Int64 finalBox = finalGrowthBox(stages);
  // Boxes written only by typing hold finite numbers; any other is refused
  // before the checks below compare it: the dividend, the lengths and rates
  // of the chosen finite stages, and the final rate.
  for (Int64 box = kDividendBox; box < 2 * stages; ++box) {
    if (auto r = refuseNotFinite(box, in.boxes(box))) return r;
  }
  if (auto r = refuseNotFinite(finalBox, s.finalPercent)) return r;
  const Int64 typedBox = in.solve == kSolveStockPrice ? kReturnBox : kPriceBox;
  if (in.solve == kSolveStockPrice || in.solve == kSolveRequiredReturn) {
    if (auto r = refuseNotFinite(typedBox, in.boxes(typedBox))) return r;
  }

  if (s.dividend < 0) return Refusal{kDividendBox, "Dividends cannot be negative."};
  if (s.dividend == 0) return Refusal{kDividendBox, "The intrinsic value of a stock that never pays dividends is zero."};
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    if (s.length(j) < 0) return Refusal{2 * j, "The length of a stage cannot be negative."};
  }
  if (s.finalPercent <= -100) return Refusal{finalBox, kGrowthTooLow};
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    if (s.growthPercent(j) <= -100) return Refusal{2 * j + 1, kGrowthTooLow};
  }
  if (in.solve == kSolveStockPrice) {
    const double required = in.boxes(kReturnBox);
    if (required <= -100) return Refusal{kReturnBox, "Please choose a required return that is larger than -100%."};
    if (s.finalPercent >= required) {
      return Refusal{kReturnBox,
                     stages == 1
                         ? "The value is infinite if the required return is not larger than the growth rate."
                         : "The value is infinite if the required return is not larger than the final growth rate."};
    }
  }
  if (in.solve != kSolveRequiredReturn) return std::nullopt;
  return positiveRefusal(kPriceBox, in.boxes(kPriceBox), "The stock's price must be a positive number.");
}

// The valuation with the required return typed: v.returnPercent is set.
Outcome<MultiStageValuation> solvePrice(MultiStageValuation v, const DividendStages& s) {
  const StageValue value = StageSums(s).atTyped(v.returnPercent);
  const double price = static_cast<double>(value.value);
  if (!std::isfinite(price)) return Refusal{kReturnBox, kPriceTooLarge};
  const double duration = static_cast<double>(value.weighted / value.value / static_cast<long double>(s.perYear));
  if (!std::isfinite(duration)) return Refusal{kReturnBox, kDurationTooLarge};
  v.price = price;
  v.durationYears = duration;
  return v;
}

// The valuation with the price typed: v.price is set.
Outcome<MultiStageValuation> solveReturn(MultiStageValuation v, const DividendStages& s) {
  const ReturnSolve solved = solveRequiredReturn(s, v.price);
  if (!solved.found) return Refusal{kPriceBox, kReturnNotFound};
  const double annual = 100 * solved.rate * static_cast<double>(s.perYear);
  if (!std::isfinite(annual)) return Refusal{kPriceBox, kReturnTooLarge};
  // The duration at the rate the search ends at, over the typed price; at
  // the root itself where no double rate prices the share within the
  // tolerance.
  const long double weighted = solved.between ? weightedAtRoot(s, v.price, solved.rate)
                                              : StageSums(s).at(annualPercent(s, solved.rate)).weighted;
  const double duration = static_cast<double>(weighted / typedValue(v.price) / static_cast<long double>(s.perYear));
  if (!std::isfinite(duration)) return Refusal{kPriceBox, kDurationTooLarge};
  v.returnPercent = annual;
  v.durationYears = duration;
  return v;
}

}  // namespace

Int64 finalGrowthBox(Int64 stages) { return stages < 5 ? 2 * stages + 1 : 10; }

MultiStageEntries multiStageEntries(const MainWindow& w, const MultiStageState& state) {
  MultiStageEntries e;
  e.stages = w.gChoice;
  e.perYear = state.frequency.perYear;
  e.solve = state.solve;
  for (Int64 i = 1; i <= kGridBoxes; ++i) e.boxes(i) = w.gBoxVal(i);
  return e;
}

Outcome<MultiStageValuation> valueMultiStage(const MultiStageEntries& in) {
  const Int64 stages = clampCount(in.stages, 1, kFiniteStages + 1);
  const DividendStages s = readStages(in, stages);
  if (std::optional<Refusal> refusal = checkEntries(in, stages, s)) return *refusal;

  const MultiStageValuation typed{.solved = in.solve,
                                  .stages = stages,
                                  .dividend = s.dividend,
                                  .returnPercent = in.boxes(kReturnBox),
                                  .price = in.boxes(kPriceBox)};
  if (in.solve == kSolveRequiredReturn) return solveReturn(typed, s);
  return solvePrice(typed, s);
}
