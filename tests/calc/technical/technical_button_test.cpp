// An example's series stored in chart 1: dollars at the close, low and high
// offsets, nothing else written, and no prices for a number without an
// example.

#include <gtest/gtest.h>

#include "calc/technical/example_charts.h"
#include "support/fake_host.h"
#include "window/main_window.h"

namespace {

class TechnicalButton : public ::testing::Test {
 protected:
  TechnicalButton() {
    w.graphModule.gXToGraph.fill(7.0);
    w.graphModule.gYToGraph.fill(7.0);
  }
  // Example `type` stored in chart 1, as a SignalButton stores it.
  void load(Int64 type) { storePriceSeries(w.graphModule, 1, exampleSeries(type)); }
  double y(Int64 i, Int64 k = 1) const { return w.graphModule.gYToGraph(i, k); }

  FakeHost host;
  MainWindow w{host};
};

TEST_F(TechnicalButton, LoadsTheChosenExampleInDollars) {
  load(0);
  EXPECT_DOUBLE_EQ(y(1), 44.00);
  EXPECT_DOUBLE_EQ(y(101), 42.75);
  EXPECT_DOUBLE_EQ(y(201), 44.00);
  EXPECT_DOUBLE_EQ(y(100), 50.00);
  EXPECT_DOUBLE_EQ(w.graphModule.gXToGraph(100, 1), 100.0);

  // Example 3's day 93 as stored, close below low.
  load(3);
  EXPECT_DOUBLE_EQ(y(93), 51.25);
  EXPECT_DOUBLE_EQ(y(193), 51.30);
  EXPECT_DOUBLE_EQ(y(293), 52.30);

  for (Int64 k = 0; k < kExampleCount; ++k) {
    load(k);
    const auto first = w.graphModule.gYToGraph;
    load(k);
    for (Int64 d = 1; d <= 100; ++d) {
      const DayPrices p = exampleSeries(k).at(static_cast<std::size_t>(d - 1));
      EXPECT_EQ(w.graphModule.gXToGraph(d, 1), static_cast<double>(d));
      EXPECT_DOUBLE_EQ(y(d), static_cast<double>(p.close) / 100.0);
      EXPECT_DOUBLE_EQ(y(d + 100), static_cast<double>(p.low) / 100.0);
      EXPECT_DOUBLE_EQ(y(d + 200), static_cast<double>(p.high) / 100.0);
      for (Int64 i : {d, d + 100, d + 200}) EXPECT_EQ(first(i, 1), y(i));
    }
  }
}

TEST_F(TechnicalButton, WritesOnlyTheFirstThreeHundredPointsOfChartOne) {
  load(2);
  for (Int64 i = 1; i <= kMaxPoints; ++i) {
    EXPECT_EQ(w.graphModule.gXToGraph(i, 2), 7.0);
    EXPECT_EQ(w.graphModule.gYToGraph(i, 2), 7.0);
    if (i > 100) {
      EXPECT_EQ(w.graphModule.gXToGraph(i, 1), 7.0) << i;
    }
    if (i > 300) {
      EXPECT_EQ(y(i), 7.0) << i;
    }
  }
}

TEST_F(TechnicalButton, ANumberWithoutAnExampleGivesZeroPrices) {
  for (Int64 type : {-1, 5, 99}) {
    load(1);
    load(type);
    for (Int64 d = 1; d <= 100; ++d) {
      EXPECT_EQ(w.graphModule.gXToGraph(d, 1), static_cast<double>(d));
      EXPECT_EQ(y(d), 0.0);
      EXPECT_EQ(y(d + 100), 0.0);
      EXPECT_EQ(y(d + 200), 0.0);
    }
  }
}

}  // namespace
