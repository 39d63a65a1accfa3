// The real widgets on the offscreen platform: the window mirrors the model,
// Return presses the main button, the field's length limit applies to typing
// only, radio buttons clear each other by the program's sets, and a printed
// page is one page.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/app.h"
#include "calc/all_calculators.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "support/frame_calculator.h"
#include "window/qt_main_window.h"
#include "window/qt_widgets.h"
#include "window/screen_table.h"
#include "window/window_events.h"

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

TEST_F(QtWindowTest, AboutTextPutsTheHomePageOnLineEightInTheProgramFont) {
  const MainWindow& m = w();
  if (m.gFont != "Courier New") GTEST_SKIP() << "laid out in " << m.gFont;
  EXPECT_EQ(m.gAboutMsg(8), " https://www.example.org/finpack ");
  EXPECT_EQ(m.gURLbottom, m.gAboutY(8));
  EXPECT_EQ(m.gAboutY(8), 80 + 7 * 20);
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
  ASSERT_EQ(w().controls.editBox.limitText, 8);
  QTest::keyClicks(window->editBox(), "1234567890");
  EXPECT_EQ(window->editBox()->text(), "12345678");
  EXPECT_EQ(w().controls.editBox.text, "12345678");

  // A value the program writes is never cut, and can still be shortened.
  window->handle([&] { setFieldValue(w(), -12345678901234.56); });
  EXPECT_EQ(window->editBox()->text(), "-1.23456789e+13");
  window->editBox()->end(false);
  QTest::keyClick(window->editBox(), Qt::Key_9);
  EXPECT_EQ(window->editBox()->text(), "-1.23456789e+13");
  QTest::keyClick(window->editBox(), Qt::Key_Backspace);
  EXPECT_EQ(window->editBox()->text(), "-1.23456789e+1");
  EXPECT_EQ(w().controls.editBox.text, "-1.23456789e+1");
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

TEST_F(QtWindowTest, PrintsTheScreenOnOnePage) {
  startFrameCalculator();
  QTemporaryDir dir;
  const QString pdf = dir.filePath("page.pdf");
  window->setPrintToFile(pdf);
  window->handle([&] { app.choose("Print"); });
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
  EXPECT_EQ(w().gPrinting, 0);
}
