#include "render/chart_frame.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"

namespace {

// A value whose pixel offset from the axis origin exceeds this (or is NaN) is
// treated as huge: it gets no pixel at all.
constexpr double kHugePixelOffset = 1.0e7;

Int64 clampCoord(Int64 v) { return std::clamp<Int64>(v, -kChartCoordLimit, kChartCoordLimit); }

// Pixels per unit along an axis of `length` pixels showing minValue to
// maxValue, or nothing when that range is empty, reversed or not finite.
std::optional<double> axisScale(double minValue, double maxValue, Int64 length) {
  if (!std::isfinite(minValue) || !std::isfinite(maxValue) || !(maxValue > minValue)) return std::nullopt;
  const double range = maxValue - minValue;
  // A range beyond the largest double (-9e+307 to 9e+307) is taken in halves.
  const double scale = std::isfinite(range) ? static_cast<double>(length) / range
                                            : static_cast<double>(length) / 2 / (maxValue / 2 - minValue / 2);
  if (!std::isfinite(scale)) return std::nullopt;
  return scale;
}

// Round((value - minValue) * scale): the whole-pixel offset of a value from the
// axis origin, or nothing when it is NaN or huge.
std::optional<Int64> pixelOffset(double value, double minValue, double scale) {
  const double difference = value - minValue;
  const double offset = std::isinf(difference) && std::isfinite(value) && std::isfinite(minValue)
                            ? std::round((value / 2 - minValue / 2) * scale * 2)
                            : std::round(difference * scale);
  if (!(std::abs(offset) <= kHugePixelOffset)) return std::nullopt;  // NaN fails too
  return truncToInt64(offset);
}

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

bool ChartMapping::contains(double x, double y) const {
  return minY <= y && y <= maxY && minX <= x && x <= maxX;
}

std::optional<Int64> ChartMapping::column(double x) const {
  const auto d = pixelOffset(x, minX, xScale);
  return d ? std::optional<Int64>(frame.x0 + *d) : std::nullopt;
}

std::optional<Int64> ChartMapping::row(double y) const {
  const auto d = pixelOffset(y, minY, yScale);
  return d ? std::optional<Int64>(frame.y0 - *d) : std::nullopt;
}

std::optional<Pixel> ChartMapping::map(double x, double y) const {
  const auto px = column(x);
  const auto py = row(y);
  if (!px || !py) return std::nullopt;
  return Pixel{*px, *py};
}

std::optional<ChartMapping> chartMapping(const GraphModule& gm, Int64 k, const ChartBox& box) {
  const ChartFrame frame = chartFrame(gm, box);
  const auto xs = axisScale(gm.gMinPlotX(k), gm.gMaxPlotX(k), frame.plotWidth);
  const auto ys = axisScale(gm.gMinPlotY(k), gm.gMaxPlotY(k), frame.plotHeight);
  if (!xs || !ys) return std::nullopt;
  return ChartMapping{.frame = frame,
                      .minX = gm.gMinPlotX(k),
                      .maxX = gm.gMaxPlotX(k),
                      .minY = gm.gMinPlotY(k),
                      .maxY = gm.gMaxPlotY(k),
                      .xScale = *xs,
                      .yScale = *ys};
}
