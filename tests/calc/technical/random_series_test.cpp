// The random charts of the turns with a scripted source: the walk, the shift
// to 50.00 on day 100, the 40.00 to 60.00 test at its edges, the bound on
// redraws with its flat fallback, and the one column written.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "calc/technical/random_series.h"
#include "support/fake_host.h"
#include "window/main_window.h"

namespace {

class RandomSeries : public ::testing::Test {
 protected:
  RandomSeries() {
    w.graphModule.gXToGraph.fill(7.0);
    w.graphModule.gYToGraph.fill(7.0);
  }
  // A new random series from the host's source, stored in chart k.
  void deal(Int64 k) { storePriceSeries(w.graphModule, k, randomSeries(host)); }
  // Day d of chart k as stored: {high, low, close} in dollars.
  std::vector<double> shown(Int64 d, Int64 k = 1) const {
    const auto& y = w.graphModule.gYToGraph;
    return {y(d + 200, k), y(d + 100, k), y(d, k)};
  }
  // Every series a chart may show: on the grid, inside the range, day 100 at
  // 50.00, each day's bar within 2.50 of the close before.
  void expectValidSeries(Int64 k) const {
    const auto& gm = w.graphModule;
    EXPECT_EQ(gm.gYToGraph(100, k), 50.0);
    for (Int64 d = 1; d <= 100; ++d) {
      SCOPED_TRACE(d);
      EXPECT_EQ(gm.gXToGraph(d, k), static_cast<double>(d));
      const std::vector<double> p = shown(d, k);
      for (double v : p) EXPECT_EQ(std::fmod(v * 4.0, 1.0), 0.0);
      EXPECT_LE(p[0], 60.0);
      EXPECT_GE(p[1], 40.0);
      EXPECT_LE(p[1], p[2]);
      EXPECT_LE(p[2], p[0]);
    }
  }

  FakeHost host;
  MainWindow w{host};
};

// Draws that move one day up 25, up 25, down 25 (close +25, high +50), then
// the next day down, down, up (close -25, low -50); 0.5 leaves the price.
std::vector<double> twoDayPattern() {
  std::vector<double> day1 = {0.0, 0.2, 0.9, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  std::vector<double> day2 = {0.7, 0.99, 0.1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  day1.insert(day1.end(), day2.begin(), day2.end());
  return day1;
}

TEST(RandomStep, OneDrawIsOneOfThreeSteps) {
  const struct {
    double u;
    Int64 step;
  } cases[] = {{0.0, 25}, {0.333, 25}, {1.0 / 3.0, 0}, {0.5, 0}, {0.666, 0}, {0.667, -25}, {0.9999, -25}};
  for (const auto& c : cases) EXPECT_EQ(stepCents(c.u), c.step) << c.u;
  // A source that breaks its promise still moves by one of the three steps.
  for (double u : {1.0, 7.5, -0.5, -1e300, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    const Int64 s = stepCents(u);
    EXPECT_TRUE(s == 25 || s == 0 || s == -25) << u;
  }
}

TEST_F(RandomSeries, MiddleValuesGiveAFlatSeriesFromOneThousandDraws) {
  host.scriptRnd({0.5});
  deal(1);
  EXPECT_EQ(host.rndCalls, 1000);
  for (Int64 d = 1; d <= 100; ++d) EXPECT_EQ(shown(d), (std::vector<double>{50.0, 50.0, 50.0})) << d;
  expectValidSeries(1);
}

TEST_F(RandomSeries, HighsAndLowsFollowTheStepsOfEachDay) {
  host.scriptRnd(twoDayPattern());
  deal(2);
  EXPECT_EQ(host.rndCalls, 1000);
  for (Int64 d = 1; d <= 100; d += 2) {
    EXPECT_EQ(shown(d, 2), (std::vector<double>{50.50, 50.00, 50.25})) << d;
    EXPECT_EQ(shown(d + 1, 2), (std::vector<double>{50.25, 49.75, 50.00})) << d + 1;
  }
}

TEST_F(RandomSeries, EveryDayShiftsWithTheCloseOfDayOneHundred) {
  // Day 1 moves up, up, down; then nothing moves: day 100 closes at 50.25
  // and every day comes down 25 cents.
  std::vector<double> draws(1000, 0.5);
  draws[0] = 0.0;
  draws[1] = 0.0;
  draws[2] = 0.9;
  host.scriptRnd(draws);
  deal(1);
  EXPECT_EQ(shown(1), (std::vector<double>{50.25, 49.75, 50.00}));
  for (Int64 d = 2; d <= 100; ++d) EXPECT_EQ(shown(d), (std::vector<double>{50.0, 50.0, 50.0})) << d;
}

TEST(RandomSeriesRange, PassesAtTheEdgesAndFailsBeyondThem) {
  struct Case {
    Int64 day;
    DayPrices prices;  // before the shift
    Int64 lastClose;   // close of day 100 before the shift
    bool passes;
  };
  const Case cases[] = {
      {50, {6000, 5000, 5000}, 5000, true},  {50, {6025, 5000, 5000}, 5000, false},
      {50, {5000, 4000, 5000}, 5000, true},  {50, {5000, 3975, 5000}, 5000, false},
      {3, {6100, 5100, 5100}, 5100, true},   {3, {6125, 5100, 5100}, 5100, false},
      {3, {4900, 3900, 3900}, 4900, true},   {3, {4900, 3875, 3875}, 4900, false},
      {100, {6000, 4000, 5000}, 5000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.prices.high << "/" << c.prices.low << " shifted by " << c.lastClose - 5000);
    PriceDays days{};
    days.fill({c.lastClose, c.lastClose, c.lastClose});
    days[static_cast<std::size_t>(c.day - 1)] = c.prices;
    if (c.day != 100) days.back().close = c.lastClose;
    EXPECT_EQ(shiftIntoRange(days), c.passes);
    // Every day is shifted, whatever the test found.
    const Int64 s = c.lastClose - 5000;
    EXPECT_EQ(days[static_cast<std::size_t>(c.day - 1)].high, c.prices.high - s);
    EXPECT_EQ(days.back().close, 5000);
    EXPECT_EQ(days[10].low, c.day == 11 ? c.prices.low - s : c.lastClose - s);
  }
}

TEST_F(RandomSeries, AStuckSourceEndsAtTheBoundWithAFlatSeries) {
  // Below one third every step climbs: 2.50 a day, far beyond the range once
  // shifted. Above two thirds every step falls. Sources that break [0, 1)
  // fall back the same way.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const std::vector<double>& script :
       {std::vector<double>{0.0}, {0.2}, {0.95}, {1.0}, {-2.0}, {nan}, {0.0, 0.1, 0.2, 0.3}}) {
    host.scriptRnd(script);
    host.rndCalls = 0;
    deal(1);
    EXPECT_EQ(host.rndCalls, kMaxSeriesDrawn * 1000);
    for (Int64 d = 1; d <= 100; ++d) ASSERT_EQ(shown(d), (std::vector<double>{50.0, 50.0, 50.0})) << d;
  }
}

TEST_F(RandomSeries, ASeriesDrawnAgainStartsFromFiftyDollars) {
  // The first series climbs out of range; the second is flat.
  std::vector<double> draws(1000, 0.0);
  draws.resize(2000, 0.5);
  host.scriptRnd(draws);
  deal(1);
  EXPECT_EQ(host.rndCalls, 2000);
  for (Int64 d = 1; d <= 100; ++d) EXPECT_EQ(shown(d), (std::vector<double>{50.0, 50.0, 50.0})) << d;
}

TEST_F(RandomSeries, WritesOnlyItsOwnColumn) {
  host.scriptRnd(twoDayPattern());
  deal(1);
  expectValidSeries(1);
  const auto& gm = w.graphModule;
  for (Int64 i = 1; i <= kMaxPoints; ++i) {
    EXPECT_EQ(gm.gXToGraph(i, 2), 7.0);
    EXPECT_EQ(gm.gYToGraph(i, 2), 7.0);
    if (i > 100) {
      EXPECT_EQ(gm.gXToGraph(i, 1), 7.0) << i;
    }
    if (i > 300) {
      EXPECT_EQ(gm.gYToGraph(i, 1), 7.0) << i;
    }
  }
  // A chart number outside 1 and 2 writes nothing.
  deal(3);
  deal(0);
  expectValidSeries(1);
}

}  // namespace
