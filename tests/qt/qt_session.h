#pragma once
// The real window on the offscreen platform, driven as a user drives it
// (boxes typed into, radio buttons, presses, the scroll bar), with its pages
// printed to PDF files on chosen paper and its screen painted onto an image,
// each traced: where every text, frame and line landed.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/app.h"
#include "qt/qt_main_window.h"
#include "typical_inputs.h"

class QtSession : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  MainWindow& w() { return window->model(); }

  // The calculator of program code `code`, by its menu command.
  void start(Int64 code);
  void typeInto(Int64 box, const std::string& text);
  // The user's way: a click on the box unless the field stands on it, then
  // the keys of `text` into the field.
  void keyInto(Int64 box, const QString& text);
  void clickRadio(Int64 index);
  void pressMain();
  void act(const TypicalAction& a);
  // Moves the table's scroll bar to `value`, as the user does.
  void scrollTo(Int64 value);

  // File > Print to a PDF file on this paper; the page as printed.
  const PrintedPage& print(QPageSize::PageSizeId paper,
                           QPageLayout::Orientation orientation = QPageLayout::Portrait);
  QString pdfPath() const { return dir.filePath("page.pdf"); }
  // The window's own paint of the current screen, onto an image of its size;
  // kept as artifacts/<keepAs>.png next to the test executable when named.
  DeviceTrace paintScreen(const QString& keepAs = {});
  // Whether the window's paint of the current screen draws `text`.
  bool shows(const std::string& text);

  App app;
  std::unique_ptr<QtMainWindow> window;
  QTemporaryDir dir;
};

// Whether `inner` lies within `outer`, edges included (to a hundredth of a
// device unit, for rounding).
bool within(const QRectF& inner, const QRectF& outer);

// Whether a text's box and a line meet: the line passes through the box or
// touches its edge.
bool meets(const QRectF& box, const QLineF& line);

// Keeps a copy of the last PDF printed as artifacts/<name>.pdf next to the
// test executable, for a person to look at.
void keepPdf(const QString& from, const QString& name);
