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
// the page's drawing context, fitted to the printable part of the paper (a
// unit 1/72 inch where the area fits, smaller where not). The page goes to
// the printer only once `paint` has returned: an exception from it leaves
// the printer untouched. False when the printer cannot begin the page.
bool paintPrinterPage(QPrinter& printer, Int64 width, Int64 height, const std::function<void(DrawContext&)>& paint,
                      PrintedPage* record = nullptr);

// Where printing goes instead of the printer dialog: a PDF file on paper of
// this size and orientation.
struct PdfTarget {
  QString path;
  QPageSize pageSize{QPageSize::A4};
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
