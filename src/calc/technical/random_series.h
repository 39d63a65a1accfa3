#pragma once
// The random price charts of the exercise's turns: a random walk of ten
// 25-cent steps a day for 100 days from 50.00, shifted so that day 100 closes
// at 50.00, drawn again while the shifted series leaves 40.00 to 60.00.

#include "calc/technical/price_series.h"

class Host;

inline constexpr Int64 kStartCents = 5000;
inline constexpr Int64 kStepCents = 25;
inline constexpr Int64 kStepsPerDay = 10;
inline constexpr Int64 kUpperCents = 6000;
inline constexpr Int64 kLowerCents = 4000;
// Series drawn at most for one chart before the flat fallback. A sound source
// passes about three series in four: it fails a hundred in a row with a
// chance of about 1 in 10^60, while a stuck one costs a turn at most 200,000
// draws.
inline constexpr Int64 kMaxSeriesDrawn = 100;

// The step of one uniform draw u: +25 cents for u below one third, 0 below
// two thirds, -25 above. A value outside [0, 1) or NaN still gives one of the
// three.
Int64 stepCents(double u);

// One series from 50.00, ten draws of the host's source a day.
PriceDays drawSeries(Host& host);

// Shifts every day by the same amount so that day 100 closes at 50.00, and
// tells whether every high stays at or below 60.00 and every low at or above
// 40.00. All 100 days are shifted whatever the tests find.
bool shiftIntoRange(PriceDays& days);

// A chart's new random series: series drawn from the host's source until one
// shifts into range, at most kMaxSeriesDrawn, else the flat series of 50.00
// close, low and high.
PriceDays randomSeries(Host& host);
