// What the user types into the real field reads as what it says: an
// exponent the program wrote, edited, is still the number it shows; a
// minus sign pasted from typeset text is a minus; and after the way back to
// data entry the field's text is selected, so typing replaces it.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <initializer_list>

#include "qt/qt_widgets.h"
#include "qt_session.h"

namespace {

class FieldText : public QtSession {
 protected:
  // Calculator `code` from its menu, `entries` keyed into boxes 1, 2, ...
  // and Return.
  void keyAndReturn(Int64 code, std::initializer_list<const char*> entries) {
    start(code);
    Int64 box = 1;
    for (const char* text : entries) keyInto(box++, text);
    QTest::keyClick(window->editBox(), Qt::Key_Return);
  }
};

// Accumulating Wealth: 90 years of $9,999,999 a month, growing 9% a year, at
// 30%, is 12,339,408,981,141,814,415.21 (40 digits), shown 1.2339409e+19 in
// its box; 12,339,409,000,000,000,000 is reached at a return of
// 30.0000000024%.
// Reference values: tests/oracles/accumulating.py
TEST_F(FieldText, AnExponentTheProgramWroteIsEditedAsTheNumberItShows) {
  keyAndReturn(3, {"90", "9999999", "9", "30"});
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  EXPECT_TRUE(shows("$1.23394090e+19"));

  QTest::mouseClick(window->okayButton(), Qt::LeftButton);  // "Data"
  QTest::mouseClick(window->choiceButton(3), Qt::LeftButton);  // solve for the rate of return
  ASSERT_EQ(w().gBoxNumber, 5);
  EXPECT_EQ(window->editBox()->text(), "1.2339409e+19");
  EXPECT_GT(window->editBox()->text().size(), w().controls.editBox.limitText);
  // End, Backspace, 9: the field takes the digit back, as in any text.
  QTest::keyClick(window->editBox(), Qt::Key_End);
  QTest::keyClick(window->editBox(), Qt::Key_Backspace);
  QTest::keyClick(window->editBox(), Qt::Key_9);
  EXPECT_EQ(window->editBox()->text(), "1.2339409e+19");
  // No further than the program's text: one more digit is refused.
  QTest::keyClick(window->editBox(), Qt::Key_9);
  EXPECT_EQ(window->editBox()->text(), "1.2339409e+19");

  QTest::keyClick(window->editBox(), Qt::Key_Return);
  ASSERT_EQ(w().gCheck, -1) << w().gWarning;
  EXPECT_EQ(w().gBoxVal(5), 1.2339409e19);
  EXPECT_TRUE(shows("30.00%"));
}

// Spending Wealth, the horizon solved: a growth rate pasted as "−2"
// (U+2212) is refused as "-2" is, on the wealth's box.
TEST_F(FieldText, APastedMinusSignIsTheMinusItShows) {
  for (const QString& growth : {QString("-2"), QString::fromUtf8("\u22122")}) {
    SCOPED_TRACE(growth.toStdString());
    start(4);
    QTest::mouseClick(window->choiceButton(0), Qt::LeftButton);
    keyInto(2, "500000");
    keyInto(3, "7");
    keyInto(4, "");
    QGuiApplication::clipboard()->setText(growth);
    QTest::keyClick(window->editBox(), Qt::Key_V, Qt::ControlModifier);  // paste
    ASSERT_EQ(window->editBox()->text(), growth);
    keyInto(5, "3000");
    QTest::keyClick(window->editBox(), Qt::Key_Return);
    EXPECT_EQ(w().gBoxVal(4), -2);
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gCheck, 2);
    EXPECT_EQ(w().gWarning, "The earnings on this wealth pay for this spending for ever.");
  }
}

// Amortized Loans, the rate typed last: after Okay and Data the field is back
// on the rate with its text selected, so 6 typed replaces 7.125. At 6%,
// 100,000 x 0.005 / (1 - 1.005^-360) is 599.5505 (tests/oracles/loan_payments.py).
TEST_F(FieldText, AfterDataTypingReplacesTheFieldsText) {
  start(14);
  keyInto(1, "100000");
  keyInto(3, "12");
  keyInto(4, "360");
  keyInto(2, "7.125");
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  EXPECT_TRUE(shows("$673.72"));

  QTest::mouseClick(window->colorButton(0), Qt::LeftButton);  // "Data"
  ASSERT_EQ(w().gWindow, 1);
  EXPECT_EQ(window->focusWidget(), window->editBox());
  EXPECT_EQ(window->editBox()->selectedText(), "7.125");
  QTest::keyClicks(window->editBox(), "6");
  EXPECT_EQ(window->editBox()->text(), "6");
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  EXPECT_EQ(w().gBoxVal(2), 6);
  EXPECT_TRUE(shows("6.00%"));
  EXPECT_TRUE(shows("$599.55"));
}

// The main button reading "Data" gives the field back selected too.
TEST_F(FieldText, AfterTheMainButtonAsDataTypingReplacesTheFieldsText) {
  keyAndReturn(3, {"50", "100", "5", "7"});
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  QTest::mouseClick(window->okayButton(), Qt::LeftButton);  // "Data"
  ASSERT_EQ(w().gWindow, 1);
  EXPECT_EQ(window->editBox()->selectedText(), "7");
  QTest::keyClicks(window->editBox(), "8");
  EXPECT_EQ(window->editBox()->text(), "8");
}

}  // namespace
