/*
 * Fills the graph module's point arrays and chart settings for a retirement projection twice, once
 * in the window's rectangle and once in the page's, so painting only picks a chart. Each year's
 * age is the x of all three series, and its income, spending and wealth are their y values on the
 * dollar axis. Once the wealth series is drawn, the three end labels are placed through the chart
 * mapping.
 */
#include "calc/planning/retirement_chart.h"

#include <cmath>
#include <vector>

#include "calc/common/cents_range.h"
#include "render/axis_scaling.h"
#include "render/chart_frame.h"
#include "render/end_labels.h"

namespace {

// Chart c for the projection, in `box`.
void setUpChart(GraphModule& gm, const RetirementProjection& p, Int64 c, const ChartBox& box) {
  const DollarAxis& y = p.dollars;
  // Points are bounded by the marks' top, the same value later given to the chart as maxY, not by
  // y.top.
  const MajorMarks dollars = majorMarksFor(y.bottom, y.top, y.startStep);
  const auto plotted = [&](double amount) { return withinAxis(amount, y.bottom, dollars.top); };
  for (Int64 k = 1; k <= p.count; ++k) {
    const RetirementYear& year = p.year(k);
    for (Int64 s = 0; s < 3; ++s) gm.gXToGraph(k + s * kRetirementSeriesStride, c) = year.age;
    gm.gYToGraph(k, c) = plotted(year.income);
    gm.gYToGraph(k + kRetirementSeriesStride, c) = plotted(year.spending);
    gm.gYToGraph(k + 2 * kRetirementSeriesStride, c) = plotted(year.wealth);
  }

  const double firstAge = p.year(1).age;
  // The age axis starts at the decade at or below the first age: 37 gives 37 - fmod(37, 10) = 30.
  const double firstDecade = firstAge - std::fmod(firstAge, 10.0);
  const MajorMarks ages = majorMarksFor(firstDecade, p.year(p.count).age, 5.0);
  setChart(gm, c,
           {.left = box.left,
            .top = box.top,
            .right = box.right,
            .bottom = box.bottom,
            .minX = firstDecade,
            .maxX = ages.top,
            .minY = y.bottom,
            .maxY = dollars.top,
            .majorXMarks = ages.count,
            .majorYMarks = dollars.count,
            .kind = ChartLine,
            .xLabel = "Age",
            .yLabel = "Dollars",
            .title = "Income, Spending, and Wealth"});
}

// The label of a series whose last point is (age, value), if that point has
// a pixel.
void addEndLabel(std::vector<EndLabel>& labels, const ChartMapping& m, const char* text, double age, double value) {
  // A point the mapping cannot place gets no label at all.
  if (const auto p = m.map(age, value)) labels.push_back({text, *p, value});
}

}  // namespace

Int64 retirementSeriesEnd(const RetirementProjection& p, Int64 s) { return p.count + s * kRetirementSeriesStride; }

void chartRetirement(GraphModule& gm, const RetirementProjection& p, Int64 width, Int64 height) {
  gm.gXaxis = 40;
  gm.gYaxis = 20;
  setUpChart(gm, p, kRetirementWindowChart, {.left = 40, .top = 40, .right = width - 40, .bottom = height - 40});
  // On paper further in from the top, right and bottom, and 10 further right.
  setUpChart(gm, p, kRetirementPageChart, {.left = 50, .top = 100, .right = width - 100, .bottom = height - 100});
}

void drawRetirementLabels(const RetirementProjection& p, DrawContext& g, const ChartMapping& m) {
  // An empty projection has no last year, so p.year(p.count) must not be reached.
  if (p.count < 1) return;
  const RetirementYear& last = p.year(p.count);
  std::vector<EndLabel> labels;
  addEndLabel(labels, m, "income", last.age, last.income);
  addEndLabel(labels, m, "spending", last.age, last.spending);
  addEndLabel(labels, m, "wealth", last.age, last.wealth);
  drawEndLabels(g, m.frame, labels);
}
