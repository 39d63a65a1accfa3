/*
 * Builds random-walk series day by day from the host's uniform draws, shifts each so its last
 * close is 50.00, and draws again until the shifted highs and lows stay in range.
 */
#include "calc/technical/random_series.h"

#include <algorithm>

#include "core/numeric.h"
#include "window/host.h"

Int64 stepCents(double u) {
  // r = Floor(1 + 3u) is 1, 2 or 3: up, unchanged, down.
  const Int64 r = std::clamp<Int64>(floorToInt64(1.0 + 3.0 * u), 1, 3);
  // An r of 1 gives +25 cents, 2 gives 0 and 3 gives -25; u = 0.5 gives floor(2.5) = 2, no step.
  return (2 - r) * kStepCents;
}

PriceDays drawSeries(Host& host) {
  PriceDays days{};
  Int64 p = kStartCents;
  for (DayPrices& day : days) {
    Int64 high = p;
    Int64 low = p;
    for (Int64 step = 0; step < kStepsPerDay; ++step) {
      p += stepCents(host.rnd());
      high = std::max(high, p);
      low = std::min(low, p);
    }
    day = {high, low, p};
  }
  return days;
}

bool shiftIntoRange(PriceDays& days) {
  // A last close of 5250 gives s = 250, lowering every price by 2.50.
  const Int64 s = days.back().close - kStartCents;
  bool inside = true;
  for (DayPrices& day : days) {
    day.high -= s;
    if (day.high > kUpperCents) inside = false;
    day.low -= s;
    if (day.low < kLowerCents) inside = false;
    day.close -= s;
  }
  return inside;
}

PriceDays randomSeries(Host& host) {
  for (Int64 attempt = 0; attempt < kMaxSeriesDrawn; ++attempt) {
    PriceDays drawn = drawSeries(host);
    if (shiftIntoRange(drawn)) return drawn;
  }
  PriceDays flat{};
  flat.fill({kStartCents, kStartCents, kStartCents});
  return flat;
}
