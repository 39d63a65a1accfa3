// Large amounts measured with this machine's fonts: every text of the
// Retirement Planner's table and chart, of the Bonds horizon table and of the
// Annuities results and table, lies inside the window, and no two texts of a
// line overlap, also where the amounts are written in exponent form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_events.h"
#include "flow/okay_button.h"
#include "flow/table_scroll.h"
#include "input/boxes.h"
#include "qt/qt_draw_context.h"
#include "qt_window_fixture.h"
#include "render/recording_context.h"

namespace {

// Records what a paint draws, with the widths of the fonts the window uses.
class MeasuredRecording : public RecordingContext {
 public:
  double stringWidth(const std::string& text) override {
    measure_.setFont(font());
    measure_.setTextSize(textSize());
    return measure_.stringWidth(text);
  }

 private:
  QtMeasureContext measure_;
};

struct Span {
  std::string text;
  double left, right;
  Int64 baseline;
};

class LargeAmountsQt : public QtWindowFixture {
 protected:
  // Starts a calculator, puts the values into its boxes and presses Okay.
  void enter(const char* item, const std::vector<double>& boxes) {
    window->menuAction(item)->trigger();
    window->handle([&] {
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        w().gBoxVal(static_cast<Int64>(i) + 1) = boxes[i];
        w().gBoxEntry(static_cast<Int64>(i) + 1) = 1;
      }
      // The field stands on box 1: Okay commits its text there first.
      w().gBoxNumber = 1;
      setFieldValue(w(), boxes[0]);
      OkayButton_Action(w());
    });
  }
  void pressOkay() {
    window->handle([&] { OkayButton_Action(w()); });
  }
  void scrollTo(Int64 value) {
    window->handle([&] {
      w().controls.resultsScrollBar.value = value;
      ResultsScrollBar_ValueChanged(w());
    });
  }

  // Every text of a paint of the screen shown, with its measured extent.
  std::vector<Span> paintedTexts() {
    MeasuredRecording g;
    Event_Paint(w(), g);
    std::vector<Span> spans;
    for (const DrawOp& op : g.ops) {
      if (op.kind != DrawOp::Text || op.text.empty()) continue;
      MeasuredRecording m;
      m.setFont(op.font);
      m.setTextSize(op.size);
      // Whole pixels, as the layout measures: glyph advances have fractions
      // that the side bearings of the glyphs cover.
      const double x = static_cast<double>(op.x1);
      spans.push_back({op.text, x, x + static_cast<double>(m.textWidth(op.text)), op.y1});
    }
    return spans;
  }

  // Every text lies inside the window, and texts on one baseline below the
  // table heading do not overlap.
  void expectInsideAndApart(const std::vector<Span>& spans, Int64 rowsBelow) {
    for (const Span& s : spans) {
      EXPECT_GE(s.left, 0) << s.text;
      EXPECT_LE(s.right, 640) << s.text;
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
      for (std::size_t j = i + 1; j < spans.size(); ++j) {
        const Span& a = spans[i];
        const Span& b = spans[j];
        if (a.baseline != b.baseline || a.baseline <= rowsBelow) continue;
        EXPECT_TRUE(a.right <= b.left || b.right <= a.left) << a.text << " | " << b.text;
      }
    }
  }

  static bool hasText(const std::vector<Span>& spans, const std::string& text) {
    for (const Span& s : spans)
      if (s.text == text) return true;
    return false;
  }
};

}  // namespace

TEST_F(LargeAmountsQt, RetirementTableAndChartOfHugeAmountsFitTheWindow) {
  struct Case {
    std::vector<double> boxes;
    const char* tickLabel;
    const char* lastWealth;
  };
  const Case cases[] = {
      // From birth to 299 at 7%: wealth 1.04380427e+13 at 299.
      {{100000, 40000, 30000, 5, 5, 5, 0, 65, 299, 7}, "1.2e+13", "1.04380427e+13"},
      // The longest fixed-form label, -100,000,000,000.
      {{0, 0, 99999999, 0, 9900, 0, 0, 65, 1, 0}, "-100,000,000,000", "-10,099,999,899"},
      // A millionfold debt, and a millionfold spending over 41 years.
      {{-99999999, 0, 0, 0, 0, 0, 0, 65, 3, 99999999}, "-1e+33", nullptr},
      {{0, 0, 99999999, 0, 99999999, 0, 0, 65, 40, 0}, "-1e+249", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tickLabel);
    enter("Retirement", c.boxes);
    ASSERT_EQ(w().gWindow, 2) << w().gWarning;
    scrollTo(w().controls.resultsScrollBar.maximum);
    const std::vector<Span> table = paintedTexts();
    expectInsideAndApart(table, w().gY(w().gLast(2)) + 45);
    if (c.lastWealth != nullptr) {
      EXPECT_TRUE(hasText(table, c.lastWealth)) << c.lastWealth;
    }
    pressOkay();  // the chart
    ASSERT_EQ(w().gWindow, 3);
    const std::vector<Span> chart = paintedTexts();
    expectInsideAndApart(chart, 480);
    EXPECT_TRUE(hasText(chart, c.tickLabel));
  }
}

TEST_F(LargeAmountsQt, HorizonTableCellsInExponentFormStayApart) {
  // 50 annual coupons of 100 with 1000 at maturity, at 10%, reinvested at
  // 300% and at 99,999,999%; and a coupon of -99,999,999.
  struct Case {
    std::vector<double> boxes;
    const char* rate;
  };
  const Case cases[] = {
      {{1, 50, 100, 1000, 10}, "300"},
      {{1, 50, 100, 1000, 10}, "99999999"},
      {{1, 50, -99999999, 1000, 10}, "99999999"},
      {{1, 50, -99999999, 1000, 10}, "-99.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    enter("Bonds", c.boxes);
    ASSERT_EQ(w().gWindow, 2) << w().gWarning;
    window->handle([&] {
      setFieldText(w(), c.rate);
      OkayButton_Action(w());
    });
    ASSERT_EQ(w().gWindow, 5) << w().gWarning;
    for (const Int64 scroll : {Int64{1}, Int64{50}}) {
      scrollTo(scroll);
      expectInsideAndApart(paintedTexts(), w().gY(w().gLast(5)) + 45);
    }
  }
}

TEST_F(LargeAmountsQt, AnnuityResultsAndTableInExponentFormFitTheWindow) {
  // 1,000 a month growing 3.333% a year, 99,999 payments at 7.125%: the
  // value at the last payment is 4.05847280e+254.
  enter("Annuities", {1000, 3.333, 12, 99999, 7.125});
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  const std::vector<Span> results = paintedTexts();
  expectInsideAndApart(results, 0);
  EXPECT_TRUE(hasText(results, "$4.05847280e+254"));
  pressOkay();  // the table
  ASSERT_EQ(w().gWindow, 5);
  ASSERT_TRUE(w().controls.resultsScrollBar.visible);
  scrollTo(w().controls.resultsScrollBar.maximum);
  const std::vector<Span> lastRows = paintedTexts();
  expectInsideAndApart(lastRows, w().gY(w().gLast(5)) + 45);
  EXPECT_TRUE(hasText(lastRows, "4.05847280e+254"));
}
