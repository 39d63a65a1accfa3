#include "calc/equity/option_results.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/equity/option_price.h"
#include "flow/compute_step.h"
#include "render/numeric.h"
#include "window/main_window.h"

namespace {

constexpr Int64 kStockBox = 1;
constexpr Int64 kStrikeBox = 2;
constexpr Int64 kDaysBox = 3;
constexpr Int64 kRateBox = 4;
constexpr Int64 kDeviationBox = 5;
constexpr Int64 kCallBox = 6;

constexpr double kFirstStep = 32;
constexpr double kLastStep = 0.01;

const char* const kTooLarge = "This option cannot be valued with numbers this large.";

// Whether a typed call price is S - K up to the binary rounding of the three
// typed numbers (1.10 - 1 is 0.10000000000000009, not 0.1): within a few
// units in the last place of the larger of S and K. Only for S > K, where
// S - K is the value at a standard deviation of 0.
bool equalsStockLessStrike(double S, double K, double price) {
  if (!(S > K)) return false;
  const double scale = std::max(std::abs(S), std::abs(K));
  return std::abs(price - (S - K)) <= 4 * std::numeric_limits<double>::epsilon() * scale;
}

// The checks in box order; the first failure refuses.
bool inputsPass(MainWindow& w, double typedCall) {
  if (!finiteOrRefuse(w, kStockBox, w.gPV)) return false;
  if (w.gPV <= 0) return refuseEntry(w, kStockBox, "The stock's price must be a positive number.");
  if (!finiteOrRefuse(w, kStrikeBox, w.gX)) return false;
  if (w.gX <= 0) return refuseEntry(w, kStrikeBox, "Please choose a positive value for the option's exercise price.");
  if (w.graphModule.gN <= 0) {
    return refuseEntry(w, kDaysBox, "Please choose a positive value for the number of days until the option expires.");
  }
  if (!finiteOrRefuse(w, kRateBox, w.gR)) return false;
  if (w.gR <= -100) return refuseEntry(w, kRateBox, "Please choose an interest rate that is larger than -100%.");
  // The put discounts the exercise price at simple interest over the
  // option's life, which must leave a positive factor.
  if (!(putDiscountFactor(w) > 0)) {
    return refuseEntry(w, kRateBox, "The interest rate times the years until expiration must be above -100%.");
  }
  if (w.gChoice == kSolveCall) {
    if (!finiteOrRefuse(w, kDeviationBox, w.gSD(1))) return false;
    if (w.gSD(1) <= 0) {
      return refuseEntry(w, kDeviationBox, "Please choose a positive value for the standard deviation.");
    }
  }
  if (w.gChoice == kSolveDeviation) {
    if (!finiteOrRefuse(w, kCallBox, typedCall)) return false;
    if (typedCall <= 0) return refuseEntry(w, kCallBox, "Please choose a positive value for the price of the option.");
    // No standard deviation values the call above S, nor below S - K.
    if (typedCall > w.gPV) {
      return refuseEntry(w, kCallBox, "The price of a call option cannot be higher than the stock's price.");
    }
    if (w.gPV > w.gX && typedCall < w.gPV - w.gX && !equalsStockLessStrike(w.gPV, w.gX, typedCall)) {
      return refuseEntry(w, kCallBox,
                         "The price of a call option cannot be lower than the stock's price less the exercise price.");
    }
  }
  return true;
}

// The results of the last accepted computation, put back when a later step
// refuses.
struct Kept {
  double call, hedge, deviation;
};

bool refuseKeeping(MainWindow& w, const Kept& k, Int64 box, const char* message) {
  w.gFV = k.call;
  w.gRR = k.hedge;
  w.gSD(1) = k.deviation;
  return refuseEntry(w, box, message);
}

// Steps the standard deviation from 0 in stages of 32, 16, ... 0.015625:
// each stage values the call where the last one stopped and, unless that
// matches the price exactly, moves in one direction until the value reaches
// or passes the price. At a standard deviation of 0 the value is S - K, which
// a typed price matches up to the rounding of the typed numbers.
bool searchDeviation(MainWindow& w, double target, const Kept& kept) {
  int valuations = 0;
  bool positiveValued = false;
  // One valuation at gSD(1); false once the values stop being numbers or the
  // valuations run out.
  auto value = [&]() {
    optionPrice(w);
    ++valuations;
    if (w.gSD(1) > 0) positiveValued = true;
    return std::isfinite(w.gFV) && std::isfinite(w.gRR) && valuations <= kMaxOptionValuations;
  };
  const char* const notFound = "No standard deviation gives this price of the option.";

  w.gSD(1) = 0;
  double step = kFirstStep;
  while (step > kLastStep) {
    if (!value()) return refuseKeeping(w, kept, kCallBox, notFound);
    const bool matched =
        w.gFV == target || (w.gSD(1) <= 0 && equalsStockLessStrike(w.gPV, w.gX, target));
    if (matched) {
      step = 0;
    } else if (w.gFV < target) {
      while (w.gFV < target) {
        w.gSD(1) += step;
        if (!value()) return refuseKeeping(w, kept, kCallBox, notFound);
      }
    } else {
      while (w.gFV > target) {
        w.gSD(1) -= step;
        if (!value()) return refuseKeeping(w, kept, kCallBox, notFound);
      }
    }
    step /= 2;
  }
  if (!positiveValued) w.gRR = hedgeRatioWithoutDeviation(w.gPV, w.gX, w.graphModule.gN, w.gR);
  w.gFV = target;
  return true;
}

}  // namespace

// Reads: gChoice, gBoxVal(1..4) and box 5 (call value) or 6 (deviation).
// Writes: gPV, gX, gN, gR and the read one of gSD(1) / the typed price before
// any check; gCheck and gWarning; on success gFV, gRR and gSD(1).
void optionResults(MainWindow& w) {
  w.gPV = w.gBoxVal(kStockBox);
  w.gX = w.gBoxVal(kStrikeBox);
  w.graphModule.gN = truncToInt64(w.gBoxVal(kDaysBox));
  w.gR = w.gBoxVal(kRateBox);
  double typedCall = 0;
  if (w.gChoice == kSolveDeviation) {
    typedCall = w.gBoxVal(kCallBox);
  } else if (w.gChoice == kSolveCall) {
    w.gSD(1) = w.gBoxVal(kDeviationBox);
  }
  w.gCheck = -1;
  if (!inputsPass(w, typedCall)) return;

  const Kept kept{w.gFV, w.gRR, w.gSD(1)};
  if (w.gChoice == kSolveCall) {
    optionPrice(w);
    if (!std::isfinite(w.gFV) || !std::isfinite(w.gRR)) {
      refuseKeeping(w, kept, kDeviationBox, kTooLarge);
      return;
    }
  } else if (w.gChoice == kSolveDeviation) {
    if (!searchDeviation(w, typedCall, kept)) return;
  } else {
    return;
  }
  if (!std::isfinite(putValue(w))) refuseKeeping(w, kept, kStrikeBox, kTooLarge);
}
