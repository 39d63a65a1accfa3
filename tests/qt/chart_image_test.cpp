// Paints one chart of each kind, with its overlay, into a PNG under the build
// directory (artifacts/chart_kinds.png next to the test executable) for a
// person to look at, and checks the picture is not blank.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <iostream>
#include <random>
#include <utility>

#include "calc/cashflow/irr_results.h"
#include "calc/cashflow/irr_screens.h"
#include "calc/planning/retirement_results.h"
#include "calc/planning/retirement_screens.h"
#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_state.h"
#include "render/axis_scaling.h"
#include "render/chart_drawing.h"
#include "qt/qt_draw_context.h"
#include "support/fake_host.h"
#include "window/main_window.h"

namespace {

// The picture is a two-by-two grid of panels this size, one chart per panel.
constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 480;

// Chart k fills the panel whose top-left corner is (ox, oy), as on the window.
void setPanelChart(GraphModule& gm, Int64 k, Int64 ox, Int64 oy, ChartSettings s) {
  // The plotting area sits 40 pixels inside each edge of its panel.
  s.left = ox + 40;
  s.top = oy + 40;
  s.right = ox + kPanelWidth - 40;
  s.bottom = oy + kPanelHeight - 40;
  setChart(gm, k, s);
  // Set on every call, after `setChart`; the technical chart overrides `gXaxis` afterwards.
  gm.gXaxis = 40;
  gm.gYaxis = 20;
}

// Present value of 300 a year for 5 years against the rate, with the price
// line at 1000.
void implicitReturn(MainWindow& w, DrawContext& g) {
  GraphModule& gm = w.graphModule;
  // The axis tops and mark counts come from `majorMarksFor` over each axis's span and step.
  const MajorMarks rates = majorMarksFor(0, 30, 5);
  const MajorMarks values = majorMarksFor(0, 1500, 100);
  setPanelChart(gm, 1, 0, 0,
                {.maxX = rates.top,
                 .maxY = values.top,
                 .majorXMarks = rates.count,
                 .majorYMarks = values.count,
                 .kind = ChartLine,
                 .xLabel = "Required Return",
                 .yLabel = "Present Value"});
  // Rows 1 to 31 give rates 0 to 30 percent. At 0 percent the present value is 5 × 300 = 1500, the
  // top of the value span.
  for (Int64 i = 1; i <= 31; ++i) {
    const double r = static_cast<double>(i - 1);
    double pv = 0;
    for (int t = 1; t <= 5; ++t) pv += 300.0 / std::pow(1.0 + r / 100.0, t);
    gm.gXToGraph(i, 1) = r;
    gm.gYToGraph(i, 1) = pv;
  }
  // The price of 1000 is stored in the calculator's state, separate from the plotted points.
  w.calculator.get<ImplicitReturnState>().found.price = 1000;
  drawGraph(w, g, 1, 1, 31, implicitReturnChartOverlay);
}

// Income, spending and wealth from age 40 to 90, retiring at 65, in the
// Retirement Planner's state and chart 1; its overlay labels the lines.
void retirement(MainWindow& w, DrawContext& g) {
  GraphModule& gm = w.graphModule;
  RetirementProjection& projection = w.calculator.get<RetirementState>().projection;
  // With age = 39 + i, rows 1 to 51 cover ages 40 to 90.
  const Int64 n = 51;
  double wealth = 50000;
  double maxValue = 0;
  for (Int64 i = 1; i <= n; ++i) {
    const double age = 39.0 + static_cast<double>(i);
    // Before 65, income grows 3% a year and spending is 80% of it. After 65, income is 30000
    // against spending of 90000, so wealth falls.
    const double income = age < 65 ? 60000 * std::pow(1.03, age - 40) : 30000;
    const double spending = age < 65 ? 0.8 * income : 90000;
    wealth = wealth * 1.05 + income - spending;
    const double values[] = {income, spending, wealth};
    // The same row also goes into the planner's projection, whose count is set once the loop ends.
    projection.years[static_cast<std::size_t>(i - 1)] = {age, income, spending, wealth};
    for (Int64 s = 0; s < 3; ++s) {
      // The three series share chart 1's columns at row offsets 0, 300 and 600, and each is drawn
      // by its own `drawGraph` call over its own range.
      gm.gXToGraph(i + 300 * s, 1) = age;
      gm.gYToGraph(i + 300 * s, 1) = values[s];
      maxValue = std::max(maxValue, values[s]);
    }
  }
  projection.count = n;
  const MajorMarks ages = majorMarksFor(40, 90, 5);
  // `maxValue` was taken over all three series, so the dollar axis reaches the highest of them.
  const MajorMarks dollars = majorMarksFor(0, maxValue, 100000);
  setPanelChart(gm, 1, kPanelWidth, 0,
                {.minX = 40,
                 .maxX = ages.top,
                 .maxY = dollars.top,
                 .majorXMarks = ages.count,
                 .majorYMarks = dollars.count,
                 .kind = ChartLine,
                 .xLabel = "Age",
                 .yLabel = "Dollars",
                 .title = "Income, Spending, and Wealth"});
  drawGraph(w, g, 1, 1, n, retirementChartOverlay);
  drawGraph(w, g, 1, 301, n + 300, retirementChartOverlay);
  drawGraph(w, g, 1, 601, n + 600, retirementChartOverlay);
}

// The frontier (chart 1), the assets (chart 2) and the capital-market line.
void meanVariance(MainWindow& w, DrawContext& g) {
  GraphModule& gm = w.graphModule;
  MeanVarFrontier& f = w.calculator.get<MeanVarState>().frontier;
  f.safeAsset = true;
  f.safeReturn = 3;
  double bestSlope = -1e9;
  Int64 count = 0;
  // Means run from 5 to 16 in steps of 0.25, which gives 45 points. The deviation is smallest, 6,
  // at a mean of 8.
  for (double mean = 5; mean <= 16.001; mean += 0.25) {
    const double sd = std::sqrt(36.0 + 1.5 * (mean - 8) * (mean - 8));
    ++count;
    gm.gXToGraph(count, 1) = sd;
    gm.gYToGraph(count, 1) = mean;
    // Keeps the point with the steepest slope from the safe return of 3.
    if ((mean - f.safeReturn) / sd > bestSlope) {
      bestSlope = (mean - f.safeReturn) / sd;
      f.tangency.mean = mean;
      f.tangency.deviation = sd;
    }
  }
  // Each asset is a (deviation, mean) pair, drawn as dots on chart 2.
  const double assets[][2] = {{15, 7}, {20, 11}, {25, 14}, {10, 6}};
  for (Int64 i = 1; i <= 4; ++i) {
    gm.gXToGraph(i, 2) = assets[i - 1][0];
    gm.gYToGraph(i, 2) = assets[i - 1][1];
  }
  const MajorMarks deviations = majorMarksFor(0, 26, 5);
  const MajorMarks means = majorMarksFor(0, 16, 1);
  // Both charts get the same panel and scales, so the asset dots land on the frontier's axes.
  for (const auto& [k, kind] : {std::pair{Int64{1}, ChartLine}, std::pair{Int64{2}, ChartDots}}) {
    setPanelChart(gm, k, 0, kPanelHeight,
                  {.maxX = deviations.top,
                   .maxY = means.top,
                   .majorXMarks = deviations.count,
                   .majorYMarks = means.count,
                   .kind = kind,
                   .xLabel = "Standard Deviation",
                   .yLabel = "Mean",
                   .title = "Markowitz Frontier"});
  }
  drawGraph(w, g, 1, 1, count, frontierChartOverlay);
  drawGraph(w, g, 2, 1, 4, frontierChartOverlay);
}

// A 100-day random walk drawn as high-low bars.
void technical(MainWindow& w, DrawContext& g) {
  GraphModule& gm = w.graphModule;
  setPanelChart(gm, 1, kPanelWidth, kPanelHeight,
                {.maxX = 100,
                 .minY = 40,
                 .maxY = 60,
                 .majorXMarks = 5,
                 .majorYMarks = 4,
                 .kind = ChartHighLow,
                 .xLabel = "Day",
                 .yLabel = " Price"});
  // Replaces the 40 that `setPanelChart` has just set.
  gm.gXaxis = 18;
  // A fixed seed makes the walk, and so the picture, the same on every run.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> move(-0.9, 0.9);
  // Closes are clamped to 42–58, and lows and highs (rows +100 and +200) sit 0.5 to 1.4 away from
  // the close. So every bar stays between 40.6 and 59.4, inside the 40–60 axis.
  double close = 50;
  for (Int64 i = 1; i <= 100; ++i) {
    close = std::clamp(close + move(rng), 42.0, 58.0);
    gm.gXToGraph(i, 1) = static_cast<double>(i);
    gm.gYToGraph(i, 1) = close;
    gm.gYToGraph(i + 100, 1) = close - 0.5 - std::abs(move(rng));
    gm.gYToGraph(i + 200, 1) = close + 0.5 + std::abs(move(rng));
  }
  drawGraph(w, g, 1, 1, 100);
}

// Counts the pixels of one colour inside the panel at (x0, y0), comparing RGB only with alpha
// masked off.
int countColour(const QImage& image, QRgb colour, int x0, int y0) {
  int n = 0;
  for (int y = y0; y < y0 + kPanelHeight; ++y)
    for (int x = x0; x < x0 + kPanelWidth; ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
  return n;
}

}  // namespace

TEST(ChartImage, OneChartOfEachKindPaintsAViewablePicture) {
  FakeHost host;
  MainWindow w(host);
  w.gFont = "DejaVu Sans";
  // Text height 9 is set for charts 1 to 3 before any chart is drawn.
  for (Int64 k = 1; k <= 3; ++k) w.graphModule.gGraphTextHeight(k) = 9;

  // Starts white, so only painted pixels can match the colours counted below.
  QImage image(2 * kPanelWidth, 2 * kPanelHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QtDrawContext g(painter);
    implicitReturn(w, g);
    retirement(w, g);
    meanVariance(w, g);
    technical(w, g);
  }

  // The folder is made next to the test executable; `mkpath` succeeds too when it already exists.
  const QString dir = QCoreApplication::applicationDirPath() + "/artifacts";
  ASSERT_TRUE(QDir().mkpath(dir));
  const QString path = dir + "/chart_kinds.png";
  ASSERT_TRUE(image.save(path, "PNG"));
  std::cout << "chart picture: " << path.toStdString() << "\n";

  // The checks read the file back from disk, so they cover what was written rather than the image
  // still in memory.
  QImage saved(path);
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), QSize(2 * kPanelWidth, 2 * kPanelHeight));
  // The expected colours come from the program's own colour constants.
  const QRgb data = qRgb(ResultHighlightColor.r, ResultHighlightColor.g, ResultHighlightColor.b);
  const QRgb overlay = qRgb(OverlayLineColor.r, OverlayLineColor.g, OverlayLineColor.b);
  const QRgb black = qRgb(0, 0, 0);
  const struct {
    const char* name;
    int x0, y0;
    bool hasOverlayLine;
  } panels[] = {
      {"implicit return", 0, 0, true},
      {"retirement", kPanelWidth, 0, false},
      {"mean-variance", 0, kPanelHeight, true},
      {"technical", kPanelWidth, kPanelHeight, false},
  };
  // Each panel must show more than 200 data pixels and more than 700 black ones. Only the panels
  // marked with an overlay line must also show more than 200 overlay-coloured pixels.
  for (const auto& p : panels) {
    EXPECT_GT(countColour(saved, data, p.x0, p.y0), 200) << p.name;
    EXPECT_GT(countColour(saved, black, p.x0, p.y0), 700) << p.name;  // both axes and their ticks
    if (p.hasOverlayLine) {
      EXPECT_GT(countColour(saved, overlay, p.x0, p.y0), 200) << p.name;
    }
  }
}
