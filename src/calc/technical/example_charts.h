#pragma once
// The five built-in example charts of the technical-analysis entry screen.

#include "calc/technical/price_series.h"

inline constexpr Int64 kExampleCount = 5;

// The series of example `type` (0 the trend channel, 1 "Bull", 2 "Bear",
// 3 "Support", 4 "Resist"); for a number without an example every price is
// 0, which the chart's range then leaves undrawn.
PriceDays exampleSeries(Int64 type);
