#include "render/chart_frame.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"

namespace {
Int64 clampCoord(Int64 v) { return std::clamp<Int64>(v, -kChartCoordLimit, kChartCoordLimit); }
}  // namespace

ChartBox chartBox(const GraphModule& gm, Int64 k) {
  return {gm.gGraphLeft(k), gm.gGraphTop(k), gm.gGraphRight(k), gm.gGraphBottom(k)};
}

ChartFrame chartFrame(const GraphModule& gm, const ChartBox& box) {
  ChartFrame f;
  f.left = clampCoord(box.left);
  f.top = clampCoord(box.top);
  f.right = clampCoord(box.right);
  f.bottom = clampCoord(box.bottom);
  f.xInset = clampCoord(gm.gXaxis);
  f.yInset = clampCoord(gm.gYaxis);
  f.x0 = f.left + f.xInset;
  f.y0 = f.bottom - f.yInset;
  f.plotWidth = f.right - 2 * f.xInset - f.left;
  f.plotHeight = f.bottom - 2 * f.yInset - f.top;
  return f;
}

std::optional<double> axisScale(double minValue, double maxValue, Int64 length) {
  if (!std::isfinite(minValue) || !std::isfinite(maxValue) || !(maxValue > minValue)) return std::nullopt;
  const double range = maxValue - minValue;
  // A range beyond the largest double (-9e+307 to 9e+307) is taken in halves.
  const double scale = std::isfinite(range) ? static_cast<double>(length) / range
                                            : static_cast<double>(length) / 2 / (maxValue / 2 - minValue / 2);
  if (!std::isfinite(scale)) return std::nullopt;
  return scale;
}

std::optional<Int64> pixelOffset(double value, double minValue, double scale) {
  const double difference = value - minValue;
  const double offset = std::isinf(difference) && std::isfinite(value) && std::isfinite(minValue)
                            ? std::round((value / 2 - minValue / 2) * scale * 2)
                            : std::round(difference * scale);
  if (!(std::abs(offset) <= kHugePixelOffset)) return std::nullopt;  // NaN fails too
  return truncToInt64(offset);
}

bool ChartMapping::contains(double x, double y) const {
  return minY <= y && y <= maxY && minX <= x && x <= maxX;
}

std::optional<Int64> ChartMapping::column(double x) const {
  const auto d = pixelOffset(x, minX, xScale);
  if (!d) return std::nullopt;
  return frame.x0 + *d;
}

std::optional<Int64> ChartMapping::row(double y) const {
  const auto d = pixelOffset(y, minY, yScale);
  if (!d) return std::nullopt;
  return frame.y0 - *d;
}

std::optional<Pixel> ChartMapping::map(double x, double y) const {
  const auto px = column(x);
  const auto py = row(y);
  if (!px || !py) return std::nullopt;
  return Pixel{*px, *py};
}

std::optional<ChartMapping> chartMapping(const GraphModule& gm, Int64 k, const ChartBox& box) {
  ChartMapping m;
  m.frame = chartFrame(gm, box);
  const auto xs = axisScale(gm.gMinPlotX(k), gm.gMaxPlotX(k), m.frame.plotWidth);
  const auto ys = axisScale(gm.gMinPlotY(k), gm.gMaxPlotY(k), m.frame.plotHeight);
  if (!xs || !ys) return std::nullopt;
  m.minX = gm.gMinPlotX(k);
  m.maxX = gm.gMaxPlotX(k);
  m.minY = gm.gMinPlotY(k);
  m.maxY = gm.gMaxPlotY(k);
  m.xScale = *xs;
  m.yScale = *ys;
  return m;
}
