#include "qt/qt_print_page.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "render/recording_context.h"

namespace {

// The painter transform that puts a drawing area `width` by `height` window
// units on a printable rectangle `printable` (device units, its top-left
// corner the painter's origin) of a device of `resolution` dots per inch: a
// unit is 1/72 inch where the area fits, and smaller, the same across and
// down, where it would not.
QTransform pageFit(const QRectF& printable, double resolution, Int64 width, Int64 height) {
  // Device units per 1/72 inch.
  const double point = resolution / 72.0;
  double scale = point;
  if (width > 0) scale = std::min(scale, printable.width() / static_cast<double>(width));
  if (height > 0) scale = std::min(scale, printable.height() / static_cast<double>(height));
  if (!(scale > 0)) scale = point;
  return QTransform::fromScale(scale, scale);
}

}  // namespace

bool paintPrinterPage(QPrinter& printer, Int64 width, Int64 height, const std::function<void(DrawContext&)>& paint,
                      PrintedPage* record) {
  // The page is drawn into a recording first, measured as the printer
  // measures, so a paint that fails sends nothing to the printer.
  QtMeasureContext printerMetrics(&printer);
  RecordingContext drawn(&printerMetrics);
  paint(drawn);

  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter's origin is the printable rectangle's top-left corner.
  const QRectF area = printer.pageRect(QPrinter::DevicePixel);
  const QRectF printable(0, 0, area.width(), area.height());
  const QTransform fit = pageFit(printable, printer.resolution(), width, height);
  painter.setTransform(fit);
  QtDrawContext page(painter);
  if (record != nullptr) {
    *record = PrintedPage{printable, fit, static_cast<double>(printer.resolution()), {}};
    page.traceInto(&record->trace);
  }
  replay(drawn.ops, page);
  // Ending the painter finishes the one page; no further page is begun.
  painter.end();
  return true;
}
