#pragma once
// The option calculator's compute step: reads its boxes, checks them in
// order and either names the first box to correct (gCheck, gWarning) or
// values the call (gChoice = 2) or finds the standard deviation implied by a
// typed call price (gChoice = 1).
//
// Boxes: 1 stock price S (gPV), 2 exercise price K (gX), 3 days until
// expiry (truncated into graphModule.gN), 4 Treasury-bill rate in percent
// (gR), 5 standard deviation in percent (gSD(1), read only for the call
// value), 6 the call's price (read only for the standard deviation).
// Accepted: gFV (the call value, or the typed price), gRR (hedge ratio) and
// gSD(1). Nothing is written into a box.

#include "core/int64.h"

struct MainWindow;

inline constexpr Int64 kSolveDeviation = 1;
inline constexpr Int64 kSolveCall = 2;

// The implied standard deviation search halves its step from 32 down to
// 0.015625; this bounds the valuations of the whole search. The longest
// search that ends (a price equal to the stock's for a one-day option) needs
// about 4,700.
inline constexpr int kMaxOptionValuations = 10000;

void optionResults(MainWindow& w);
