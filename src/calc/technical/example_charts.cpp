#include "calc/technical/example_charts.h"

#include "window/main_window.h"

void technicalButton(MainWindow& w) {
  const PriceDays* example = exampleChart(w.gType);
  storePriceSeries(w.graphModule, 1, example != nullptr ? *example : PriceDays{});
}
