#pragma once
// The drawing context on a QPainter: the window's paint and the printer page
// both draw through it. Sizes are taken as pixels of the painter's coordinate
// system (window pixels on screen; 1/72 inch on the page, which is scaled).

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <string>
#include <vector>

#include "render/draw_context.h"

// The installed family a font name of the program stands for: the family of
// that name in any capitalisation, for "arial" where Arial itself is missing
// its metric-compatible twin, else the name itself (fontconfig substitutes).
QString installedFamily(const std::string& family);

// The font the program's font names and sizes stand for.
QFont programFont(const std::string& family, Int64 pixelSize);

// Where a paint's texts, frames and lines landed on the painter's device, in
// device units: the extent of each text (its advance across, its ascent and
// descent down), each frame's rectangle and each line's ends.
struct DeviceText {
  std::string text;
  QRectF box;
};
struct DeviceTrace {
  std::vector<DeviceText> texts;
  std::vector<QRectF> frames;
  std::vector<QLineF> lines;
};

// Measures text without a painter, in the font and size set on it: for the
// screen (the window uses one for laying out text blocks), or for a device
// such as a printer that is not painted on yet.
class QtMeasureContext : public DrawContext {
 public:
  explicit QtMeasureContext(QPaintDevice* device = nullptr) : device_(device) {}

  double stringWidth(const std::string& text) override;
  double textAscent() override;
  double textDescent() override;
  void drawString(const std::string&, Int64, Int64) override {}
  void drawLine(Int64, Int64, Int64, Int64) override {}
  void drawRect(Int64, Int64, Int64, Int64) override {}
  void fillRect(Int64, Int64, Int64, Int64) override {}
  void fillOval(Int64, Int64, Int64, Int64) override {}

 private:
  QFontMetricsF metrics() const;
  QPaintDevice* device_;
};

// Draws on a painter, measuring text as its device does.
class QtDrawContext : public QtMeasureContext {
 public:
  explicit QtDrawContext(QPainter& painter);

  // From now on, also notes in `trace` where everything drawn lands.
  void traceInto(DeviceTrace* trace) { trace_ = trace; }

  void drawString(const std::string& text, Int64 x, Int64 y) override;
  void drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) override;
  void drawRect(Int64 x, Int64 y, Int64 w, Int64 h) override;
  void fillRect(Int64 x, Int64 y, Int64 w, Int64 h) override;
  void fillOval(Int64 x, Int64 y, Int64 w, Int64 h) override;

 private:
  void applyPen();
  QPainter& p_;
  DeviceTrace* trace_ = nullptr;
};
