#pragma once
// One printed page: the window's drawing area fitted to the printable part of
// the printer's paper, and the page painted through the drawing context.

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <functional>

#include "qt/qt_draw_context.h"

class QPrinter;

// The painter transform that puts a drawing area `width` by `height` window
// units on a printable rectangle `printable` (device units, its top-left
// corner the painter's origin) of a device of `resolution` dots per inch: a
// unit is 1/72 inch where the area fits, and smaller, the same across and
// down, where it would not.
QTransform pageFit(const QRectF& printable, double resolution, Int64 width, Int64 height);

// What the last page printed held, for tests: its printable rectangle, the
// fit of window units to the page and where everything drawn landed, in
// device units.
struct PrintedPage {
  QRectF printable;
  QTransform fit;
  double resolution = 0;
  DeviceTrace trace;
};

// Paints one page on `printer`, which is set up and ready: calls `paint` with
// the page's drawing context, fitted by pageFit. The page goes to the printer
// only once `paint` has returned: an exception from it leaves the printer
// untouched. False when the printer cannot begin the page.
bool paintPrinterPage(QPrinter& printer, Int64 width, Int64 height, const std::function<void(DrawContext&)>& paint,
                      PrintedPage* record = nullptr);

// Where printing goes instead of the printer dialog: a PDF file on paper of
// this size and orientation.
struct PdfTarget {
  QString path;
  QPageSize pageSize{QPageSize::A4};
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
