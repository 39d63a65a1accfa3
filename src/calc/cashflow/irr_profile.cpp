#include "calc/cashflow/irr_profile.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/cashflow/irr_results.h"
#include "calc/cashflow/irr_search.h"
#include "calc/common/cents_range.h"
#include "core/rational_rounding.h"
#include "core/typed_rational.h"
#include "render/axis_scaling.h"
#include "window/chart_state.h"

namespace {

constexpr Int64 kChart = 1;

// The profile's points show values up to this magnitude, at least the
// largest price the field can hold, so that the Y axis labels fit beside the
// axis. A point beyond it, or without a finite value, is stored as no number:
// it stays out of the Y range and the chart leaves it out.
constexpr double kProfileValueCap = 1.0e10;

struct Range {
  double lo = 0, hi = 0;
};

// A rate in percent within the search's settling distance of a multiple of
// 10 is that multiple: a root of exactly 30% is found a few units of its
// last place to either side of it, and the axis ends at 30 all the same.
double settledAtTen(double percent) {
  const double ten = 10 * std::round(percent / 10);
  const double distance = 100 * kSettledStep * std::max(1.0, std::abs(percent) / 100);
  return std::abs(percent - ten) <= distance ? ten : percent;
}

// Percent range of the X axis: multiples of 10 around the rates shown.
Range rateRange(const ImplicitRates& rates) {
  const Int64 shown = std::min<Int64>(rates.count, kShownRates);
  double lo = 0, hi = 50;
  if (shown > 0) {
    lo = hi = rates.percent(1);
    for (Int64 i = 2; i <= shown; ++i) {
      lo = std::min(lo, rates.percent(i));
      hi = std::max(hi, rates.percent(i));
    }
  }
  lo = settledAtTen(lo);
  hi = settledAtTen(hi);
  Range x;
  x.lo = lo >= 0 ? 0 : 10 * std::floor(lo / 10);
  x.hi = hi <= 30 ? 30 : 10 * std::ceil(hi / 10);
  return x;
}

// The Y axis of a value range whose ends are exact decimals (the typed
// price, or values taken to cents): the step is the power of ten with as
// many digits as the range rounded to a whole number (halves away from
// zero) has, 1 for a range below a half; the top is the multiple of the step
// at or above the highest value, or one step above the multiple at or below
// it where that value is negative, 0 where it is 0; the bottom is the
// multiple at or below the lowest value, 0 where that is not negative. The
// ends are taken as the decimals they hold (typedRational) and worked in
// rationals: a price of -15.9 above a value of -25.4 is a range of 9.5,
// stepped by 10, where the difference of their doubles is 9.499999999999998.
struct ValueAxis {
  double bottom = 0, top = 0, step = 1;
};

ValueAxis valueAxis(double lo, double hi) {
  const mpq_class low = typedRational(lo), high = typedRational(hi);
  const mpz_class whole = roundedWhole(high - low);  // the range, not negative
  const mpz_class step = powerOfTen(static_cast<long>(whole.get_str().size()) - 1).get_num();
  mpz_class top = 0;
  if (high > 0) top = -flooredWhole(mpq_class(-high / step)) * step;
  if (high < 0) top = (flooredWhole(mpq_class(high / step)) + 1) * step;
  const mpz_class bottom = low < 0 ? mpz_class(flooredWhole(mpq_class(low / step)) * step) : mpz_class(0);
  return {.bottom = bottom.get_d(), .top = top.get_d(), .step = step.get_d()};
}

}  // namespace

Int64 chartPresentValueProfile(GraphModule& gm, const ImplicitReturn& found, const ChartBox& box) {
  const double price = found.price;
  const Range x = rateRange(found.rates);

  // Rates found lie within -99% .. 500.5%, so the profile has at most 610
  // points. The values are computed, and taken as their cents for the Y
  // range and the cap: a value whose exact figure is a whole number of
  // dollars (10 a year away at -90%: 100) is that number however the
  // rounding of the rate and the discount falls, and steps the axis as it
  // does. The price is typed, and taken as it stands.
  CentsRange y(std::clamp(price, -kProfileValueCap, kProfileValueCap));
  Int64 n = 0;
  for (double pct = x.lo; pct < x.hi && n < kMaxPoints; pct += 1) {
    const double v = presentValueAt(found.flows, 0.01 * pct);
    ++n;
    gm.gXToGraph(n, kChart) = pct;
    // A point without a value within the cap is stored as no number: the
    // chart leaves it out, and draws no segment to it.
    const double figure = centsFigure(v);
    const bool shown = std::isfinite(v) && std::abs(figure) <= kProfileValueCap;
    gm.gYToGraph(n, kChart) = shown ? v : std::numeric_limits<double>::quiet_NaN();
    if (shown) y.addFigure(figure);
  }
  const ValueAxis values = valueAxis(std::min(y.lo, 0.0), y.hi);
  const MajorMarks rates = majorMarksFor(x.lo, x.hi, 5);
  // Every value and the price 0 in cents: one unit upward, one interval.
  const MajorMarks marks = majorMarksWithScale(values.bottom, values.top, values.step);
  for (Int64 i = 1; i <= n; ++i) {
    double& v = gm.gYToGraph(i, kChart);
    v = withinAxis(v, values.bottom, marks.top);
  }
  gm.gXaxis = 40;
  gm.gYaxis = 20;
  setChart(gm, kChart,
           {.left = box.left,
            .top = box.top,
            .right = box.right,
            .bottom = box.bottom,
            .minX = x.lo,
            .maxX = rates.top,
            .minY = values.bottom,
            .maxY = marks.top,
            .majorXMarks = rates.count,
            .majorYMarks = marks.count,
            .kind = ChartLine,
            .xLabel = "Required Return",
            .yLabel = "Present Value"});
  return n;
}

ChartBox profileChartBox(Int64 width, Int64 height, bool printed) {
  if (printed) return {.left = 50, .top = 100, .right = width - 100, .bottom = height - 100};
  return {.left = 40, .top = 40, .right = width - 40, .bottom = height - 40};
}
