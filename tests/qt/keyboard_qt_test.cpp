// The real window driven from the keyboard, the clipboard and the wheel:
// Tab and Shift+Tab move the field (and on to the buttons) and lose no key, separators and
// exponents read as meant, a paste is taken whole or refused with a
// warning, About chosen twice keeps the way back, the schedule moves by its
// keys and the wheel, and a radio button's label selects it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "qt/qt_widgets.h"
#include "qt_session.h"

namespace {

class KeyboardQt : public QtSession {
 protected:
  void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(window->focusWidget(), k, mods); }
  void keys(const QString& text) { QTest::keyClicks(window->focusWidget(), text); }
  void paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(window->editBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->editBox(), Qt::Key_V, Qt::ControlModifier);
  }
  // One notch of the wheel (or `eighths` of a degree) over `widget`;
  // positive turns away from the user.
  void wheel(QWidget* widget, int eighths) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &e);
  }
  // Amortized Loans: 200000 Tab 6 Tab 12 Tab 360, boxes 1 to 4 from the keys.
  void keyInALoan() {
    start(14);
    keys("200000");
    key(Qt::Key_Tab);
    keys("6");
    key(Qt::Key_Tab);
    keys("12");
    key(Qt::Key_Tab);
    keys("360");
  }
  void clickAt(Int64 x, Int64 y) {
    QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, QPoint(static_cast<int>(x), static_cast<int>(y)));
  }
};

TEST_F(KeyboardQt, TabMovesTheFieldAndNoKeyIsLost) {
  keyInALoan();
  EXPECT_EQ(window->focusWidget(), window->editBox());
  EXPECT_EQ(w().gBoxNumber, 4);
  EXPECT_EQ(w().gBoxVal(1), 200000.0);
  EXPECT_EQ(w().gBoxVal(2), 6.0);
  EXPECT_EQ(w().gBoxVal(3), 12.0);
  // The hidden payment box is skipped: Tab goes on to the solve-for
  // buttons and the main button, then wraps to box 1, whose text is
  // selected, so typing replaces it.
  key(Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), window->choiceButton(4));
  key(Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), window->okayButton());
  key(Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), window->editBox());
  EXPECT_EQ(w().gBoxNumber, 1);
  EXPECT_EQ(window->editBox()->selectedText(), window->editBox()->text());
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(window->focusWidget(), window->editBox());
  EXPECT_EQ(w().gBoxNumber, 4);
  EXPECT_EQ(w().gBoxVal(4), 360.0);
  key(Qt::Key_Tab, Qt::ShiftModifier);  // Shift+Tab as some keyboards send it
  EXPECT_EQ(w().gBoxNumber, 3);
  keys("24");
  key(Qt::Key_Return);
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  EXPECT_EQ(w().gBoxVal(3), 24.0);

  // A click beside the boxes leaves the keys to the field.
  start(14);
  clickAt(10, w().gMaxY + 60);
  keys("5");
  EXPECT_EQ(window->editBox()->text(), "5");
  EXPECT_EQ(w().controls.editBox.text, "5");
}

TEST_F(KeyboardQt, TabCrossesAGridWithHiddenBoxes) {
  // The multi-stage grid with one stage: the dividend, the final growth
  // and the required return are shown, the other boxes hidden.
  start(18);
  key(Qt::Key_Return);
  ASSERT_EQ(w().gWindow, 2);
  std::vector<Int64> shown;
  for (Int64 i = 1; i <= 12; ++i)
    if (w().gBoxVisible(i) == 1) shown.push_back(i);
  ASSERT_EQ(shown.size(), 3u);
  ASSERT_EQ(w().gBoxNumber, shown[0]);
  keys("2");
  key(Qt::Key_Tab);
  EXPECT_EQ(w().gBoxNumber, shown[1]);
  keys("5");
  key(Qt::Key_Tab);
  EXPECT_EQ(w().gBoxNumber, shown[2]);
  keys("9");
  // On through the two solve-for buttons (one stop) and the main button,
  // round to the first box, and back.
  key(Qt::Key_Tab);
  const auto* solveFor = qobject_cast<QRadioButton*>(window->focusWidget());
  ASSERT_NE(solveFor, nullptr);
  EXPECT_EQ(solveFor->group(), window->choiceButton(0)->group());
  key(Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), window->okayButton());
  key(Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), window->editBox());
  EXPECT_EQ(w().gBoxNumber, shown[0]);
  for (int i = 0; i < 3; ++i) key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(window->focusWidget(), window->editBox());
  EXPECT_EQ(w().gBoxNumber, shown[2]);
  EXPECT_EQ(w().gBoxVal(shown[0]), 2.0);
  EXPECT_EQ(w().gBoxVal(shown[1]), 5.0);
  EXPECT_EQ(w().gBoxVal(shown[2]), 9.0);
}

TEST_F(KeyboardQt, SeparatorsAndExponentsReadAsMeant) {
  // Bonds' maturation value takes 8 characters: the commas do not count.
  start(15);
  keyInto(4, "1,000,000");
  EXPECT_EQ(window->editBox()->text(), "1,000,000");
  key(Qt::Key_Tab);
  EXPECT_EQ(w().gBoxVal(4), 1000000.0);

  // The present/future value grid takes 5.
  start(11);
  keyInto(12, "12,500");
  key(Qt::Key_Tab);
  EXPECT_EQ(w().gBoxVal(12), 12500.0);

  start(3);
  const std::pair<const char*, double> cases[] = {{"2e5", 200000}, {"1.5e1", 15}, {"2.5E-3", 0.0025}};
  for (const auto& [text, value] : cases) {
    keyInto(2, text);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w().gBoxVal(2), value) << text;
  }
}

TEST_F(KeyboardQt, APasteIsTakenWholeOrNotAtAll) {
  start(3);  // boxes of 10 characters
  keyInto(2, "");
  paste("$500,000.00");
  EXPECT_EQ(window->editBox()->text(), "$500,000.00");
  EXPECT_EQ(w().gCheck, -1);
  paste("$99,999,999,999");
  EXPECT_EQ(window->editBox()->text(), "$500,000.00");
  EXPECT_EQ(w().controls.editBox.text, "$500,000.00");
  EXPECT_EQ(w().gWarning, "This box takes at most 10 digits.");
  EXPECT_TRUE(shows("This box takes at most 10 digits."));
  // Typing past the length is refused the same way.
  key(Qt::Key_End);
  keys("1");
  EXPECT_EQ(window->editBox()->text(), "$500,000.001");
  keys("2");
  EXPECT_EQ(window->editBox()->text(), "$500,000.001");
  key(Qt::Key_Tab);
  EXPECT_EQ(w().gBoxVal(2), 500000.001);
}

TEST_F(KeyboardQt, AboutTwiceThenAKeyGivesTheCalculatorBack) {
  start(14);
  keyInto(1, "250000");
  window->menuAction("AboutTVX")->trigger();
  window->menuAction("AboutTVX")->trigger();
  EXPECT_EQ(w().gProgram, 1);
  EXPECT_FALSE(window->editBox()->isVisible());
  QTest::keyClick(window->canvas(), Qt::Key_Space);
  EXPECT_EQ(w().gProgram, 14);
  EXPECT_EQ(window->windowTitle(), "Amortized Loans");
  EXPECT_TRUE(window->editBox()->isVisible());
  EXPECT_EQ(window->editBox()->text(), "250000");
  EXPECT_EQ(window->focusWidget(), window->editBox());
}

TEST_F(KeyboardQt, TheScheduleMovesByItsKeysAndTheWheel) {
  // $200,000 at 6% over 360 monthly payments: 361 rows with the totals.
  keyInALoan();
  key(Qt::Key_Return);
  key(Qt::Key_Return);  // the schedule
  ASSERT_TRUE(window->scrollBar()->isVisible()) << w().gWarning;
  const ScrollBar& bar = w().controls.resultsScrollBar;
  const Int64 page = w().gNumLines;
  EXPECT_NE(window->focusWidget(), window->editBox());

  key(Qt::Key_End);
  EXPECT_EQ(bar.value, bar.maximum);
  EXPECT_EQ(window->scrollBar()->value(), window->scrollBar()->maximum());
  EXPECT_TRUE(shows("Total"));
  key(Qt::Key_Home);
  EXPECT_EQ(bar.value, 1);
  key(Qt::Key_PageDown);
  EXPECT_EQ(bar.value, 1 + page);
  key(Qt::Key_Down);
  EXPECT_EQ(bar.value, 2 + page);
  key(Qt::Key_Up);
  EXPECT_EQ(bar.value, 1 + page);
  key(Qt::Key_PageUp);
  EXPECT_EQ(bar.value, 1);

  // The wheel over the rows and over the bar: the desktop's rows a notch;
  // part notches (a touchpad's) add up.
  const int rows = QApplication::wheelScrollLines();
  wheel(window->canvas(), -120);
  EXPECT_EQ(bar.value, 1 + rows);
  wheel(window->scrollBar(), -120);
  EXPECT_EQ(bar.value, 1 + 2 * rows);
  wheel(window->canvas(), 60);
  EXPECT_EQ(bar.value, 1 + 2 * rows);
  wheel(window->canvas(), 60);
  EXPECT_EQ(bar.value, 1 + rows);
  EXPECT_EQ(window->scrollBar()->value(), static_cast<int>(1 + rows));
}

TEST_F(KeyboardQt, AClickOnALabelSelectsItsButton) {
  // Bonds: "Annual yield to maturity" beside radio button 0.
  start(15);
  QRadioButton* yield = window->choiceButton(0);
  ASSERT_FALSE(yield->isChecked());
  clickAt(yield->geometry().right() + 40, yield->geometry().center().y());
  EXPECT_TRUE(yield->isChecked());
  EXPECT_FALSE(window->choiceButton(1)->isChecked());
  EXPECT_EQ(w().gBoxVisible(5), 0);  // the yield is now solved
  EXPECT_EQ(w().gBoxVisible(6), 1);
}

}  // namespace
