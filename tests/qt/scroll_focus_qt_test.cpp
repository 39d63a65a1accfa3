// The table's scroll bar, reached by Tab, shows that it has the focus (the
// style's focus frame round it), and without the focus looks as any scroll
// bar of the same size and position looks.

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "qt/qt_widgets.h"
#include "qt_session.h"

namespace {

class ScrollFocus : public QtSession {
 protected:
  void key(Qt::Key k) { QTest::keyClick(window->focusWidget(), k); }
  QImage picture(QWidget* widget) { return widget->grab().toImage(); }
};

TEST_F(ScrollFocus, TheBarShowsItsFocusAndNothingWithout) {
  // The window active, as under a desktop: only then does a widget of it
  // have the focus, and draw it.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // Amortized Loans from the keys: $200,000 at 6% over 360 monthly
  // payments; Return shows the results, Return again the schedule.
  start(14);
  for (const char* text : {"200000", "6", "12", "360"}) {
    QTest::keyClicks(window->focusWidget(), text);
    key(Qt::Key_Tab);
  }
  key(Qt::Key_Return);
  key(Qt::Key_Return);
  QScrollBar* bar = window->scrollBar();
  ASSERT_TRUE(bar->isVisible()) << w().gWarning;

  // Tab on to the bar: every stop of the chain is at most a few Tabs away.
  constexpr int kStops = 8;
  for (int i = 0; i < kStops && window->focusWidget() != bar; ++i) key(Qt::Key_Tab);
  ASSERT_EQ(window->focusWidget(), bar);
  key(Qt::Key_PageDown);  // the thumb away from the top, as a user leaves it
  const QImage focused = picture(bar);
  key(Qt::Key_Tab);
  ASSERT_NE(window->focusWidget(), bar);
  const QImage unfocused = picture(bar);
  EXPECT_NE(focused, unfocused);

  // A plain scroll bar in the same place, at the same rows and value: the
  // picture of the bar without the focus.
  QScrollBar plain(Qt::Vertical, window->canvas());
  plain.setGeometry(bar->geometry());
  plain.setRange(bar->minimum(), bar->maximum());
  plain.setPageStep(bar->pageStep());
  plain.setSingleStep(bar->singleStep());
  plain.setValue(bar->value());
  plain.show();
  EXPECT_EQ(picture(&plain), unfocused);

  // Back on the bar by Shift+Tab: the frame again.
  QTest::keyClick(window->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(window->focusWidget(), bar);
  EXPECT_EQ(picture(bar), focused);
}

}  // namespace
