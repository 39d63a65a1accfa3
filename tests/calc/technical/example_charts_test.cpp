// The five example charts against what their texts say of them: the anchor
// days, the extremes, the stretches, peaks and valleys each example's text
// names, and the channel of the first example.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/technical/example_charts.h"

namespace {

// Example index of the support chart: the irregular day 93 and the support-level test both refer
// to it.
constexpr Int64 kSupport = 3;

// All names no single price: the band test expands it into High, Low and Close before calling
// value, which would read the close if given All.
enum class Field { High, Low, Close, All };
enum class Turn { Peak, Valley };

// Examples count from 0 and days from 1, so day d is element d - 1; at() throws on a day outside
// the series instead of reading past it.
DayPrices day(Int64 example, Int64 d) { return exampleSeries(example).at(static_cast<std::size_t>(d - 1)); }

// High and Low pick their own field and every other Field, All included, yields the close.
Int64 value(Int64 example, Int64 d, Field f) {
  const DayPrices& p = day(example, d);
  return f == Field::High ? p.high : f == Field::Low ? p.low : p.close;
}

// Peaks are judged by their highs and valleys by their lows, so a valley is never compared on its
// close.
Int64 turnValue(Int64 example, Int64 d, Turn t) { return value(example, d, t == Turn::Peak ? Field::High : Field::Low); }

// Whether a beats b as a peak (higher) or a valley (lower).
bool beats(Turn t, Int64 a, Int64 b) { return t == Turn::Peak ? a > b : a < b; }

// Days come back in ascending order and the list is empty when no day matches, so tests can
// compare it to an exact expected vector.
std::vector<Int64> daysWhere(Int64 example, Field f, Int64 cents) {
  std::vector<Int64> days;
  for (Int64 d = 1; d <= kSeriesDays; ++d) {
    if (value(example, d, f) == cents) days.push_back(d);
  }
  return days;
}

// The day of example 3 that is stored off the grid, close below low.
bool irregular(Int64 example, Int64 d) { return example == kSupport && d == 93; }

// One expected bar, prices in cents; the fields follow DayPrices' order high, low, close so they
// can be brace-built into one.
struct Anchor {
  Int64 example, day, high, low, close;
};

// Day 1, every tenth day and the days that carry each pattern, in cents.
const Anchor kAnchors[] = {
    {0, 1, 4400, 4275, 4400}, {0, 9, 4350, 4250, 4325}, {0, 10, 4350, 4275, 4300}, {0, 14, 4575, 4475, 4575},
    {0, 17, 4600, 4525, 4525}, {0, 20, 4525, 4450, 4525}, {0, 23, 4425, 4350, 4400}, {0, 30, 4575, 4500, 4550},
    {0, 33, 4650, 4600, 4625}, {0, 37, 4625, 4500, 4500}, {0, 40, 4600, 4500, 4600}, {0, 49, 4700, 4650, 4650},
    {0, 50, 4650, 4600, 4625}, {0, 54, 4725, 4600, 4600}, {0, 59, 4850, 4775, 4800}, {0, 60, 4775, 4650, 4775},
    {0, 65, 4675, 4625, 4650}, {0, 70, 4875, 4825, 4850}, {0, 74, 4800, 4675, 4800}, {0, 80, 4950, 4875, 4875},
    {0, 82, 5000, 4950, 4975}, {0, 89, 4875, 4775, 4800}, {0, 90, 4925, 4775, 4850}, {0, 100, 5000, 4900, 5000},
    {1, 1, 4250, 4175, 4200}, {1, 5, 4225, 4150, 4225}, {1, 10, 4475, 4375, 4475}, {1, 11, 4500, 4425, 4425},
    {1, 20, 4325, 4200, 4275}, {1, 23, 4200, 4100, 4200}, {1, 30, 4400, 4350, 4350}, {1, 40, 4425, 4350, 4350},
    {1, 41, 4475, 4325, 4475}, {1, 43, 4625, 4500, 4500}, {1, 47, 4350, 4275, 4325}, {1, 50, 4500, 4400, 4475},
    {1, 52, 4375, 4300, 4375}, {1, 60, 4575, 4525, 4575}, {1, 65, 4925, 4825, 4900}, {1, 70, 4900, 4800, 4825},
    {1, 72, 4850, 4725, 4750}, {1, 75, 4975, 4850, 4850}, {1, 80, 4725, 4650, 4725}, {1, 83, 4625, 4550, 4575},
    {1, 90, 4925, 4800, 4900}, {1, 93, 5150, 5025, 5100}, {1, 99, 5050, 4975, 5050}, {1, 100, 5050, 5000, 5000},
    {2, 1, 5675, 5525, 5550}, {2, 6, 5575, 5500, 5575}, {2, 10, 5800, 5725, 5750}, {2, 12, 5875, 5800, 5875},
    {2, 15, 5775, 5700, 5750}, {2, 19, 6000, 5925, 5975}, {2, 20, 6000, 5950, 5975}, {2, 26, 6000, 5925, 5950},
    {2, 30, 5925, 5850, 5925}, {2, 37, 5775, 5650, 5700}, {2, 40, 5875, 5775, 5825}, {2, 50, 5825, 5725, 5775},
    {2, 58, 5600, 5550, 5575}, {2, 60, 5650, 5575, 5625}, {2, 69, 5275, 5200, 5275}, {2, 70, 5275, 5225, 5275},
    {2, 75, 5450, 5325, 5375}, {2, 80, 5150, 5075, 5150}, {2, 83, 5100, 5050, 5100}, {2, 87, 5375, 5225, 5375},
    {2, 90, 5325, 5275, 5275}, {2, 93, 5025, 4950, 4950}, {2, 95, 5050, 4975, 5025}, {2, 97, 5000, 4900, 4975},
    {2, 100, 5000, 4950, 5000},
    {3, 1, 5125, 5075, 5100}, {3, 4, 5075, 5000, 5000}, {3, 5, 5100, 5000, 5075}, {3, 8, 5250, 5150, 5225},
    {3, 10, 5125, 5050, 5050}, {3, 11, 5100, 4975, 5000}, {3, 12, 5025, 4975, 5025}, {3, 13, 5150, 5025, 5150},
    {3, 17, 5075, 5000, 5000}, {3, 18, 5075, 4975, 5075}, {3, 20, 5175, 5125, 5175}, {3, 24, 5225, 5125, 5200},
    {3, 30, 5175, 5100, 5125}, {3, 33, 5075, 5000, 5000}, {3, 34, 5125, 5000, 5125}, {3, 40, 5325, 5250, 5325},
    {3, 48, 5375, 5300, 5300}, {3, 50, 5275, 5200, 5200}, {3, 60, 5175, 5100, 5100}, {3, 61, 5125, 5000, 5050},
    {3, 62, 5050, 5000, 5050}, {3, 63, 5100, 4975, 5075}, {3, 70, 5225, 5125, 5200}, {3, 75, 5275, 5100, 5100},
    {3, 80, 5150, 5075, 5075}, {3, 90, 5100, 5050, 5100}, {3, 99, 5050, 4975, 5025}, {3, 100, 5025, 4950, 5000},
    {4, 1, 4700, 4625, 4675}, {4, 10, 4925, 4825, 4925}, {4, 15, 4975, 4825, 4825}, {4, 20, 4850, 4725, 4750},
    {4, 24, 4800, 4650, 4650}, {4, 30, 4900, 4800, 4900}, {4, 31, 5000, 4900, 4975}, {4, 32, 5000, 4925, 4950},
    {4, 33, 5000, 4950, 4950}, {4, 40, 4825, 4700, 4800}, {4, 50, 4900, 4850, 4875}, {4, 59, 5000, 4925, 4950},
    {4, 60, 5000, 4925, 4975}, {4, 63, 4950, 4750, 4775}, {4, 65, 5000, 4825, 5000}, {4, 66, 5000, 4925, 4950},
    {4, 70, 4825, 4775, 4825}, {4, 75, 4725, 4575, 4650}, {4, 80, 4975, 4925, 4925}, {4, 81, 5000, 4875, 4975},
    {4, 83, 5000, 4900, 4900}, {4, 90, 4775, 4725, 4750}, {4, 92, 4800, 4675, 4800}, {4, 99, 4925, 4800, 4925},
    {4, 100, 5000, 4925, 5000},
};

// Besides the grid and range, every example must close day 100 at 5000, and closes stay one step
// inside the 4100 to 6000 price range.
TEST(ExampleCharts, EveryDayKeepsTheGridTheRangeAndItsOrder) {
  Int64 daysChecked = 0;
  for (Int64 k = 0; k < kExampleCount; ++k) {
    EXPECT_EQ(day(k, 100).close, 5000) << k;
    for (Int64 d = 1; d <= kSeriesDays; ++d) {
      SCOPED_TRACE(testing::Message() << "example " << k << " day " << d);
      const DayPrices& p = day(k, d);
      for (Int64 price : {p.high, p.low, p.close}) {
        EXPECT_GE(price, 4100);
        EXPECT_LE(price, 6000);
        // On the irregular day the high and low may leave the 25-cent grid, but the close must
        // still be on it; for day 93 (5230, 5130, 5125) only 5125 passes the grid check.
        if (!irregular(k, d) || price == p.close) {
          EXPECT_EQ(price % 25, 0);
        }
      }
      EXPECT_GE(p.close, 4150);
      EXPECT_LE(p.close, 5975);
      // The low-close-high order is waived only for the irregular day, whose close lies below its
      // low.
      if (!irregular(k, d)) {
        EXPECT_LE(p.low, p.close);
        EXPECT_LE(p.close, p.high);
      }
      ++daysChecked;
    }
  }
  // Proves the loops ran over five examples of 100 days each, catching a change to either count.
  EXPECT_EQ(daysChecked, 500);
  // An example index outside 0 to 4 returns a value-initialised series rather than failing.
  EXPECT_EQ(exampleSeries(-1), PriceDays{});
  EXPECT_EQ(exampleSeries(5), PriceDays{});
}

TEST(ExampleCharts, AnchorDaysMatchExactly) {
  // Counting the table guards against a row being dropped: 24 rows each for examples 0 and 1, 25
  // for 2, 28 for 3 and 25 for 4.
  EXPECT_EQ(std::size(kAnchors), 126u);
  for (const Anchor& a : kAnchors) {
    SCOPED_TRACE(testing::Message() << "example " << a.example << " day " << a.day);
    // DayPrices is compared whole, so a single wrong cent in any of the three fields fails the
    // row.
    EXPECT_EQ(day(a.example, a.day), (DayPrices{a.high, a.low, a.close}));
  }
  // Kept as it stands: the close lies 5 cents below the low.
  EXPECT_EQ(day(kSupport, 93), (DayPrices{5230, 5130, 5125}));
}

TEST(ExampleCharts, ExtremesFallOnTheirDaysOnly) {
  struct Case {
    Int64 example;
    Int64 highest;
    std::vector<Int64> highestDays;
    Int64 lowest;
    std::vector<Int64> lowestDays;
    Int64 firstClose;
  };
  const Case cases[] = {
      {0, 5000, {82, 100}, 4250, {9}, 4400},
      {1, 5150, {93, 94, 97}, 4100, {23}, 4200},
      {2, 6000, {19, 20, 23, 26}, 4900, {97, 98, 99}, 5550},
      {3, 5375, {48}, 4950, {100}, 5100},
      {4, 5000, {31, 32, 33, 59, 60, 65, 66, 81, 83, 100}, 4575, {75}, 4675},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    // The starting values lie outside every stored price (all within 4100 to 6000), so the first
    // day always replaces them.
    Int64 highest = 0, lowest = 1000000;
    for (Int64 d = 1; d <= kSeriesDays; ++d) {
      highest = std::max(highest, day(c.example, d).high);
      lowest = std::min(lowest, day(c.example, d).low);
    }
    EXPECT_EQ(highest, c.highest);
    // Exact list equality means the extreme is reached on exactly these days: one more day
    // touching it fails the test as surely as one missing.
    EXPECT_EQ(daysWhere(c.example, Field::High, c.highest), c.highestDays);
    EXPECT_EQ(lowest, c.lowest);
    EXPECT_EQ(daysWhere(c.example, Field::Low, c.lowest), c.lowestDays);
    EXPECT_EQ(day(c.example, 1).close, c.firstClose);
  }
}

TEST(ExampleCharts, NamedStretchesStayInTheirBands) {
  struct Band {
    Int64 example, from, to;
    Field field;
    Int64 lo, hi;
  };
  // Bounds are inclusive; 6000 as hi or 0 as lo leaves that side open, since no stored price lies
  // above 6000 or below 0.
  const Band bands[] = {
      {0, 91, 98, Field::Close, 4850, 4925},    // after the last valley
      {1, 30, 41, Field::All, 4300, 4475},      // the pause
      {1, 94, 100, Field::Low, 4975, 6000},     // no dip below 49.75 after the top
      {2, 1, 6, Field::All, 5500, 5675},        // the flat opening
      {2, 19, 26, Field::All, 5900, 6000},      // the top
      {2, 42, 50, Field::All, 5700, 5825},      // the sideways stretch
      {3, 1, 100, Field::All, 4950, 5375},      // no trend
      {3, 1, 100, Field::Close, 5000, 6000},    // no close below the support
      {3, 36, 58, Field::Low, 5150, 6000},      // the longer rally
      {3, 76, 100, Field::High, 0, 5250},       // no high above 52.50 after day 75
      {3, 88, 92, Field::Low, 5025, 5075},      // close above the level, day 93 aside
      {3, 94, 98, Field::Low, 5025, 5075},
      {4, 1, 100, Field::All, 4575, 5000},      // sideways under the resistance
      {4, 93, 98, Field::Close, 4800, 4850},
  };
  for (const Band& b : bands) {
    for (Int64 d = b.from; d <= b.to; ++d) {
      SCOPED_TRACE(testing::Message() << "example " << b.example << " day " << d);
      // All checks the three prices of each day in the stretch; any other field checks only
      // itself.
      const std::vector<Field> fields =
          b.field == Field::All ? std::vector<Field>{Field::High, Field::Low, Field::Close} : std::vector<Field>{b.field};
      for (Field f : fields) {
        EXPECT_GE(value(b.example, d, f), b.lo);
        EXPECT_LE(value(b.example, d, f), b.hi);
      }
    }
  }
}

TEST(ExampleCharts, NamedPeaksAndValleysStandOut) {
  // Each named turn is the extreme of the three days on either side.
  struct Named {
    Int64 example;
    Turn turn;
    std::vector<Int64> days;
  };
  // Comparisons are strict, so ties pass: example 2's peaks on days 19, 20, 23 and 26 share the
  // high 6000 and each still counts as a peak.
  const Named named[] = {
      {0, Turn::Peak, {17, 33, 49, 59, 70, 82}},
      {0, Turn::Valley, {9, 23, 37, 40, 54, 65, 74, 89, 90}},
      {1, Turn::Peak, {11, 43, 50, 65, 75, 93}},
      {1, Turn::Valley, {5, 23, 47, 52, 72, 83}},
      {2, Turn::Peak, {12, 19, 20, 23, 26, 40, 60, 75, 87, 95}},
      {2, Turn::Valley, {6, 15, 37, 58, 69, 83, 93, 97, 98, 99}},
      {4, Turn::Peak, {15}},
      {4, Turn::Valley, {24, 40, 63, 75, 92}},
  };
  for (const Named& n : named) {
    for (Int64 d : n.days) {
      // The window of three days each side is clipped to days 1 to 100, so turns near either end
      // compare against fewer neighbours; the day itself is included and never beats itself.
      for (Int64 e = std::max<Int64>(1, d - 3); e <= std::min<Int64>(100, d + 3); ++e) {
        EXPECT_FALSE(beats(n.turn, turnValue(n.example, e, n.turn), turnValue(n.example, d, n.turn)))
            << "example " << n.example << ": day " << e << " beats day " << d;
      }
    }
  }

  // The only extreme between two visits or touches of a level.
  struct Alone {
    Int64 example;
    Turn turn;
    Int64 day, from, to;
  };
  // Unlike the named turns, these must strictly beat every other day from from to to: for example
  // 2, day 95's high of 5050 must exceed the high of each of days 96 to 100.
  const Alone alone[] = {
      {1, Turn::Valley, 99, 94, 100},  // the last dip
      {2, Turn::Peak, 95, 95, 100},    // the last bounce stays the last peak
      {3, Turn::Peak, 8, 6, 10},   {3, Turn::Peak, 13, 13, 16},   {3, Turn::Peak, 24, 19, 32},
      {3, Turn::Peak, 48, 35, 60}, {3, Turn::Peak, 75, 64, 98},   {4, Turn::Peak, 15, 1, 30},
      {4, Turn::Valley, 24, 15, 31}, {4, Turn::Valley, 40, 34, 58}, {4, Turn::Valley, 63, 61, 64},
      {4, Turn::Valley, 92, 84, 99},
  };
  for (const Alone& a : alone) {
    for (Int64 e = a.from; e <= a.to; ++e) {
      if (e == a.day) continue;
      // Any tie with another day in the range fails here, so the turn is the single extreme of its
      // range.
      EXPECT_TRUE(beats(a.turn, turnValue(a.example, a.day, a.turn), turnValue(a.example, e, a.turn)))
          << "example " << a.example << ": day " << e << " against day " << a.day;
    }
  }
}

TEST(ExampleCharts, PeaksAndValleysRiseOrFallOneAfterAnother) {
  // Rising: nothing between two turns beats the earlier valley or the later
  // peak; falling: nothing beats the later valley or the earlier peak.
  struct Sequence {
    Int64 example;
    Turn turn;
    bool rising;
    std::vector<Int64> days;
  };
  // Each row lists consecutive turns of one kind; the test walks neighbouring pairs, so the order
  // of days matters.
  const Sequence sequences[] = {
      {0, Turn::Valley, true, {9, 23, 37, 54, 65, 74, 89}},
      {0, Turn::Peak, true, {17, 33, 49, 59, 70, 82}},
      {1, Turn::Peak, true, {11, 43, 75, 93}},
      {1, Turn::Valley, true, {23, 47, 83}},
      {2, Turn::Peak, false, {26, 40, 60, 75, 87, 95}},
      {2, Turn::Valley, false, {37, 58, 69, 83, 93, 97}},
  };
  for (const Sequence& s : sequences) {
    for (std::size_t i = 0; i + 1 < s.days.size(); ++i) {
      const Int64 a = s.days[i], b = s.days[i + 1];
      SCOPED_TRACE(testing::Message() << "example " << s.example << " days " << a << " to " << b);
      // The later turn stands out for rising peaks and falling valleys, the earlier one for
      // falling peaks and rising valleys. For example 0's valleys 9 and 23 (rising), day 9 stands
      // out: its low 4250 must be below day 23's 4350, and no day from 9 to 23 may go lower.
      const bool later = (s.turn == Turn::Peak) == s.rising;
      const Int64 standOut = later ? b : a;
      const Int64 other = later ? a : b;
      EXPECT_TRUE(beats(s.turn, turnValue(s.example, standOut, s.turn), turnValue(s.example, other, s.turn)));
      // The span is inclusive, so both ends are checked too; neither can beat standOut, as one is
      // standOut itself and the other was just checked.
      for (Int64 e = a; e <= b; ++e) {
        EXPECT_FALSE(beats(s.turn, turnValue(s.example, e, s.turn), turnValue(s.example, standOut, s.turn))) << e;
      }
    }
  }
}

TEST(ExampleCharts, TrendChannelHoldsEveryBarBetweenItsLines) {
  constexpr Int64 k = 0;
  // The lower line runs through the lows of day 9 (4250) and day 90 (4775): 525 cents over 81
  // days, about 6.48 a day.
  const double slope = 525.0 / 81.0;  // cents a day
  auto lower = [&](Int64 d) { return 4250.0 + static_cast<double>(d - 9) * slope; };
  // Same slope as the lower line but through day 17's high of 4600, so the two lines are parallel.
  auto upper = [&](Int64 d) { return 4600.0 + static_cast<double>(d - 17) * slope; };
  auto low = [&](Int64 d) { return static_cast<double>(day(k, d).low); };
  auto high = [&](Int64 d) { return static_cast<double>(day(k, d).high); };
  // Absorbs rounding in the double line values, so a bar touching a line exactly still passes.
  constexpr double eps = 1e-9;
  for (Int64 d = 1; d <= kSeriesDays; ++d) {
    EXPECT_GE(low(d), lower(d) - eps) << d;
    EXPECT_LE(high(d), upper(d) + eps) << d;
  }
  // The lines must touch the bars they were drawn through, not merely bound them.
  EXPECT_DOUBLE_EQ(low(9), lower(9));
  EXPECT_DOUBLE_EQ(low(90), lower(90));
  EXPECT_DOUBLE_EQ(high(17), upper(17));
  // Valleys within 12 cents of the lower line, peaks within 25 of the upper.
  for (Int64 d : {23, 65, 74, 89}) EXPECT_LT(low(d) - lower(d), 12.5) << d;
  for (Int64 d : {14, 59, 82}) EXPECT_LE(upper(d) - high(d), 25.0 + eps) << d;
  // The quiet stretch keeps 49 cents away from both lines.
  for (Int64 d = 27; d <= 56; ++d) {
    EXPECT_GE(low(d) - lower(d), 49.0 - eps) << d;
    EXPECT_GE(upper(d) - high(d), 49.0 - eps) << d;
  }
  // No pair of parallel lines holding every bar lies closer together: the
  // vertical width is smallest at this slope. Its breakpoints are slopes
  // between two highs or two lows.
  auto width = [&](double s) {
    // For slope s, the tightest parallel lines holding every bar are set by the largest high minus
    // s·d and the smallest low minus s·d; their difference is the vertical width.
    double top = -1e18, bottom = 1e18;
    for (Int64 d = 1; d <= kSeriesDays; ++d) {
      top = std::max(top, high(d) - s * static_cast<double>(d));
      bottom = std::min(bottom, low(d) - s * static_cast<double>(d));
    }
    return top - bottom;
  };
  const double best = width(slope);
  // At the channel's slope the width is 350 - 8 × 525/81 ≈ 298.15: the gap between the lines at
  // day 17 versus day 9, carried along the slope.
  EXPECT_NEAR(best, 298.15, 0.01);
  // The width is the maximum of linear functions of s minus the minimum of others, so it is convex
  // and piecewise linear; its minimum lies at a breakpoint, a slope between two highs or two lows.
  // Checking every such slope proves none is narrower.
  for (Int64 i = 1; i <= kSeriesDays; ++i) {
    for (Int64 j = i + 1; j <= kSeriesDays; ++j) {
      for (Field f : {Field::High, Field::Low}) {
        const double s = static_cast<double>(value(k, j, f) - value(k, i, f)) / static_cast<double>(j - i);
        // ASSERT stops at the first narrower slope, so one failure does not flood the output from
        // nearly 10,000 pair slopes.
        ASSERT_GE(width(s), best - 1e-6) << "slope " << s;
      }
    }
  }
  // The lowest close follows the lowest low; the close rises to day 100.
  EXPECT_EQ(daysWhere(k, Field::Close, 4300), std::vector<Int64>{10});
  // Together with the check above it, day 10 holds the only close at 4300 and no close goes below
  // it.
  for (Int64 d = 1; d <= kSeriesDays; ++d) EXPECT_GE(day(k, d).close, 4300);
  EXPECT_LE(day(k, 98).close, day(k, 99).close);
  EXPECT_LE(day(k, 99).close, day(k, 100).close);
}

TEST(ExampleCharts, SupportLevelIsVisitedOnTheNamedDaysOnly) {
  constexpr Int64 k = kSupport;
  // The three lists together are exactly the visits below, so days touching the 5000 level or
  // dipping 25 or 50 cents under it are all pinned.
  EXPECT_EQ(daysWhere(k, Field::Low, 5000), (std::vector<Int64>{4, 5, 17, 33, 34, 61, 62}));
  EXPECT_EQ(daysWhere(k, Field::Low, 4975), (std::vector<Int64>{11, 12, 18, 63, 99}));
  EXPECT_EQ(daysWhere(k, Field::Low, 4950), (std::vector<Int64>{100}));
  EXPECT_EQ(daysWhere(k, Field::Close, 5000), (std::vector<Int64>{4, 11, 17, 33, 100}));
  const std::vector<Int64> visits = {4, 5, 11, 12, 17, 18, 33, 34, 61, 62, 63, 99, 100};
  // Every day not listed must keep its low strictly above the level, so an added touch anywhere
  // fails.
  for (Int64 d = 1; d <= kSeriesDays; ++d) {
    if (std::find(visits.begin(), visits.end(), d) == visits.end()) {
      EXPECT_GT(day(k, d).low, 5000) << d;
    }
  }
  // Over the last five days the close falls from 51.25 to the level.
  EXPECT_EQ(day(k, 95).close, 5125);
  EXPECT_EQ(day(k, 96).close, 5125);
  // Closes may hold flat or fall from day 96 to 100 but never rise, ending at the level of 5000
  // that every example closes day 100 on.
  for (Int64 d = 96; d < 100; ++d) EXPECT_GE(day(k, d).close, day(k, d + 1).close) << d;
}

}  // namespace
