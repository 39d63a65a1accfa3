#include "render/axis_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/chart_frame.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "core/numeric.h"
#include "window/main_window.h"

namespace {

// Axis lengths beyond any rectangle the chart frame allows are cut to this.
constexpr double kAxisLengthLimit = 4.0 * static_cast<double>(kChartCoordLimit);

double tickLimit(double axisLength) {
  return std::clamp(std::abs(axisLength), 8.0, static_cast<double>(kMaxAxisTicks));
}

bool majorTicksDrawn(Int64 n, double axisLength) { return n > 0 && static_cast<double>(n) <= tickLimit(axisLength); }

bool minorTicksDrawn(Int64 n, Int64 m, double axisLength) {
  return m > 0 && static_cast<double>(n) * (static_cast<double>(m) + 1.0) <= tickLimit(axisLength);
}

// Text is placed only where it has something to show.
void drawText(DrawContext& g, const std::string& s, Int64 x, Int64 y) {
  if (!s.empty()) g.drawString(s, x, y);
}

// The value at tick t of n: (max - min) t / n + min. One within a trillionth
// of the span of zero is zero: spans far beyond the exact whole numbers leave
// such remainders where a tick stands on zero, and its label would show them.
// A span beyond the largest double (-9e+307 to 9e+307) is taken in halves.
double tickValue(double minValue, double maxValue, double t, double n) {
  const double span = maxValue - minValue;
  if (std::isinf(span) && std::isfinite(minValue) && std::isfinite(maxValue)) {
    const double half = maxValue / 2 - minValue / 2;
    const double value = half / n * t + minValue / 2;
    return std::abs(value) < 1e-12 * half ? 0.0 : value * 2;
  }
  const double value = span * t / n + minValue;
  return std::abs(value) < 1e-12 * std::abs(span) ? 0.0 : value;
}

// Every how many ticks a label is written, so that no two printed labels
// meet: labels `extent` pixels long (the widest, or the text's height) on
// ticks `interval` pixels apart keep a gap of `gap` between them.
Int64 labelStride(double interval, Int64 extent, Int64 gap, Int64 n) {
  Int64 stride = 1;
  while (stride < n && static_cast<double>(stride) * interval < static_cast<double>(extent + gap)) ++stride;
  return stride;
}

// The labels of ticks 0 to n, every `stride`th written (the others empty),
// with their widths.
struct TickLabels {
  std::vector<std::string> texts;
  std::vector<Int64> widths;
};
template <typename Label>
TickLabels tickLabels(DrawContext& g, Int64 n, Int64 stride, const Label& label) {
  TickLabels l;
  l.texts.resize(static_cast<std::size_t>(n + 1));
  l.widths.resize(static_cast<std::size_t>(n + 1));
  for (Int64 t = 0; t <= n; t += stride) {
    const auto at = static_cast<std::size_t>(t);
    l.texts[at] = label(t);
    l.widths[at] = g.textWidth(l.texts[at]);
  }
  return l;
}

// Left end of a text of width `width` centred between a and b.
Int64 centredLeft(Int64 a, Int64 b, Int64 width) {
  return roundToInt64(static_cast<double>(a + b - width) / 2.0);
}

void drawYTicks(DrawContext& g, const GraphModule& gm, Int64 k, const ChartFrame& f, double plotHeight, Int64 th) {
  const Int64 n = gm.gMajorYMarks(k);
  const Int64 m = gm.gMinorYMarks(k);
  if (!majorTicksDrawn(n, plotHeight)) return;
  const bool minor = minorTicksDrawn(n, m, plotHeight);
  const double nd = static_cast<double>(n);
  const Int64 stride = labelStride(std::abs(plotHeight) / nd, th, 1, n);
  // Labels in exponent form keep as many of their nine digits as leave
  // them right of the frame's left edge (-6.19110448e+307 beside an axis
  // 80 pixels in is a pixel too wide in some fonts).
  const auto labelsAt = [&](int digits) {
    return tickLabels(g, n, stride, [&](Int64 t) {
      return axisValue(tickValue(gm.gMinPlotY(k), gm.gMaxPlotY(k), static_cast<double>(t), nd), gm.gYDecimals(k),
                       digits);
    });
  };
  const auto fits = [&](const TickLabels& l) {
    return std::all_of(l.widths.begin(), l.widths.end(), [&](Int64 width) { return f.x0 - 6 - width >= 0; });
  };
  int digits = 9;
  TickLabels labels = labelsAt(digits);
  while (digits > 1 && !fits(labels)) labels = labelsAt(--digits);
  for (Int64 t = 0; t <= n; ++t) {
    const double td = static_cast<double>(t);
    const double tickRow = static_cast<double>(f.y0) - (td * plotHeight) / nd;
    const Int64 y = truncToInt64(tickRow);
    g.drawLine(f.x0 - 5, y, f.x0, y);
    const auto at = static_cast<std::size_t>(t);
    drawText(g, labels.texts[at], f.x0 - 6 - labels.widths[at], y + 4);
    if (!minor || t == 0) continue;
    for (Int64 j = 1; j <= m; ++j) {
      const Int64 yj = truncToInt64((plotHeight / nd) * static_cast<double>(j) / static_cast<double>(m + 1) + tickRow);
      g.drawLine(f.x0 - 3, yj, f.x0, yj);
    }
  }
}

void drawXTicks(DrawContext& g, const GraphModule& gm, Int64 k, const ChartFrame& f, double plotWidth, Int64 th) {
  const Int64 n = gm.gMajorXMarks(k);
  const Int64 m = gm.gMinorXMarks(k);
  if (!majorTicksDrawn(n, plotWidth)) return;
  const bool minor = minorTicksDrawn(n, m, plotWidth);
  const double nd = static_cast<double>(n);
  // Labels too wide for their intervals (1.00000000e+300 on eight of 60
  // pixels) are written on every second tick, or third, and so on.
  const TickLabels labels = tickLabels(g, n, 1, [&](Int64 t) {
    return xTickLabel(tickValue(gm.gMinPlotX(k), gm.gMaxPlotX(k), static_cast<double>(t), nd), gm.gXDecimals(k));
  });
  const Int64 widest = *std::max_element(labels.widths.begin(), labels.widths.end());
  const Int64 stride = labelStride(std::abs(plotWidth) / nd, widest, g.textWidth("0"), n);
  for (Int64 t = 0; t <= n; ++t) {
    const double td = static_cast<double>(t);
    const Int64 x = truncToInt64((td * plotWidth) / nd + static_cast<double>(f.x0));
    g.drawLine(x, f.y0, x, f.y0 + 5);
    // The label is centred on a slot half an interval wide on either side.
    const double h = 0.5 * plotWidth / nd;
    const Int64 a = truncToInt64(static_cast<double>(x) - h);
    const Int64 b = truncToInt64(h + static_cast<double>(x));
    const auto at = static_cast<std::size_t>(t);
    if (t % stride == 0) drawText(g, labels.texts[at], centredLeft(a, b, labels.widths[at]), f.y0 + 5 + th);
    if (!minor || t == 0) continue;
    for (Int64 j = 1; j <= m; ++j) {
      const double xj = static_cast<double>(f.left) + ((td * plotWidth) / nd + static_cast<double>(f.xInset)) -
                        (plotWidth / nd) * static_cast<double>(j) / static_cast<double>(m + 1);
      g.drawLine(truncToInt64(xj), f.y0, truncToInt64(xj), f.y0 + 3);
    }
  }
}

}  // namespace

std::string xTickLabel(double value, Int64 decimals) {
  std::string s = axisValue(value, decimals);
  if (decimals == 0 && s.size() == 5 && s[0] == '1') s = formatPlainWhole(value);
  return s;
}

void drawAxis(const MainWindow& w, DrawContext& g, Int64 graph, const ChartBox& box) {
  const GraphModule& gm = w.graphModule;
  if (!gm.gGraphLeft.inRange(graph)) return;
  const ChartFrame f = chartFrame(gm, box);
  // Positions use the size within sane bounds; the context gets it as stored.
  const Int64 th = std::clamp<Int64>(gm.gGraphTextHeight(graph), -1000, 1000);
  const double height = std::clamp(static_cast<double>(f.plotHeight), -kAxisLengthLimit, kAxisLengthLimit);
  const double width = std::clamp(static_cast<double>(f.plotWidth), -kAxisLengthLimit, kAxisLengthLimit);

  g.setTextSize(gm.gGraphTextHeight(graph));
  g.setFont(w.gFont);
  g.drawLine(f.x0, f.top + f.yInset, f.x0, f.y0);
  g.drawLine(f.x0, f.y0, f.right - f.xInset, f.y0);
  drawYTicks(g, gm, graph, f, height, th);
  drawXTicks(g, gm, graph, f, width, th);

  const std::string& xCaption = gm.gXAxisLabel(graph);
  drawText(g, xCaption, centredLeft(f.right, f.left, g.textWidth(xCaption)), f.y0 + 7 + 2 * th);
  drawText(g, gm.gYAxisLabel(graph), f.x0 - 30, f.top + f.yInset - 7);
  const std::string& title = gm.gGraphTitle(graph);
  drawText(g, title, centredLeft(f.right, f.left, g.textWidth(title)), f.top - 1);
}
