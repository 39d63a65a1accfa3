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

// The grid as the computation reads it: four finite stages, those beyond
// the chosen ones of length 1 at the final rate (which leaves the value as
// it is), then the final rate.
struct StageEntries {
  Int64 stages = 1;
  Array1<Int64, kFiniteStages> lengthBox;  // 0: a stage beyond the chosen ones
  Array1<Int64, kFiniteStages> length;
  Array1<double, kFiniteStages> growth;    // percent a year
  Int64 finalBox = 3;
  double finalGrowth = 0;
};

StageEntries readStages(const MultiStageEntries& in) {
  StageEntries e;
  e.stages = clampCount(in.stages, 1, kFiniteStages + 1);
  e.finalBox = finalGrowthBox(e.stages);
  e.finalGrowth = in.boxes(e.finalBox);
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    const bool chosen = j < e.stages;
    e.lengthBox(j) = chosen ? 2 * j : 0;
    e.length(j) = chosen ? truncToInt64(in.boxes(2 * j)) : 1;
    e.growth(j) = chosen ? in.boxes(2 * j + 1) : e.finalGrowth;
  }
  return e;
}

// Boxes written only by typing hold finite numbers; any other is refused
// before the checks below compare it.
std::optional<Refusal> refuseNotFiniteEntry(const MultiStageEntries& in, const StageEntries& e) {
  if (auto r = refuseNotFinite(kDividendBox, in.boxes(kDividendBox))) return r;
  for (Int64 j = 1; j < e.stages; ++j) {
    if (auto r = refuseNotFinite(2 * j, in.boxes(2 * j))) return r;
    if (auto r = refuseNotFinite(2 * j + 1, e.growth(j))) return r;
  }
  if (auto r = refuseNotFinite(e.finalBox, e.finalGrowth)) return r;
  if (in.solve == kSolveStockPrice) return refuseNotFinite(kReturnBox, in.boxes(kReturnBox));
  if (in.solve == kSolveRequiredReturn) return refuseNotFinite(kPriceBox, in.boxes(kPriceBox));
  return std::nullopt;
}

// The checks in order; the first failure refuses.
std::optional<Refusal> checkEntries(const MultiStageEntries& in, const StageEntries& e) {
  if (auto r = refuseNotFiniteEntry(in, e)) return r;
  const double dividend = in.boxes(kDividendBox);
  if (dividend < 0) return Refusal{kDividendBox, "Dividends cannot be negative."};
  if (dividend == 0) return Refusal{kDividendBox, "The intrinsic value of a stock that never pays dividends is zero."};
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    if (e.length(j) < 0) return Refusal{e.lengthBox(j), "The length of a stage cannot be negative."};
  }
  if (e.finalGrowth <= -100) return Refusal{e.finalBox, kGrowthTooLow};
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    if (e.growth(j) <= -100) return Refusal{2 * j + 1, kGrowthTooLow};
  }
  if (in.solve == kSolveStockPrice) {
    const double required = in.boxes(kReturnBox);
    if (required <= -100) return Refusal{kReturnBox, "Please choose a required return that is larger than -100%."};
    if (e.finalGrowth >= required) {
      return Refusal{kReturnBox,
                     e.stages == 1
                         ? "The value is infinite if the required return is not larger than the growth rate."
                         : "The value is infinite if the required return is not larger than the final growth rate."};
    }
  }
  if (in.solve == kSolveRequiredReturn && in.boxes(kPriceBox) <= 0) {
    return Refusal{kPriceBox, "The stock's price must be a positive number."};
  }
  return std::nullopt;
}

DividendStages dividendStages(double dividend, const StageEntries& e, Int64 perYear) {
  DividendStages s;
  s.dividend = dividend;
  s.perYear = perYear;
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    s.length(j) = e.length(j);
    s.growthPercent(j) = e.growth(j);
  }
  s.finalPercent = e.finalGrowth;
  return s;
}

// A figure of the valuation as the double it is shown from; infinity beyond
// the double range.
double shown(long double x) { return static_cast<double>(x); }

// The valuation with the required return typed: v.returnPercent is set.
Outcome<MultiStageValuation> solvePrice(MultiStageValuation v, const DividendStages& s) {
  const StageValue value = StageSums(s).atTyped(v.returnPercent);
  const double price = shown(value.value);
  if (!std::isfinite(price)) return Refusal{kReturnBox, kPriceTooLarge};
  const double duration = shown(value.weighted / value.value / static_cast<long double>(s.perYear));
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
  const double duration = shown(weighted / typedValue(v.price) / static_cast<long double>(s.perYear));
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
  const StageEntries e = readStages(in);
  if (std::optional<Refusal> refusal = checkEntries(in, e)) return *refusal;

  const MultiStageValuation typed{.solved = in.solve,
                                  .stages = e.stages,
                                  .dividend = in.boxes(kDividendBox),
                                  .returnPercent = in.boxes(kReturnBox),
                                  .price = in.boxes(kPriceBox)};
  const DividendStages s = dividendStages(typed.dividend, e, std::max<Int64>(1, in.perYear));
  if (in.solve == kSolveRequiredReturn) return solveReturn(typed, s);
  return solvePrice(typed, s);
}
