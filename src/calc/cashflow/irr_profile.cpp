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
constexpr Int64 kXAxis = 1;
constexpr Int64 kYAxis = 0;

struct Range {
  double lo = 0, hi = 0;
};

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
  Range x;
  x.lo = lo >= 0 ? 0 : 10 * std::floor(lo / 10);
  x.hi = hi <= 30 ? 30 : 10 * std::ceil(hi / 10);
  return x;
}

// The power of ten that steps a Y range: 10^floor(log10(range)), 1 at least.
double yStep(double range) { return std::pow(10.0, std::floor(std::log10(std::max(1.0, range)))); }

}  // namespace

Int64 chartPresentValueProfile(GraphModule& gm, const ImplicitReturn& found) {
  const double price = found.price;
  const Range x = rateRange(found.rates);
  gm.gMinPlotX(kChart) = x.lo;
  gm.gMaxPlotX(kChart) = x.hi;
  setMajorMarks(gm, x.lo, x.hi, 5, kXAxis, kChart);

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
  gm.gMinPlotY(kChart) = bottom;
  gm.gMaxPlotY(kChart) = top;
  setMajorMarks(gm, bottom, top, u, kYAxis, kChart);

  gm.gXaxis = 40;
  gm.gYaxis = 20;
  gm.gXDecimals(kChart) = 0;
  gm.gYDecimals(kChart) = 0;
  gm.gMinorXMarks(kChart) = 0;
  gm.gMinorYMarks(kChart) = 0;
  gm.gChartType(kChart) = ChartLine;
  gm.gXAxisLabel(kChart) = "Required Return";
  gm.gYAxisLabel(kChart) = "Present Value";
  gm.gGraphTitle(kChart) = "";
  return n;
}

ChartBox profileChartBox(Int64 width, Int64 height, bool printed) {
  if (printed) return {.left = 50, .top = 100, .right = width - 100, .bottom = height - 100};
  return {.left = 40, .top = 40, .right = width - 40, .bottom = height - 40};
}

void placeProfileChart(GraphModule& gm, const ChartBox& box) {
  gm.gGraphLeft(kChart) = box.left;
  gm.gGraphTop(kChart) = box.top;
  gm.gGraphRight(kChart) = box.right;
  gm.gGraphBottom(kChart) = box.bottom;
}
