// About and Help over a calculator on the real widgets: every key leaves
// About, Return, Enter and Tab included, and the field comes back from About
// or Help with its text selected, so typing replaces it.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "qt/qt_widgets.h"
#include "qt_window_fixture.h"

namespace {

class AboutHelpQt : public QtWindowFixture {
 protected:
  // Bonds with "12.5" typed into the field on box 1, not yet committed.
  void typeIntoBonds() {
    window->menuAction("Bonds")->trigger();
    QTest::keyClicks(window->editBox(), "12.5");
    ASSERT_EQ(w().controls.editBox.text, "12.5");
  }
  void expectFieldBackSelected() {
    EXPECT_EQ(w().gProgram, 15);
    EXPECT_EQ(w().gWindow, 1);
    EXPECT_EQ(w().gCheck, -1);  // nothing pressed the main button
    EXPECT_EQ(window->windowTitle(), "Bonds");
    EXPECT_TRUE(window->okayButton()->isVisible());
    ASSERT_TRUE(window->editBox()->isVisible());
    EXPECT_EQ(window->focusWidget(), window->editBox());
    EXPECT_EQ(window->editBox()->selectedText(), "12.5");
    QTest::keyClicks(window->editBox(), "7");
    EXPECT_EQ(window->editBox()->text(), "7");
    EXPECT_EQ(w().controls.editBox.text, "7");
  }
};

}  // namespace

TEST_F(AboutHelpQt, EveryKeyLeavesAboutOverACalculator) {
  const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_A, Qt::Key_Space};
  for (const Qt::Key key : keys) {
    SCOPED_TRACE(key);
    typeIntoBonds();
    window->menuAction("AboutTVX")->trigger();
    ASSERT_EQ(w().gProgram, 1);
    ASSERT_FALSE(window->okayButton()->isVisible());
    ASSERT_FALSE(window->editBox()->isVisible());
    QTest::keyClick(window->canvas(), key);
    expectFieldBackSelected();
  }
}

TEST_F(AboutHelpQt, KeysOnAboutWithoutAWayBackDoNothing) {
  ASSERT_EQ(w().gProgram, 1);  // the start-up screen
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_A}) {
    QTest::keyClick(window->canvas(), key);
    EXPECT_EQ(w().gProgram, 1);
    EXPECT_EQ(window->windowTitle(), "Torva's Financial Package");
    EXPECT_FALSE(window->okayButton()->isVisible());
  }
}

TEST_F(AboutHelpQt, HelpGivesTheFieldBackSelected) {
  typeIntoBonds();
  window->menuAction("WindowHelp")->trigger();
  ASSERT_EQ(w().gProgram, 2);
  ASSERT_TRUE(window->okayButton()->isVisible());
  QTest::mouseClick(window->okayButton(), Qt::LeftButton);
  expectFieldBackSelected();
}
