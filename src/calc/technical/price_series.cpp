/*
 * Copies a series into chart column k in dollars, with each day's low and high stored one and two
 * strides past its close.
 */
#include "calc/technical/price_series.h"

#include "window/chart_state.h"

void storePriceSeries(GraphModule& gm, Int64 k, const PriceDays& days) {
  // An out-of-range column leaves every entry unchanged.
  if (!gm.gGraphLeft.inRange(k)) return;
  for (Int64 d = 1; d <= kSeriesDays; ++d) {
    const DayPrices& day = days[static_cast<std::size_t>(d - 1)];
    gm.gXToGraph(d, k) = static_cast<double>(d);
    gm.gYToGraph(d, k) = static_cast<double>(day.close) / 100.0;
    gm.gYToGraph(d + HighLowStride, k) = static_cast<double>(day.low) / 100.0;
    gm.gYToGraph(d + 2 * HighLowStride, k) = static_cast<double>(day.high) / 100.0;
  }
}
