// No text lands on another, measured with the machine's real fonts: the
// printed stage grid of Stocks (Multi-Stage), the Retirement Planner's
// "income", "spending" and "wealth" beside their lines' ends, and the
// Annuities results and table of values in exponent form, on the window and
// on A4 and Letter paper.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/planning/retirement_chart.h"
#include "qt_session.h"

namespace {

const QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::Letter};

const DeviceText* findText(const DeviceTrace& trace, const std::string& text) {
  for (const DeviceText& t : trace.texts)
    if (t.text == text) return &t;
  return nullptr;
}

std::string describe(const DeviceText& t) {
  return "\"" + t.text + "\" (" + std::to_string(t.box.left()) + ", " + std::to_string(t.box.top()) + ", " +
         std::to_string(t.box.right()) + ", " + std::to_string(t.box.bottom()) + ")";
}

// Every text inside `area` and `gap` or more across from any other (0: on
// no other).
void expectApart(const std::vector<DeviceText>& texts, const QRectF& area, double gap = 0) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_TRUE(within(texts[i].box, area)) << describe(texts[i]);
    const QRectF around = texts[i].box.adjusted(-gap, 0, gap, 0);
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(around.intersects(texts[j].box)) << describe(texts[i]) << " on " << describe(texts[j]);
    }
  }
}

class PrintedStageGrid : public QtSession {};

TEST_F(PrintedStageGrid, PromptsCaptionsAndBoxesStandApart) {
  // Three stages, quarterly dividends, values typed, Okay, then Data.
  start(18);
  for (const TypicalAction& a : {radio(2), radio(7), press(), box(1, "0.5"), box(2, "8"), box(3, "12"), box(4, "12"),
                                 box(5, "8"), box(7, "5"), box(11, "10"), press(), press()}) {
    act(a);
  }
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  ASSERT_EQ(w().gPrint, 1);
  for (QPageSize::PageSizeId paper : kPapers) {
    SCOPED_TRACE(paper == QPageSize::A4 ? "A4" : "Letter");
    const PrintedPage& page = print(paper);
    keepPdf(pdfPath(), paper == QPageSize::A4 ? "stage_grid_A4" : "stage_grid_Letter");
    const DeviceTrace& t = page.trace;
    ASSERT_EQ(t.frames.size(), 7u);  // dividend, two lengths, three rates, the required return
    ASSERT_GE(t.texts.size(), 20u);
    for (std::size_t i = 0; i < t.texts.size(); ++i) {
      const DeviceText& a = t.texts[i];
      EXPECT_TRUE(within(a.box, page.printable)) << describe(a);
      for (std::size_t j = i + 1; j < t.texts.size(); ++j) {
        EXPECT_FALSE(a.box.intersects(t.texts[j].box)) << describe(a) << " on " << describe(t.texts[j]);
      }
      // A box's own value lies inside its frame; nothing else meets one.
      for (const QRectF& frame : t.frames) {
        if (within(a.box, frame)) continue;
        EXPECT_FALSE(a.box.intersects(frame)) << describe(a) << " on a box";
      }
    }
    // Each stage name stands over its column of boxes.
    for (const char* name : {"first", "second", "final"}) {
      const DeviceText* caption = findText(t, name);
      ASSERT_NE(caption, nullptr) << name;
      int under = 0;
      for (const QRectF& frame : t.frames) {
        under += frame.left() <= caption->box.center().x() && caption->box.center().x() <= frame.right() &&
                         frame.top() > caption->box.bottom()
                     ? 1
                     : 0;
      }
      EXPECT_GE(under, 1) << name;
    }
  }
}

// The Retirement Planner's chart for ten entries.
class RetirementLabels : public QtSession {
 protected:
  void chart(const std::vector<std::string>& entries) {
    start(7);
    for (std::size_t i = 0; i < entries.size(); ++i) typeInto(static_cast<Int64>(i + 1), entries[i]);
    pressMain();  // the table
    ASSERT_EQ(w().gWindow, 2) << w().gWarning;
    pressMain();  // the chart
    ASSERT_EQ(w().gWindow, 3);
  }

  // The three labels stand apart, off both axes, each beside its own line's
  // last point; `toDevice` maps window units to the trace's units, and
  // `chart` is the chart drawn (the window's or the page's).
  void expectApart(const DeviceTrace& trace, const QTransform& toDevice, Int64 chart) {
    const GraphModule& gm = w().graphModule;
    const Int64 n = w().calculator.get<RetirementState>().projection.count;
    const double x0 = static_cast<double>(gm.gGraphLeft(chart) + gm.gXaxis);
    const double y0 = static_cast<double>(gm.gGraphBottom(chart) - gm.gYaxis);
    const QLineF xAxis = toDevice.map(QLineF(x0, y0, static_cast<double>(gm.gGraphRight(chart) - gm.gXaxis), y0));
    const QLineF yAxis = toDevice.map(QLineF(x0, static_cast<double>(gm.gGraphTop(chart) + gm.gYaxis), x0, y0));
    const double yScale = static_cast<double>(y0 - static_cast<double>(gm.gGraphTop(chart) + gm.gYaxis)) /
                          (gm.gMaxPlotY(chart) - gm.gMinPlotY(chart));
    const struct {
      const char* text;
      Int64 last;
    } series[] = {{"income", n}, {"spending", n + 300}, {"wealth", n + 600}};
    std::vector<const DeviceText*> labels;
    for (const auto& s : series) {
      const DeviceText* label = findText(trace, s.text);
      ASSERT_NE(label, nullptr) << s.text;
      labels.push_back(label);
      EXPECT_FALSE(meets(label->box, xAxis)) << describe(*label) << " on the X axis";
      EXPECT_FALSE(meets(label->box, yAxis)) << describe(*label) << " on the Y axis";
      // Above the X axis's row even where it stands right of the axis's end.
      EXPECT_LT(label->box.bottom(), xAxis.y1()) << describe(*label);
      // Beside its line's end: the point's row within two label heights of
      // the label's middle (two labels ending on the axis's row stand one
      // over the other, both a pixel clear of the axis).
      const double value = gm.gYToGraph(s.last, chart) - gm.gMinPlotY(chart);
      const double row = toDevice.map(QPointF(x0, y0 - value * yScale)).y();
      EXPECT_LE(std::abs(label->box.center().y() - row), 2 * label->box.height()) << describe(*label);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        EXPECT_FALSE(labels[i]->box.intersects(labels[j]->box)) << describe(*labels[i]) << " on " << describe(*labels[j]);
      }
    }
  }

  void expectApartOnScreenAndPaper(const char* name) {
    expectApart(paintScreen(name), QTransform(), kRetirementWindowChart);
    for (QPageSize::PageSizeId paper : kPapers) {
      SCOPED_TRACE(paper == QPageSize::A4 ? "A4" : "Letter");
      const PrintedPage& page = print(paper);
      keepPdf(pdfPath(), QString(name) + (paper == QPageSize::A4 ? "_A4" : "_Letter"));
      expectApart(page.trace, page.fit, kRetirementPageChart);
    }
  }
};

TEST_F(RetirementLabels, IncomeAndSpendingEndingTogetherOnTheAxis) {
  // Wealth grows to tens of billions by 100; income (0) and spending end on
  // the axis's row together.
  chart({"5000000", "500000", "45000", "3", "3", "2", "20", "65", "100", "12"});
  expectApartOnScreenAndPaper("retirement_labels_together");
}

TEST_F(RetirementLabels, IncomeEndingAtZero) {
  chart({"100000", "60000", "45000", "3", "3", "2", "40", "65", "85", "6"});
  expectApartOnScreenAndPaper("retirement_labels_income_zero");
}

// Annuities whose value at the last payment is 4.05847280e+254.
class AnnuityInExponentForm : public QtSession {
 protected:
  void SetUp() override {
    QtSession::SetUp();
    start(13);
    const char* const entries[] = {"1000", "3.333", "12", "99999", "7.125"};
    for (Int64 box = 1; box <= 5; ++box) typeInto(box, entries[box - 1]);
    pressMain();
  }

  void expectApartOnScreenAndPaper(const char* name, const char* value) {
    const DeviceTrace screen = paintScreen(name);
    expectApart(screen.texts, QRectF(0, 0, 640, 480));
    EXPECT_NE(findText(screen, value), nullptr) << value;
    for (QPageSize::PageSizeId paper : kPapers) {
      SCOPED_TRACE(paper == QPageSize::A4 ? "A4" : "Letter");
      const PrintedPage& page = print(paper);
      keepPdf(pdfPath(), QString(name) + (paper == QPageSize::A4 ? "_A4" : "_Letter"));
      expectApart(page.trace.texts, page.printable);
      EXPECT_NE(findText(page.trace, value), nullptr) << value;
    }
  }
};

TEST_F(AnnuityInExponentForm, ResultsAndTheTablesLastPage) {
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  expectApartOnScreenAndPaper("annuity_exponent_results", "$4.05847280e+254");
  pressMain();  // the table
  ASSERT_EQ(w().gWindow, 5);
  scrollTo(w().controls.resultsScrollBar.maximum);
  expectApartOnScreenAndPaper("annuity_exponent_table", "4.05847280e+254");
}

// The texts, a text drawn twice at one place once (the frontier's chart
// and the assets' share their axes).
std::vector<DeviceText> onceEach(const std::vector<DeviceText>& texts) {
  std::vector<DeviceText> once;
  for (const DeviceText& t : texts) {
    const auto same = [&t](const DeviceText& u) { return u.text == t.text && u.box == t.box; };
    if (std::none_of(once.begin(), once.end(), same)) once.push_back(t);
  }
  return once;
}

// How many of the texts hold `part`.
int holding(const std::vector<DeviceText>& texts, const std::string& part) {
  return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                        [&part](const DeviceText& t) { return t.text.find(part) != std::string::npos; }));
}

// Mean-Variance Analysis at the ends of what the grid accepts: means from
// -9,999,999 to 9,999,999 and deviations from 0.000001 to 9,999,999, whose
// tick labels are the widest the chart draws.
class MeanVarianceChartAtTheExtremes : public QtSession {
 protected:
  void SetUp() override {
    QtSession::SetUp();
    start(21);
    act(field("3"));
    pressMain();
    const char* const entries[] = {"-9999999", "9999999", "1234567", "9999999", ".000001", "5000000", ".3", ".1", "-.2", "5"};
    for (Int64 box = 1; box <= 10; ++box) typeInto(box, entries[box - 1]);
    pressMain();  // the table
    pressMain();  // the chart
  }
};

TEST_F(MeanVarianceChartAtTheExtremes, EveryLabelStandsApartOnScreenAndPaper) {
  ASSERT_EQ(w().gWindow, 4) << w().gWarning;
  // The Y axis's labels and at least every other X label.
  const std::vector<DeviceText> screen = onceEach(paintScreen("mean_variance_extremes").texts);
  expectApart(screen, QRectF(0, 0, 640, 480));
  EXPECT_GE(holding(screen, ","), 16);
  for (QPageSize::PageSizeId paper : kPapers) {
    SCOPED_TRACE(paper == QPageSize::A4 ? "A4" : "Letter");
    const PrintedPage& page = print(paper);
    keepPdf(pdfPath(), QString("mean_variance_extremes") + (paper == QPageSize::A4 ? "_A4" : "_Letter"));
    const std::vector<DeviceText> texts = onceEach(page.trace.texts);
    expectApart(texts, page.printable);
    EXPECT_GE(holding(texts, ","), 16);
  }
}

// Eight assets with variances and covariances typed, the widest the grid
// takes: at 57 pixels a column the means and the deviations do not fit
// their own columns.
class MeanVarianceEightAssets : public QtSession {};

TEST_F(MeanVarianceEightAssets, TheTableStandsApartOnScreenAndPaper) {
  start(21);
  clickRadio(3);
  clickRadio(5);
  act(field("8"));
  pressMain();
  ASSERT_EQ(w().gWindow, 2) << w().gWarning;
  const char* const means[8] = {"9999010", "724805", "8052324", "8052324", "9999329", "-284810", "6150855", "7375735"};
  const char* const variances[8] = {"9999999", "8888888", "9999998", "7777777", "9999997", "1000000", "9999996", "9999995"};
  for (Int64 i = 1; i <= 8; ++i) typeInto(i, means[i - 1]);
  for (Int64 i = 1; i <= 8; ++i) typeInto(8 + i, variances[i - 1]);
  for (Int64 k = 17; k <= 44; ++k) typeInto(k, k == 27 ? "-999999" : "0");
  typeInto(45, "9999999");
  pressMain();
  ASSERT_EQ(w().gWindow, 3) << w().gWarning;
  // Twelve rows (eleven points and the safe asset's), the widest mean in
  // the last point's row and the safe asset's, each figure a space (some 3
  // pixels) from the next.
  const DeviceTrace screen = paintScreen("mean_variance_eight");
  expectApart(screen.texts, QRectF(0, 0, 640, 480), 3);
  EXPECT_EQ(holding(screen.texts, "9,999,329.000"), 2);
  for (QPageSize::PageSizeId paper : kPapers) {
    SCOPED_TRACE(paper == QPageSize::A4 ? "A4" : "Letter");
    const PrintedPage& page = print(paper);
    keepPdf(pdfPath(), QString("mean_variance_eight") + (paper == QPageSize::A4 ? "_A4" : "_Letter"));
    expectApart(page.trace.texts, page.printable, 3 * page.fit.m11());
    EXPECT_EQ(holding(page.trace.texts, "9,999,329.000"), 2);
  }
}

}  // namespace
