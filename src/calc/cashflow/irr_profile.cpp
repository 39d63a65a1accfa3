#include "calc/cashflow/irr_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/cashflow/irr_results.h"
#include "calc/cashflow/irr_search.h"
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

// The power of ten that steps a Y range: 10^floor(log10(range)), 1 at least.
double yStep(double range) { return std::pow(10.0, std::floor(std::log10(std::max(1.0, range)))); }

}  // namespace

Int64 chartPresentValueProfile(GraphModule& gm, const ImplicitReturn& found, const ChartBox& box) {
  const double price = found.price;
  const Range x = rateRange(found.rates);

  // Rates found lie within -99% .. 500.5%, so the profile has at most 610
  // points.
  double ylo = std::clamp(price, -kProfileValueCap, kProfileValueCap);
  double yhi = ylo;
  Int64 n = 0;
  for (double pct = x.lo; pct < x.hi && n < kMaxPoints; pct += 1) {
    const double v = presentValueAt(found.flows, 0.01 * pct);
    ++n;
    gm.gXToGraph(n, kChart) = pct;
    // A point without a value within the cap is stored as no number: the
    // chart leaves it out, and draws no segment to it.
    const bool shown = std::isfinite(v) && std::abs(v) <= kProfileValueCap;
    gm.gYToGraph(n, kChart) = shown ? v : std::numeric_limits<double>::quiet_NaN();
    if (!shown) continue;
    ylo = std::min(ylo, v);
    yhi = std::max(yhi, v);
  }
  if (ylo >= 0) ylo = 0;

  const double u = yStep(yhi - ylo);
  double top = 0;
  if (yhi > 0) top = u * std::ceil(yhi / u);
  if (yhi < 0) top = u * std::floor(yhi / u) + u;
  const double bottom = ylo < 0 ? u * std::floor(ylo / u) : 0;
  const MajorMarks rates = majorMarksFor(x.lo, x.hi, 5);
  const MajorMarks values = majorMarksFor(bottom, top, u);
  gm.gXaxis = 40;
  gm.gYaxis = 20;
  setChart(gm, kChart,
           {.left = box.left,
            .top = box.top,
            .right = box.right,
            .bottom = box.bottom,
            .minX = x.lo,
            .maxX = rates.top,
            .minY = bottom,
            .maxY = values.top,
            .majorXMarks = rates.count,
            .majorYMarks = values.count,
            .kind = ChartLine,
            .xLabel = "Required Return",
            .yLabel = "Present Value"});
  return n;
}

ChartBox profileChartBox(Int64 width, Int64 height, bool printed) {
  if (printed) return {.left = 50, .top = 100, .right = width - 100, .bottom = height - 100};
  return {.left = 40, .top = 40, .right = width - 40, .bottom = height - 40};
}
