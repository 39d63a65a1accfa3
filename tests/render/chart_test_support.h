#pragma once
// Chart set-ups shared by the chart tests.

#include "render/recording_context.h"
#include "window/main_window.h"

namespace chart_test {

inline constexpr const char* kFont = "Chart Font";

// Chart k on the 640 x 480 window: rectangle (40, 40, 600, 440), insets 40
// and 20, so the origin is (80, 420) and the plot 480 x 360 pixels.
inline void screenChart(MainWindow& w, Int64 k = 1) {
  GraphModule& gm = w.graphModule;
  gm.gGraphLeft(k) = 40;
  gm.gGraphTop(k) = 40;
  gm.gGraphRight(k) = 600;
  gm.gGraphBottom(k) = 440;
  gm.gXaxis = 40;
  gm.gYaxis = 20;
  gm.gGraphTextHeight(k) = 9;
  w.gFont = kFont;
}

// The same chart printed: rectangle (50, 100, 540, 380), origin (90, 360),
// plot 410 x 240 pixels.
inline void printedChart(MainWindow& w, Int64 k = 1) {
  screenChart(w, k);
  GraphModule& gm = w.graphModule;
  gm.gGraphLeft(k) = 50;
  gm.gGraphTop(k) = 100;
  gm.gGraphRight(k) = 540;
  gm.gGraphBottom(k) = 380;
}

inline void ranges(MainWindow& w, Int64 k, double minX, double maxX, Int64 nX, double minY, double maxY, Int64 nY) {
  GraphModule& gm = w.graphModule;
  gm.gMinPlotX(k) = minX;
  gm.gMaxPlotX(k) = maxX;
  gm.gMajorXMarks(k) = nX;
  gm.gMinPlotY(k) = minY;
  gm.gMaxPlotY(k) = maxY;
  gm.gMajorYMarks(k) = nY;
}

struct Segment {
  Int64 x1, y1, x2, y2;
  friend bool operator==(const Segment&, const Segment&) = default;
};

struct Label {
  std::string text;
  Int64 x, y;
  friend bool operator==(const Label&, const Label&) = default;
};

inline std::vector<Segment> segments(const RecordingContext& g, Rgb color) {
  std::vector<Segment> out;
  for (const DrawOp& op : g.ops)
    if (op.kind == DrawOp::Line && op.color == color) out.push_back({op.x1, op.y1, op.x2, op.y2});
  return out;
}

inline std::vector<Label> labels(const RecordingContext& g) {
  std::vector<Label> out;
  for (const DrawOp& op : g.texts()) out.push_back({op.text, op.x1, op.y1});
  return out;
}

}  // namespace chart_test
