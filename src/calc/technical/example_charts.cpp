/*
 * Looks up an example chart by number, falling back to all-zero prices.
 */
#include "calc/technical/example_charts.h"

PriceDays exampleSeries(Int64 type) {
  const PriceDays* example = exampleChart(type);
  return example != nullptr ? *example : PriceDays{};
}
