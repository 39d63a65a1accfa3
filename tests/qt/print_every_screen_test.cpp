// Every screen the benchmark's representative sessions reach (the entry
// screens as typed, the results, each table at its first and its last page,
// each chart), printed through the window's printer seam to PDF on A4 and on
// Letter with the machine's real fonts: every text lies on the printable part
// of the page. With FINPACK_KEEP_PAGES set, the pages are kept as
// artifacts/pages/NNN-a4.pdf and NNN-letter.pdf next to the test executable,
// for a person to look at.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <cstddef>
#include <string>
#include <vector>

#include "qt_session.h"
#include "window/main_window.h"

namespace {

// One test a representative session, so that the sessions' printing spreads
// over the test processes.
std::vector<std::size_t> sessionIndices() {
  std::vector<std::size_t> all(typicalInputs().size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  return all;
}

class EveryPrintedScreen : public QtSession, public ::testing::WithParamInterface<std::size_t> {
 protected:
  void printHere(const std::string& where) {
    ++screens;
    for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
      const std::string on = where + (paper == QPageSize::A4 ? " on A4" : " on Letter");
      const PrintedPage& page = print(paper);
      EXPECT_FALSE(page.trace.texts.empty()) << on;
      for (const DeviceText& t : page.trace.texts) {
        EXPECT_TRUE(within(t.box, page.printable))
            << on << ": \"" << t.text << "\" from (" << t.box.left() << ", " << t.box.top() << ") to ("
            << t.box.right() << ", " << t.box.bottom() << ") on " << page.printable.width() << " by "
            << page.printable.height();
      }
      if (qEnvironmentVariableIsSet("FINPACK_KEEP_PAGES")) {
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/artifacts/pages");
        keepPdf(pdfPath(), QString("pages/%1-%2-%3")
                               .arg(GetParam(), 3, 10, QChar('0'))
                               .arg(screens, 2, 10, QChar('0'))
                               .arg(paper == QPageSize::A4 ? "a4" : "letter"));
      }
    }
  }

  // The screen shown; a table at its first and its last page, then back to
  // the page it showed.
  void printScreen(const std::string& where) {
    const ScrollBar bar = w().controls.resultsScrollBar;
    if (!bar.visible) {
      printHere(where);
      return;
    }
    scrollTo(bar.minimum);
    printHere(where + ", first page");
    scrollTo(bar.maximum);
    printHere(where + ", last page");
    scrollTo(bar.value);
  }

  int screens = 0;
};

TEST_P(EveryPrintedScreen, TextsLieOnThePrintablePart) {
  const TypicalInput& t = typicalInputs().at(GetParam());
  start(t.code);
  int presses = 0;
  auto where = [&] {
    return std::to_string(t.code) + " " + t.name + ", screen " + std::to_string(w().gWindow) + " after " +
           std::to_string(presses) + " presses";
  };
  for (const TypicalAction& a : t.actions) {
    if (a.kind == TypicalAction::Press) {
      printScreen(where());
      ++presses;
    }
    act(a);
  }
  printScreen(where());
  // The entry screen and the screen after every press, a table's twice.
  EXPECT_GE(screens, presses + 1);
}

INSTANTIATE_TEST_SUITE_P(EverySession, EveryPrintedScreen, ::testing::ValuesIn(sessionIndices()));

}  // namespace
