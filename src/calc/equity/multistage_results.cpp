#include "calc/equity/multistage_results.h"

#include <algorithm>
#include <cmath>

#include "calc/equity/multistage_math.h"
#include "calc/equity/multistage_return.h"
#include "flow/compute_step.h"
#include "input/boxes.h"
#include "render/numeric.h"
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

StageEntries readStages(const MainWindow& w) {
  StageEntries e;
  e.stages = clampCount(w.gChoice, 1, kFiniteStages + 1);
  e.finalBox = finalGrowthBox(e.stages);
  e.finalGrowth = w.gBoxVal(e.finalBox);
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    const bool chosen = j < e.stages;
    e.lengthBox(j) = chosen ? 2 * j : 0;
    e.length(j) = chosen ? truncToInt64(w.gBoxVal(2 * j)) : 1;
    e.growth(j) = chosen ? w.gBoxVal(2 * j + 1) : e.finalGrowth;
  }
  return e;
}

// Boxes written only by typing hold finite numbers; any other is refused
// before the checks below compare it.
bool entriesFinite(MainWindow& w, const StageEntries& e) {
  if (!finiteOrRefuse(w, kDividendBox, w.gX)) return false;
  for (Int64 j = 1; j < e.stages; ++j) {
    if (!finiteOrRefuse(w, 2 * j, w.gBoxVal(2 * j))) return false;
    if (!finiteOrRefuse(w, 2 * j + 1, e.growth(j))) return false;
  }
  if (!finiteOrRefuse(w, e.finalBox, e.finalGrowth)) return false;
  if (w.gM == kSolvePrice) return finiteOrRefuse(w, kReturnBox, w.gR);
  if (w.gM == kSolveReturn) return finiteOrRefuse(w, kPriceBox, w.gPV);
  return true;
}

bool inputsPass(MainWindow& w, const StageEntries& e) {
  if (!entriesFinite(w, e)) return false;
  if (w.gX < 0) return refuseEntry(w, kDividendBox, "Dividends cannot be negative.");
  if (w.gX == 0) {
    return refuseEntry(w, kDividendBox, "The intrinsic value of a stock that never pays dividends is zero.");
  }
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    if (e.length(j) < 0) return refuseEntry(w, e.lengthBox(j), "The length of a stage cannot be negative.");
  }
  if (e.finalGrowth <= -100) return refuseEntry(w, e.finalBox, kGrowthTooLow);
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    if (e.growth(j) <= -100) return refuseEntry(w, 2 * j + 1, kGrowthTooLow);
  }
  if (w.gM == kSolvePrice) {
    if (w.gR <= -100) return refuseEntry(w, kReturnBox, "Please choose a required return that is larger than -100%.");
    if (e.finalGrowth >= w.gR) {
      return refuseEntry(w, kReturnBox,
                         e.stages == 1
                             ? "The value is infinite if the required return is not larger than the growth rate."
                             : "The value is infinite if the required return is not larger than the final growth "
                               "rate.");
    }
  }
  if (w.gM == kSolveReturn && w.gPV <= 0) return refuseEntry(w, kPriceBox, "The stock's price must be a positive number.");
  return true;
}

DividendStages dividendStages(const MainWindow& w, const StageEntries& e, double perYear) {
  DividendStages s;
  s.dividend = w.gX;
  for (Int64 j = 1; j <= kFiniteStages; ++j) {
    s.length(j) = e.length(j);
    s.rate(j) = 0.01 * e.growth(j) / perYear;
  }
  s.finalRate = 0.01 * e.finalGrowth / perYear;
  return s;
}

void solvePrice(MainWindow& w, const DividendStages& s, double perYear) {
  const double r = 0.01 * w.gR / perYear;
  const StageValue v = stageValue(s, r);
  if (!std::isfinite(v.value)) {
    refuseEntry(w, kReturnBox, kPriceTooLarge);
    return;
  }
  const double duration = v.weighted / v.value / perYear;
  if (!std::isfinite(duration)) {
    refuseEntry(w, kReturnBox, kDurationTooLarge);
    return;
  }
  w.gPV = v.value;
  writeSolvedBox(w, kPriceBox, w.gPV);
  w.gDuration = duration;
}

void solveReturn(MainWindow& w, const DividendStages& s, double perYear, Int64 stages) {
  const ReturnSolve solved = solveRequiredReturn(s, w.gPV);
  if (solved.atFinalRate) {
    refuseEntry(w, kPriceBox,
                stages == 1 ? "The required return is too close to the growth rate to compute."
                            : "The required return is too close to the final growth rate to compute.");
    return;
  }
  if (!solved.found) {
    refuseEntry(w, kPriceBox, kReturnNotFound);
    return;
  }
  const double annual = 100 * solved.rate * perYear;
  if (!std::isfinite(annual)) {
    refuseEntry(w, kPriceBox, kReturnTooLarge);
    return;
  }
  const double duration = stageValue(s, solved.rate).weighted / w.gPV / perYear;
  if (!std::isfinite(duration)) {
    refuseEntry(w, kPriceBox, kDurationTooLarge);
    return;
  }
  w.gR = annual;
  writeSolvedBox(w, kReturnBox, w.gR);
  w.gDuration = duration;
}

}  // namespace

Int64 finalGrowthBox(Int64 stages) { return stages < 5 ? 2 * stages + 1 : 10; }

void stockMultiResults(MainWindow& w) {
  if (w.gM == kSolveReturn) w.gPV = w.gBoxVal(kPriceBox);
  if (w.gM == kSolvePrice) w.gR = w.gBoxVal(kReturnBox);
  w.gX = w.gBoxVal(kDividendBox);
  const StageEntries e = readStages(w);
  w.gCheck = -1;
  if (!inputsPass(w, e)) return;

  const double perYear = static_cast<double>(std::max<Int64>(1, w.gK));
  const DividendStages s = dividendStages(w, e, perYear);
  if (w.gM == kSolvePrice) solvePrice(w, s, perYear);
  if (w.gM == kSolveReturn) solveReturn(w, s, perYear, e.stages);
}
