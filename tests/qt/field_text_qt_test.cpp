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
TEST_F(FieldText, AnEditedExponentTextIsReadByTheBoxsRule) {
  keyAndReturn(3, {"90", "9999999", "9", "30"});
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  EXPECT_TRUE(shows("$1.23394090e+19"));

  QTest::mouseClick(window->okayButton(), Qt::LeftButton);  // "Data"
  QTest::mouseClick(window->choiceButton(3), Qt::LeftButton);  // solve for the rate of return
  ASSERT_EQ(w().gBoxNumber, 5);
  EXPECT_EQ(window->editBox()->text(), "1.2339409e+19");
  EXPECT_GT(window->editBox()->text().size(), w().controls.editBox.limitText);
  const double solved = w().gBoxVal(5);
  // End, Backspace, 9: the field takes the digit back, as in any text.
  QTest::keyClick(window->editBox(), Qt::Key_End);
  QTest::keyClick(window->editBox(), Qt::Key_Backspace);
  QTest::keyClick(window->editBox(), Qt::Key_9);
  EXPECT_EQ(window->editBox()->text(), "1.2339409e+19");
  // No further than the program's text: one more digit is refused.
  QTest::keyClick(window->editBox(), Qt::Key_9);
  EXPECT_EQ(window->editBox()->text(), "1.2339409e+19");

  // The text is now the user's: beyond what ten characters write, Return
  // refuses it whole, and it stays in the field.
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  EXPECT_EQ(w().gCheck, 5);
  EXPECT_TRUE(shows("This box takes numbers from 0.000000001 to 9,999,999,999."));
  EXPECT_EQ(window->editBox()->text(), "1.2339409e+19");
  EXPECT_TRUE(window->editBox()->isVisible());
  EXPECT_EQ(w().gBoxVal(5), solved);
}

// A box takes what its own characters could write in plain digits, typed or
// pasted; a text that is no number, or one beyond that, is refused whole
// when it is committed (Tab, a click on another box, Return), and stays in
// the field under a warning that says what the box takes.
TEST_F(FieldText, ABoxTakesWhatItsOwnCharactersCouldWrite) {
  const auto paste = [&](const QString& text) {
    window->editBox()->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(window->editBox(), Qt::Key_V, Qt::ControlModifier);
  };
  // Options: a column of eight-character boxes.
  start(22);
  const auto refusedOn = [&](Int64 box, const QString& text, const std::string& warning) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(w().gBoxNumber, box);
    EXPECT_EQ(window->editBox()->text(), text);
    EXPECT_TRUE(window->editBox()->isVisible());
    EXPECT_EQ(w().gCheck, box);
    EXPECT_TRUE(shows(warning)) << warning;
  };
  keyInto(1, "1e8");
  QTest::keyClick(window->editBox(), Qt::Key_Tab);
  refusedOn(1, "1e8", "This box takes numbers from 0.0000001 to 99,999,999.");
  EXPECT_EQ(w().gBoxEntry(1), 0);
  paste("99999999");
  QTest::keyClick(window->editBox(), Qt::Key_Tab);
  EXPECT_EQ(w().gBoxNumber, 2);
  EXPECT_EQ(w().gBoxVal(1), 99999999);
  EXPECT_EQ(w().gCheck, -1);
  paste("1e-8");
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  refusedOn(2, "1e-8", "This box takes numbers from 0.0000001 to 99,999,999.");
  QTest::keyClicks(window->editBox(), "");
  paste(".0000001");
  QTest::mouseClick(window->canvas(), Qt::LeftButton, {},
                    QPoint(static_cast<int>(w().gBoxLeft(3) + 10), static_cast<int>(w().gBoxTop(3) + 9)));
  EXPECT_EQ(w().gBoxVal(2), 0.0000001);
  // A decimal comma and a fraction are refused, not read as 65 or 2034.
  QTest::keyClicks(window->editBox(), "6,5");
  QTest::keyClick(window->editBox(), Qt::Key_Tab);
  refusedOn(3, "6,5", "Write 6.5, not 6,5: a comma only separates thousands.");
  paste("20 3/4");
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  refusedOn(3, "20 3/4", "This box takes one number, such as 20.75.");
  // The decorated texts read as they say.
  paste("$1,000");
  QTest::keyClick(window->editBox(), Qt::Key_Tab);
  EXPECT_EQ(w().gBoxVal(3), 1000);
  QTest::keyClicks(window->editBox(), "7%");
  QTest::keyClick(window->editBox(), Qt::Key_Tab);
  EXPECT_EQ(w().gBoxVal(4), 7);

  // Mean-Variance Analysis: its grid takes seven characters; a mean may be
  // negative, down to what six characters write after the minus sign.
  start(21);
  QTest::keyClicks(window->editBox(), "2");
  QTest::keyClick(window->editBox(), Qt::Key_Return);
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  keyInto(1, "1e7");
  QTest::keyClick(window->editBox(), Qt::Key_Tab);
  refusedOn(1, "1e7", "This box takes numbers from -999,999 to 9,999,999.");
  paste("-1e6");
  QTest::keyClick(window->editBox(), Qt::Key_Tab);
  refusedOn(1, "-1e6", "This box takes numbers from -999,999 to 9,999,999.");
  paste("9999999");
  QTest::keyClick(window->editBox(), Qt::Key_Tab);
  EXPECT_EQ(w().gBoxVal(1), 9999999);
  const Int64 deviation = w().gBoxNumber;  // the next box along asset 1's row
  paste("1e-7");
  QTest::keyClick(window->editBox(), Qt::Key_Tab);
  refusedOn(deviation, "1e-7", "This box takes numbers from 0.000001 to 9,999,999.");
  paste("1e-6");
  QTest::keyClick(window->editBox(), Qt::Key_Tab);
  EXPECT_EQ(w().gBoxVal(deviation), 0.000001);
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
