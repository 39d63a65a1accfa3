#pragma once
// A price series of the technical-analysis charts: 100 trading days of high,
// low and close in whole cents, as the exercise builds and stores them, and
// its place in a chart column (close of day d at point d, low at d + 100,
// high at d + 200, in dollars, x = d).

#include <array>

#include "core/int64.h"

struct GraphModule;

inline constexpr Int64 kSeriesDays = 100;

struct DayPrices {
  Int64 high = 0, low = 0, close = 0;  // cents
  friend bool operator==(const DayPrices&, const DayPrices&) = default;
};

// Day d at index d - 1.
using PriceDays = std::array<DayPrices, kSeriesDays>;

// Writes the series into column k (1 or 2) of the chart point arrays, in
// dollars; no other entry changes.
void storePriceSeries(GraphModule& gm, Int64 k, const PriceDays& days);
