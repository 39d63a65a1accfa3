// A page the real printer does not print whole is not printed at all: a
// printer that cannot begin the page, or a page whose paint fails, leaves no
// file, tells the user in a message (a box on screen; here the window's
// message seam, so no box waits to be closed), and leaves the window as it
// was.

#include <gtest/gtest.h>

#include <QFile>
#include <stdexcept>
#include <string>
#include <vector>

#include "help/print.h"
#include "input/setup.h"
#include "qt_session.h"
#include "window/screen_table.h"

namespace {

class PrintFailure : public QtSession {
 protected:
  void SetUp() override {
    QtSession::SetUp();
    window->setMessageSink([this](const std::string& text) { messages.push_back(text); });
  }
  // File > Print to `path`, as the menu command does.
  void printTo(const QString& path) {
    window->setPrintToFile({path});
    window->handle([&] { app.choose("Print"); });
  }
  // Bonds with a price solved: a results screen with the reinvestment field.
  void showBondResults() {
    start(15);
    const char* entries[] = {"2", "20", "50", "1000", "14.25"};
    for (Int64 box = 1; box <= 5; ++box) typeInto(box, entries[box - 1]);
    pressMain();
    ASSERT_EQ(w().gWindow, 2) << w().gWarning;
    paintScreen();
  }

  std::vector<std::string> messages;
};

TEST_F(PrintFailure, APrinterThatCannotBeginPrintsNothingAndSaysSo) {
  showBondResults();
  const Controls controls = w().controls;
  const QString nowhere = dir.filePath("no such folder/page.pdf");
  printTo(nowhere);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kPrinterNotReady);
  EXPECT_FALSE(QFile::exists(nowhere));
  EXPECT_TRUE(w().controls == controls);
  EXPECT_EQ(w().gPrinting, 0);
  EXPECT_EQ(w().gWindow, 2);

  // The same page to a printer that begins it: printed, nothing said.
  printTo(pdfPath());
  EXPECT_TRUE(QFile::exists(pdfPath()));
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PrintFailure, APagePaintThatFailsSendsNothingToThePrinter) {
  CalculatorEntry failing;
  failing.setUp = [](MainWindow& m) { setUpBoxColumn(m, {"One number."}, 20, 1); };
  // While printing it draws half a page, then fails.
  failing.paint = [](const MainWindow& m, DrawContext& g) {
    if (m.gPrinting != 1) return;
    g.drawString("half a page", 10, 10);
    throw std::runtime_error("page paint failed");
  };
  registerCalculator(92, failing);
  window->handle([&] {
    w().gProgram = 92;
    startProgram(w());
    w().gPrint = 1;
  });
  const Controls controls = w().controls;
  const Int64 boxLeft = w().gBoxLeft(1);
  printTo(pdfPath());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], kPageNotDrawn);
  EXPECT_FALSE(QFile::exists(pdfPath()));
  EXPECT_TRUE(w().controls == controls);
  EXPECT_EQ(w().gBoxLeft(1), boxLeft);
  EXPECT_EQ(w().gPrinting, 0);
}

}  // namespace
