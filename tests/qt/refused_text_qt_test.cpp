// A refused text comes back selected in the real field, whatever refused it
// (a box that cannot read it, on Return or on Tab; a calculator's check; a
// field that stands on no box), so the next key typed replaces it rather than
// adding to it: `two`, Return, `2` reads 2, not two2.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "qt/qt_widgets.h"
#include "qt_session.h"

namespace {

class RefusedText : public QtSession {
 protected:
  // The keys of `typed` into the control that has the focus, one at a time:
  // '\t' is Tab, '\n' Return, '\x01' Ctrl+A (select all), as terminals send
  // it; any other character is typed as itself.
  void keys(const std::string& typed) {
    for (const char c : typed) {
      QWidget* to = window->focusWidget();
      ASSERT_NE(to, nullptr);
      if (c == '\t') {
        QTest::keyClick(to, Qt::Key_Tab);
      } else if (c == '\n') {
        QTest::keyClick(to, Qt::Key_Return);
      } else if (c == '\x01') {
        QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
      } else {
        QTest::keyClicks(to, QString(QChar::fromLatin1(c)));
      }
    }
  }
};

struct RefusalCase {
  const char* what;
  Int64 code;         // the calculator
  std::string keyed;  // from its entry screen, up to and including the refusing key
  const char* refused;  // the field's text, refused
  Int64 check;          // gCheck: the box the refusal names
  const char* next;     // typed next: the field's whole text then
};

// Bonds: 2 coupons a year, 20 coupons of 50, 1000 at maturity, yield 8%:
// the entries of a bond that is valued, whose results screen asks for a
// reinvestment rate (refused on "box" 6, the rate's own warning).
const char* const kBond = "2\t20\t50\t1000\t8\n";

const RefusalCase kCases[] = {
    {"unreadable, Return", 15, "two\n", "two", 1, "2"},
    {"unreadable, Tab to the next box", 15, "2\tten\t", "ten", 2, "20"},
    {"a whole count's check", 15, "2.5\t20\t50\t1000\t8\n", "2.5", 1, "2"},
    {"reinvestment rate, unreadable", 15, std::string(kBond) + "\x01" "abc\n", "abc", 6, "7"},
    {"reinvestment rate, its check", 15, std::string(kBond) + "\x01" "-150\n", "-150", 6, "7"},
    {"Mean-Variance's asset count, unreadable", 21, "abc\n", "abc", 0, "3"},
};

TEST_F(RefusedText, ComesBackSelectedSoTheNextKeyReplacesIt) {
  for (const RefusalCase& c : kCases) {
    SCOPED_TRACE(c.what);
    start(c.code);
    keys(c.keyed);
    QLineEdit* field = window->editBox();
    ASSERT_EQ(w().gCheck, c.check) << w().gWarning;
    EXPECT_FALSE(w().gWarning.empty());
    EXPECT_EQ(window->focusWidget(), field);
    EXPECT_EQ(field->text().toStdString(), c.refused);
    EXPECT_EQ(field->selectedText().toStdString(), c.refused);
    keys(c.next);
    EXPECT_EQ(field->text().toStdString(), c.next);
    EXPECT_EQ(w().controls.editBox.text, c.next);
  }
}

}  // namespace
