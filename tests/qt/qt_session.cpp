/*
 * Gives each test a freshly registered set of calculators and a shown window, then drives the
 * model in one of two ways: through widget events (menu triggers, clicks, key presses) or by
 * calling handlers directly inside `window->handle`. Printing writes a PDF into the per-test
 * temporary directory. `paintScreen` replays the window's paint onto an image while tracing every
 * text drawn. `shows`, `within` and `meets` check that trace, and artifacts land in a directory
 * beside the executable.
 */
#include "qt_session.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>

#include "app/program_codes.h"
#include "app/window_events.h"
#include "calc/all_calculators.h"
#include "flow/okay_button.h"
#include "flow/table_scroll.h"
#include "input/buttons.h"
#include "qt/qt_widgets.h"
#include "window/screen_table.h"

namespace {
// Called before every save; mkpath also succeeds when the directory already exists.
QString artifactsDir() {
  const QString dir = QCoreApplication::applicationDirPath() + "/artifacts";
  QDir().mkpath(dir);
  return dir;
}
}  // namespace

// Clearing before registering keeps calculators left over from an earlier test out of the
// registry; a failed temporary directory ends the setup here.
void QtSession::SetUp() {
  clearCalculators();
  registerAllCalculators();
  window = std::make_unique<QtMainWindow>(app);
  window->show();
  ASSERT_TRUE(dir.isValid());
}

// The window goes first, while the calculators it may still use are registered.
void QtSession::TearDown() {
  window.reset();
  clearCalculators();
}

void QtSession::start(Int64 code) {
  const CalculatorCommand* cmd = commandForCode(code);
  // A failed assertion returns from `start` without triggering anything, naming the code.
  ASSERT_NE(cmd, nullptr) << code;
  window->menuAction(cmd->itemName)->trigger();
}

void QtSession::typeInto(Int64 box, const std::string& text) {
  window->handle([&] { typeIntoBox(w(), box, text); });
}

void QtSession::keyInto(Int64 box, const QString& text) {
  // The click lands 10 right and 9 down from the box's corner, so a box at left 100, top 50 gets
  // (110, 59).
  if (w().gBoxNumber != box) {
    QTest::mouseClick(window->canvas(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(w().gBoxLeft(box) + 10), static_cast<int>(w().gBoxTop(box) + 9)));
  }
  QTest::keyClicks(window->editBox(), text);
}

void QtSession::clickRadio(Int64 index) {
  window->handle([&] { choiceButtonClicked(w(), index); });
}

void QtSession::pressMain() {
  window->handle([&] { OkayButton_Action(w()); });
}

void QtSession::act(const TypicalAction& a) {
  if (a.kind == TypicalAction::Press) {
    pressMain();
  } else if (a.kind == TypicalAction::Scroll) {
    window->handle([&] { scrollTypical(w(), a); });
  } else {
    window->handle([&] { enterTypical(w(), a); });
  }
}

void QtSession::scrollTo(Int64 value) {
  window->handle([&] {
    // Writing the value alone raises no event, so the handler is called next.
    w().controls.resultsScrollBar.value = value;
    ResultsScrollBar_ValueChanged(w());
  });
}

const PrintedPage& QtSession::print(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
  // Removed first so that a print which writes nothing cannot leave an older file behind.
  QFile::remove(pdfPath());
  window->setPrintToFile({pdfPath(), QPageSize(paper), orientation});
  window->handle([&] { app.choose("Print"); });
  return window->lastPrintedPage();
}

DeviceTrace QtSession::paintScreen(const QString& keepAs) {
  QImage image(static_cast<int>(w().width()), static_cast<int>(w().height()), QImage::Format_RGB32);
  image.fill(Qt::white);
  DeviceTrace trace;
  {
    QPainter painter(&image);
    QtDrawContext g(painter);
    g.traceInto(&trace);
    g.setColor(kBlack);
    Event_Paint(w(), g);
  }
  if (!keepAs.isEmpty()) image.save(artifactsDir() + "/" + keepAs + ".png", "PNG");
  return trace;
}

bool QtSession::shows(const std::string& text) {
  const DeviceTrace trace = paintScreen();
  return std::any_of(trace.texts.begin(), trace.texts.end(), [&](const DeviceText& t) { return t.text == text; });
}

bool within(const QRectF& inner, const QRectF& outer) {
  // With this slack, an inner left edge of 9.995 still counts as inside an outer edge of 10.
  constexpr double kSlack = 0.01;
  return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack &&
         inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool meets(const QRectF& box, const QLineF& line) {
  // Axis lines are horizontal or vertical: their own (thin) rectangle.
  const QRectF span = QRectF(line.p1(), line.p2()).normalized();
  return span.left() <= box.right() && box.left() <= span.right() && span.top() <= box.bottom() &&
         box.top() <= span.bottom();
}

void keepPdf(const QString& from, const QString& name) {
  const QString to = artifactsDir() + "/" + name + ".pdf";
  QFile::remove(to);
  // The old copy was removed, because QFile::copy does not overwrite an existing file.
  QFile::copy(from, to);
}
