#pragma once
// The multi-stage dividend-discount compute step: reads the stage grid,
// checks it in order and either names the first box to correct (gCheck,
// gWarning) or solves the price (gM = 2) or the required return (gM = 1)
// with the duration, writing the solved value back into its box.
//
// Boxes: 1 the next dividend; 2, 4, 6, 8 the lengths of stages 1 to 4 (whole
// periods, truncated toward zero); 3, 5, 7, 9 their growth rates (percent a
// year); the final growth rate in box 2k + 1 for k = gChoice = 1..4 stages,
// box 10 for five; 11 the required return (percent a year); 12 the price.
// gK dividends a year: an annual percentage p is 0.01 p / gK a period.

#include "core/int64.h"

struct MainWindow;

inline constexpr Int64 kDividendBox = 1;
inline constexpr Int64 kReturnBox = 11;
inline constexpr Int64 kPriceBox = 12;

// Values of gM: which of boxes 11 and 12 is solved (and hidden).
inline constexpr Int64 kSolveReturn = 1;
inline constexpr Int64 kSolvePrice = 2;

// The box of the final growth rate for k stages.
Int64 finalGrowthBox(Int64 stages);

// Reads: gChoice, gK, gM, gBoxVal(1..12). Writes: gX and the typed one of
// gPV / gR before any check; gCheck and gWarning on a refusal; on success
// gPV (the price), gR (the required return, 100 r gK), gDuration (years) and
// the solved box with its entry flag set.
void stockMultiResults(MainWindow& w);
