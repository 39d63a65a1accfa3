// The real widgets on the offscreen platform: the window mirrors the model,
// menu actions start calculators, the canvas paints with the machine's fonts,
// Return presses the main button, the field's length limit applies to typing
// only and a reopened box selects its text, radio buttons clear each other by
// the program's sets, a printed page is one page, and a table longer than a
// scroll bar counts still scrolls to its end.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#include "app/app.h"
#include "app/window_events.h"
#include "calc/all_calculators.h"
#include "flow/okay_button.h"
#include "help/about.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "qt/qt_draw_context.h"
#include "qt/qt_main_window.h"
#include "qt/qt_widgets.h"
#include "support/frame_calculator.h"
#include "window/screen_table.h"

namespace {
class QtWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clearCalculators();
    registerAllCalculators();
    registerFrameCalculator();
    window = std::make_unique<QtMainWindow>(app);
    window->show();
  }
  void TearDown() override {
    window.reset();
    clearCalculators();
  }
  void startFrameCalculator() {
    window->handle([&] {
      w().gProgram = kFrameCode;
      startProgram(w());
    });
  }
  MainWindow& w() { return window->model(); }

  App app;
  std::unique_ptr<QtMainWindow> window;
};
}  // namespace

TEST_F(QtWindowTest, OpensAFixedDrawingAreaUnderTheMenuBar) {
  EXPECT_EQ(window->canvas()->size(), QSize(640, 480));
  EXPECT_EQ(window->canvas()->minimumSize(), window->canvas()->maximumSize());
  EXPECT_EQ(window->windowTitle(), "Torva's Financial Package");
  QStringList titles;
  for (QAction* a : window->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"File", "Planning", "Valuation", "Help"}));
  EXPECT_FALSE(window->okayButton()->isVisible());
  EXPECT_FALSE(window->menuAction("Print")->isEnabled());
  EXPECT_FALSE(window->menuAction("WindowHelp")->isEnabled());
  EXPECT_TRUE(window->menuAction("AboutTVX")->isEnabled());
  EXPECT_EQ(window->menuAction("FutureValue")->text(), "Present/Future Value");
}

TEST_F(QtWindowTest, TextFontFollowsTheFontsThisMachineHas) {
  const QStringList families = QFontDatabase::families();
  auto has = [&](const char* f) { return families.contains(f, Qt::CaseInsensitive); };
  const std::string expected = (has("Arial") || has("Liberation Sans") || has("Arimo")) ? "arial"
                               : has("MS Sans Serif")                                 ? "MS Sans Serif"
                               : has("Geneva")                                        ? "geneva"
                                                                                      : "Courier New";
  EXPECT_EQ(w().gFont, expected);
  // The field is drawn in the text font where Geneva is missing.
  if (!has("Geneva")) {
    EXPECT_EQ(window->editBox()->font().family(), installedFamily(w().gFont));
  }
}

TEST_F(QtWindowTest, AboutUnderlinesExactlyTheHomePageAddressOnLineEight) {
  const MainWindow& m = w();
  std::string lines;
  for (Int64 i = m.gAboutFirst; i <= m.gAboutLast; ++i) lines += std::to_string(i) + ": " + m.gAboutMsg(i) + "\n";
  ASSERT_NE(m.gAboutMsg(8).find(kHomePage), std::string::npos) << lines;
  EXPECT_EQ(m.gURLbottom, m.gAboutY(8));
  EXPECT_NE(m.gAboutMsg(m.gAboutLast).find("sold."), std::string::npos);  // the usage notice ends the text

  // Read the painted screen: on the address's line the text pixels, and one
  // row further down the underline.
  const QImage image = window->canvas()->grab().toImage();
  auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
  int textLeft = image.width(), textRight = -1;
  for (int y = static_cast<int>(m.gURLbottom) - 12; y <= m.gURLbottom + 1; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (dark(x, y)) {
        textLeft = std::min(textLeft, x);
        textRight = std::max(textRight, x);
      }
  const int rule = static_cast<int>(m.gURLbottom) + 3;
  int lineLeft = image.width(), lineRight = -1;
  for (int x = 0; x < image.width(); ++x)
    if (dark(x, rule)) {
      lineLeft = std::min(lineLeft, x);
      lineRight = std::max(lineRight, x);
    }
  ASSERT_GT(textRight, textLeft);
  ASSERT_GT(lineRight, lineLeft);
  // From the first character's left edge to the last one's right edge: the
  // glyphs' ink lies within their side bearings of the underline's ends.
  EXPECT_LE(lineLeft, textLeft);
  EXPECT_GE(lineLeft, textLeft - 2);
  EXPECT_GE(lineRight, textRight);
  EXPECT_LE(lineRight, textRight + 2);
}

TEST_F(QtWindowTest, MenuActionShowsTheCalculatorAndItsResultsArePainted) {
  window->menuAction("Bonds")->trigger();
  EXPECT_EQ(window->windowTitle(), "Bonds");
  EXPECT_EQ(w().gProgram, 15);
  EXPECT_TRUE(window->okayButton()->isVisible());
  EXPECT_EQ(window->okayButton()->text(), "Okay");
  EXPECT_EQ(window->focusWidget(), window->editBox());
  EXPECT_TRUE(window->choiceButton(1)->isChecked());

  // 2 coupons a year, 20 coupons of 50, 1000 at maturity, 10% a year: $1,000.00.
  const char* entries[] = {"2", "20", "50", "1000", "10"};
  for (Int64 box = 1; box <= 5; ++box) {
    if (w().gBoxNumber != box) {
      QTest::mouseClick(window->canvas(), Qt::LeftButton, {},
                        QPoint(static_cast<int>(w().gBoxLeft(box) + 10), static_cast<int>(w().gBoxTop(box) + 9)));
    }
    QTest::keyClicks(window->editBox(), entries[box - 1]);
  }
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  EXPECT_DOUBLE_EQ(w().gBoxVal(6), 1000.0);  // the solved price
  EXPECT_EQ(window->okayButton()->text(), "Reinvest");
  EXPECT_TRUE(window->menuAction("Print")->isEnabled());

  // The real canvas shows the solved price highlighted: pixels of the
  // highlight colour on the price's line, and black text above it.
  const QImage image = window->canvas()->grab().toImage();
  // Text is antialiased: count pixels by their hue.
  auto isHighlight = [&](QRgb p) { return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60; };
  auto isBlack = [&](QRgb p) { return qGray(p) < 100 && !isHighlight(p); };
  const int priceLine = static_cast<int>(w().gY(w().gLast(2)) + 30 + 5 * 25);
  int highlighted = 0, black = 0;
  for (int y = priceLine - 12; y <= priceLine + 2; ++y)
    for (int x = 0; x < image.width(); ++x) highlighted += isHighlight(image.pixel(x, y));
  for (int y = priceLine - 25 * 5 - 12; y < priceLine - 14; ++y)
    for (int x = 0; x < image.width(); ++x) black += isBlack(image.pixel(x, y));
  EXPECT_GT(highlighted, 50);
  EXPECT_GT(black, 200);
}

TEST_F(QtWindowTest, ReopenedBoxSelectsItsWholeText) {
  startFrameCalculator();
  // A refused amount: the field stays on box 1 and its text is selected, so
  // what the user types next replaces it.
  QTest::keyClicks(window->editBox(), "-5");
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  ASSERT_EQ(w().gCheck, 1);
  EXPECT_EQ(window->editBox()->selectedText(), "-5");
  QTest::keyClicks(window->editBox(), "7");
  EXPECT_EQ(window->editBox()->text(), "7");

  // Moved to a refused box from another one: the same.
  window->handle([&] { Event_MouseDown(w(), w().gBoxLeft(2) + 5, w().gBoxTop(2) + 5); });
  QTest::keyClicks(window->editBox(), "-3");
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  ASSERT_EQ(w().gCheck, 2);
  EXPECT_EQ(window->editBox()->selectedText(), "-3");

  // An empty box shows one blank, selected too.
  window->handle([&] { Event_MouseDown(w(), w().gBoxLeft(3) + 5, w().gBoxTop(3) + 5); });
  EXPECT_EQ(window->editBox()->text(), " ");
  EXPECT_EQ(window->editBox()->selectedText(), " ");
}

TEST_F(QtWindowTest, ReturnPressesTheMainButtonOnlyWhileItIsShown) {
  startFrameCalculator();
  EXPECT_TRUE(window->okayButton()->isVisible());
  EXPECT_EQ(window->okayButton()->text(), "Okay");
  EXPECT_TRUE(window->editBox()->isVisible());
  EXPECT_EQ(window->focusWidget(), window->editBox());

  // Return in the field: the empty amount is refused, the field stays.
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  EXPECT_EQ(w().gCheck, 1);
  EXPECT_EQ(w().gWindow, 1);

  // Typed values, then Return in the window itself: the entries are accepted.
  QTest::keyClicks(window->editBox(), "1000");
  EXPECT_EQ(w().controls.editBox.text, "1000");
  window->handle([&] { Event_MouseDown(w(), w().gBoxLeft(2) + 5, w().gBoxTop(2) + 5); });
  QTest::keyClicks(window->editBox(), "5");
  window->handle([&] { Event_MouseDown(w(), w().gBoxLeft(3) + 5, w().gBoxTop(3) + 5); });
  QTest::keyClicks(window->editBox(), "3");
  QTest::keyClick(window->canvas(), Qt::Key_Return);
  EXPECT_EQ(w().gCheck, -1);
  EXPECT_EQ(w().gWindow, 2);
  EXPECT_DOUBLE_EQ(w().gBoxVal(4), 150.0);

  // With the main button hidden, Return does nothing.
  const Int64 screen = w().gWindow;
  window->handle([&] { w().controls.okayButton.visible = false; });
  QTest::keyClick(window->canvas(), Qt::Key_Return);
  EXPECT_EQ(w().gWindow, screen);
}

TEST_F(QtWindowTest, FieldLimitAppliesToTypingOnly) {
  startFrameCalculator();
  ASSERT_EQ(w().controls.editBox.limitText, 9);  // the frame calculator's own length
  QTest::keyClicks(window->editBox(), "1234567890");
  EXPECT_EQ(window->editBox()->text(), "123456789");
  EXPECT_EQ(w().controls.editBox.text, "123456789");

  // A value the program writes is never cut, and can still be shortened.
  window->handle([&] { setFieldValue(w(), -12345678901234.56); });
  EXPECT_EQ(window->editBox()->text(), "-1.23456789e+13");
  window->editBox()->end(false);
  QTest::keyClick(window->editBox(), Qt::Key_9);
  EXPECT_EQ(window->editBox()->text(), "-1.23456789e+13");
  QTest::keyClick(window->editBox(), Qt::Key_Backspace);
  EXPECT_EQ(window->editBox()->text(), "-1.23456789e+1");
  EXPECT_EQ(w().controls.editBox.text, "-1.23456789e+1");
  // A text with an exponent is edited like any other, within the length of
  // the program's text, beyond the limit; once edited it is the user's and
  // is read by the box's rule: -1.23456789e+14 lies beyond what nine
  // characters write, and the commit refuses it whole.
  QTest::keyClick(window->editBox(), Qt::Key_4);
  EXPECT_EQ(window->editBox()->text(), "-1.23456789e+14");
  const double before = w().gBoxVal(1);
  bool committed = true;
  window->handle([&] { committed = getValue(w()); });
  EXPECT_FALSE(committed);
  EXPECT_EQ(w().gBoxVal(1), before);
  EXPECT_EQ(window->editBox()->text(), "-1.23456789e+14");
  EXPECT_EQ(w().gWarning, "This box takes numbers from 0.00000001 to 999,999,999.");
  // Without the exponent the limit holds again.
  window->handle([&] {
    setFieldValue(w(), -12345678901234.56);
    w().controls.editBox.visible = true;
    w().controls.editBoxFocused = true;
  });
  window->editBox()->end(false);
  for (int i = 0; i < 7; ++i) QTest::keyClick(window->editBox(), Qt::Key_Backspace);
  EXPECT_EQ(window->editBox()->text(), "-1.23456");
  QTest::keyClicks(window->editBox(), "89");
  EXPECT_EQ(window->editBox()->text(), "-1.234568");
}

TEST_F(QtWindowTest, AValueTheProgramWroteCommitsExactlyUntilTheUserTypes) {
  startFrameCalculator();
  auto showValue = [&] {
    window->handle([&] {
      setFieldValue(w(), 7.123456);
      w().controls.editBox.visible = true;
      w().controls.editBoxFocused = true;
    });
  };
  showValue();
  EXPECT_EQ(window->editBox()->text(), "7.123");  // the frame calculator's three decimals
  window->handle([&] { getValue(w()); });
  EXPECT_EQ(w().gBoxVal(1), 7.123456);

  // Typing the text shown, even unchanged, is the user's entry.
  showValue();
  window->editBox()->selectAll();
  QTest::keyClicks(window->editBox(), "7.123");
  EXPECT_EQ(w().controls.editBox.text, "7.123");
  window->handle([&] { getValue(w()); });
  EXPECT_EQ(w().gBoxVal(1), 7.123);
}

TEST_F(QtWindowTest, RadioButtonsClearEachOtherAndReachTheirHandler) {
  startFrameCalculator();
  QRadioButton* years = window->choiceButton(0);
  QRadioButton* product = window->choiceButton(1);
  ASSERT_TRUE(years->isVisible());
  EXPECT_TRUE(product->isChecked());
  QTest::mouseClick(years, Qt::LeftButton);
  EXPECT_TRUE(years->isChecked());
  EXPECT_FALSE(product->isChecked());
  EXPECT_EQ(w().gChoice, 1);
  // Clicking the selected button keeps it selected.
  QTest::mouseClick(years, Qt::LeftButton);
  EXPECT_TRUE(years->isChecked());
  // A choice made by the program raises no action.
  window->handle([&] {
    w().controls.choiceButton[0].value = false;
    w().controls.choiceButton[1].value = true;
  });
  EXPECT_TRUE(product->isChecked());
  EXPECT_EQ(w().gChoice, 1);
}

TEST_F(QtWindowTest, AboutOverACalculatorGivesItBackOnAnyKey) {
  startFrameCalculator();
  window->handle([&] { app.choose("AboutTVX"); });
  EXPECT_FALSE(window->okayButton()->isVisible());
  EXPECT_FALSE(window->editBox()->isVisible());
  EXPECT_EQ(window->windowTitle(), "About Torva's Financial Package");
  QTest::keyClick(window->canvas(), Qt::Key_A);
  EXPECT_EQ(w().gProgram, kFrameCode);
  EXPECT_TRUE(window->okayButton()->isVisible());
  EXPECT_TRUE(window->editBox()->isVisible());
  EXPECT_EQ(window->focusWidget(), window->editBox());
}

TEST_F(QtWindowTest, PrintsAnAcceptedResultOnOnePage) {
  // Planning > Accumulating Wealth: 10 years of $100 a month, no growth, 5%.
  window->menuAction("Accumulating")->trigger();
  const char* entries[] = {"10", "100", "0", "5"};
  for (Int64 box = 1; box <= 4; ++box) {
    if (w().gBoxNumber != box) {
      QTest::mouseClick(window->canvas(), Qt::LeftButton, {},
                        QPoint(static_cast<int>(w().gBoxLeft(box) + 10), static_cast<int>(w().gBoxTop(box) + 9)));
    }
    QTest::keyClicks(window->editBox(), entries[box - 1]);
  }
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  ASSERT_TRUE(window->menuAction("Print")->isEnabled());

  QTemporaryDir dir;
  const QString pdf = dir.filePath("page.pdf");
  window->setPrintToFile({pdf});
  window->menuAction("Print")->trigger();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
  EXPECT_EQ(w().gPrinting, 0);
  EXPECT_EQ(w().gWindow, 2);
}

TEST_F(QtWindowTest, ATenDigitTableScrollsToItsLastRow) {
  window->menuAction("Annuities")->trigger();
  // 9,999,999,999 monthly payments of $1 at 0%, put in the boxes directly
  // (typing stops at eight digits): more rows than the Qt control counts.
  window->handle([&] {
    MainWindow& m = w();
    const double boxes[5] = {1, 0, 12, 9999999999, 0};
    for (Int64 i = 1; i <= 5; ++i) {
      m.gBoxVal(i) = boxes[i - 1];
      m.gBoxEntry(i) = 1;
    }
    m.gBoxNumber = 1;
    m.controls.editBox.text = "1";
  });
  QTest::keyClick(window->editBox(), Qt::Key_Return);  // results
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  window->handle([&] { OkayButton_Action(w()); });  // the table
  const ScrollBar& bar = w().controls.resultsScrollBar;
  ASSERT_GT(bar.maximum, std::numeric_limits<int>::max());
  QScrollBar* qt = window->scrollBar();
  EXPECT_EQ(qt->maximum(), std::numeric_limits<int>::max());
  qt->setValue(qt->maximum());
  EXPECT_EQ(bar.value, bar.maximum);
  qt->setValue(1);
  EXPECT_EQ(bar.value, 1);
}
