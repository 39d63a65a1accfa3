// Technical Analysis on the real widgets: the window's own random source
// keeps every turn chart valid, Return presses the main button only while a
// turn's picks are complete, and the reason just counted is cleared on its
// radio button.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <cstdlib>

#include "calc/technical/random_series.h"
#include "calc/technical/technical_state.h"
#include "qt/qt_widgets.h"
#include "qt_window_fixture.h"

namespace {

class TechnicalQt : public QtWindowFixture {
 protected:
  Int64 cents(Int64 i, Int64 k) { return std::llround(w().graphModule.gYToGraph(i, k) * 100.0); }
  const TechnicalState& game() { return w().calculator.get<TechnicalState>(); }
};

TEST_F(TechnicalQt, TheProgramsSourceKeepsEveryTurnChartValid) {
  Int64 moving = 0;
  for (int n = 0; n < 3000; ++n) {
    const Int64 k = n % 2 + 1;
    storePriceSeries(w().graphModule, k, randomSeries(*w().host));
    const GraphModule& gm = w().graphModule;
    ASSERT_EQ(cents(100, k), 5000);
    bool flat = true;
    for (Int64 d = 1; d <= 100; ++d) {
      const Int64 close = cents(d, k), low = cents(d + 100, k), high = cents(d + 200, k);
      ASSERT_EQ(gm.gXToGraph(d, k), static_cast<double>(d));
      ASSERT_TRUE(close % 25 == 0 && low % 25 == 0 && high % 25 == 0) << d;
      ASSERT_LE(high, 6000);
      ASSERT_GE(low, 4000);
      ASSERT_LE(low, close);
      ASSERT_LE(close, high);
      flat = flat && high == 5000 && low == 5000;
      if (d == 1) continue;
      // The day's bar reaches the close before and stays within 2.50 of it.
      const Int64 before = cents(d - 1, k);
      ASSERT_LE(low, before);
      ASSERT_GE(high, before);
      ASSERT_LE(high - before, 250);
      ASSERT_LE(before - low, 250);
      ASSERT_LE(std::llabs(close - before), 250);
    }
    moving += flat ? 0 : 1;
  }
  EXPECT_EQ(moving, 3000);  // no flat fallback: the source never stuck
}

TEST_F(TechnicalQt, ReturnPlaysATurnOnlyOnceBothPicksAreMade) {
  window->handle([&] { app.choose("Technical"); });
  QTest::keyClick(window->canvas(), Qt::Key_Return);  // "Begin"
  ASSERT_EQ(game().turnsStarted, 1);
  EXPECT_FALSE(window->okayButton()->isVisible());
  QTest::keyClick(window->canvas(), Qt::Key_Return);
  EXPECT_EQ(game().turnsStarted, 1);

  QTest::mouseClick(window->canvas(), Qt::LeftButton, {}, QPoint(150, 240));
  EXPECT_EQ(game().pickedChart, 2);
  QTest::keyClick(window->canvas(), Qt::Key_Return);
  EXPECT_EQ(game().turnsStarted, 1);

  QRadioButton* reason = window->choiceButton(3);
  QTest::mouseClick(reason, Qt::LeftButton);
  EXPECT_TRUE(reason->isChecked());
  EXPECT_TRUE(window->okayButton()->isVisible());
  QTest::keyClick(window->canvas(), Qt::Key_Return);
  EXPECT_EQ(game().turnsStarted, 2);
  EXPECT_EQ(game().claimedPatterns, 1);
  EXPECT_FALSE(reason->isChecked());
  EXPECT_FALSE(window->okayButton()->isVisible());
}

}  // namespace
