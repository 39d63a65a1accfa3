#pragma once
// The five built-in example charts of the technical-analysis entry screen and
// their loader.

#include "calc/technical/price_series.h"

struct MainWindow;

inline constexpr Int64 kExampleCount = 5;

// Example `type` (0 the trend channel, 1 "Bull", 2 "Bear", 3 "Support",
// 4 "Resist") as stored, or nullptr for any other number.
const PriceDays* exampleChart(Int64 type);

// Loads the example chosen by gType into chart 1. For a gType without an
// example every price is 0, which the chart's range then leaves undrawn.
void technicalButton(MainWindow& w);
