/*
 * Carries the program's drawing calls over to Qt. QtMeasureContext answers text widths, ascents
 * and descents from QFontMetricsF for the font and size currently set on the context, and draws
 * nothing. QtDrawContext adds drawing on a QPainter: it maps the program's font name and size
 * through programFont and clamps coordinates before they reach Qt's int-based calls. Once a trace
 * is attached, text, frame and line draws also record where they landed in device units, through
 * the painter's transform; fills and ovals are not recorded.
 */
#include "qt/qt_draw_context.h"

#include <QFontDatabase>
#include <QPen>

namespace {
// Keeps coordinates inside the range QPainter handles without overflow.
int clampCoord(Int64 v) {
  constexpr Int64 kLimit = 1000000;
  // Clamped before the int cast, so a large Int64 such as 5,000,000,000 becomes 1,000,000 instead
  // of wrapping.
  return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

QString installedFamily(const std::string& family) {
  const QString wanted = QString::fromStdString(family);
  // The family list is read once, on the first call, and kept for the rest of the process.
  static const QStringList families = QFontDatabase::families();
  for (const QString& f : families) {
    // Returns the installed spelling, so "ARIAL" becomes "Arial" where Arial is installed.
    if (f.compare(wanted, Qt::CaseInsensitive) == 0) return f;
  }
  // Arial's metric-compatible twins draw its text with its widths.
  if (wanted.compare("arial", Qt::CaseInsensitive) == 0) {
    for (const char* twin : {"Liberation Sans", "Arimo"}) {
      if (families.contains(twin, Qt::CaseInsensitive)) return twin;
    }
  }
  return wanted;
}

QFont programFont(const std::string& family, Int64 pixelSize) {
  QFont f(installedFamily(family));
  // Sizes above 400 pixels are capped at 400; zero or negative sizes fall back to 12.
  f.setPixelSize(pixelSize > 0 ? static_cast<int>(std::min<Int64>(pixelSize, 400)) : 12);
  f.setStyleHint(QFont::AnyStyle);
  return f;
}

QtDrawContext::QtDrawContext(QPainter& painter) : QtMeasureContext(painter.device()), p_(painter) {
  // Lines and frames are drawn in whole pixels, without antialiasing.
  p_.setRenderHint(QPainter::Antialiasing, false);
}

void QtDrawContext::applyPen() {
  QPen pen(toQColor(color()));
  // The pen is 1 to 50 pixels wide: a penSize of 0 still draws 1 pixel.
  pen.setWidth(static_cast<int>(std::max<Int64>(1, std::min<Int64>(penSize(), 50))));
  pen.setCapStyle(Qt::SquareCap);
  p_.setPen(pen);
  // With no brush, drawRect draws only the frame and does not fill it.
  p_.setBrush(Qt::NoBrush);
}

void QtDrawContext::drawString(const std::string& text, Int64 x, Int64 y) {
  applyPen();
  // The font is set on every call, since the context's font or size may have changed since the
  // last draw.
  p_.setFont(programFont(font(), textSize()));
  const QPointF at(clampCoord(x), clampCoord(y));
  const QString s = QString::fromStdString(text);
  p_.drawText(at, s);
  if (trace_ != nullptr) {
    const QFontMetricsF fm(p_.font(), p_.device());
    // The point given is the baseline, so the traced box runs from baseline minus ascent to
    // baseline plus descent and is as wide as the text's advance.
    const QRectF box(at.x(), at.y() - fm.ascent(), fm.horizontalAdvance(s), fm.ascent() + fm.descent());
    trace_->texts.push_back({text, p_.transform().mapRect(box)});
  }
}

void QtDrawContext::drawLine(Int64 x1, Int64 y1, Int64 x2, Int64 y2) {
  applyPen();
  const QLineF line(clampCoord(x1), clampCoord(y1), clampCoord(x2), clampCoord(y2));
  p_.drawLine(line.toLine());
  if (trace_ != nullptr) trace_->lines.push_back(p_.transform().map(line));
}

void QtDrawContext::drawRect(Int64 x, Int64 y, Int64 w, Int64 h) {
  // An empty or negative size draws nothing, which also keeps w - 1 and h - 1 from going negative.
  if (w <= 0 || h <= 0) return;
  applyPen();
  // A 1-pixel pen covers (w+1) by (h+1) pixels; draw one less for exactly w by h.
  p_.drawRect(clampCoord(x), clampCoord(y), clampCoord(w - 1), clampCoord(h - 1));
  if (trace_ != nullptr) {
    // The trace records the full w by h that the frame covers, not the one-less size handed to Qt.
    trace_->frames.push_back(p_.transform().mapRect(QRectF(clampCoord(x), clampCoord(y), clampCoord(w), clampCoord(h))));
  }
}

void QtDrawContext::fillRect(Int64 x, Int64 y, Int64 w, Int64 h) {
  if (w <= 0 || h <= 0) return;
  p_.fillRect(clampCoord(x), clampCoord(y), clampCoord(w), clampCoord(h), toQColor(color()));
}

void QtDrawContext::fillOval(Int64 x, Int64 y, Int64 w, Int64 h) {
  if (w <= 0 || h <= 0) return;
  // Without a pen the oval is only its fill, with no outline; the brush is cleared again
  // afterwards.
  p_.setPen(Qt::NoPen);
  p_.setBrush(toQColor(color()));
  p_.drawEllipse(clampCoord(x), clampCoord(y), clampCoord(w), clampCoord(h));
  p_.setBrush(Qt::NoBrush);
}

QFontMetricsF QtMeasureContext::metrics() const {
  const QFont f = programFont(font(), textSize());
  // With no device, the metrics are Qt's defaults for the font.
  return device_ != nullptr ? QFontMetricsF(f, device_) : QFontMetricsF(f);
}

double QtMeasureContext::stringWidth(const std::string& text) {
  return metrics().horizontalAdvance(QString::fromStdString(text));
}

double QtMeasureContext::textAscent() { return metrics().ascent(); }

double QtMeasureContext::textDescent() { return metrics().descent(); }
