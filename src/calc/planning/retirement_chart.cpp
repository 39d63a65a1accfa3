#include "calc/planning/retirement_chart.h"

#include <cmath>
#include <vector>

#include "render/axis_scaling.h"
#include "render/chart_frame.h"
#include "render/end_labels.h"

namespace {

struct Rectangle {
  Int64 left = 0, top = 0, right = 0, bottom = 0;
};

// Chart c for the projection, its rectangle aside.
void setUpChart(GraphModule& gm, const RetirementProjection& p, Int64 c) {
  for (Int64 k = 1; k <= p.count; ++k) {
    const RetirementYear& y = p.year(k);
    for (Int64 s = 0; s < 3; ++s) gm.gXToGraph(k + s * kRetirementSeriesStride, c) = y.age;
    gm.gYToGraph(k, c) = y.income;
    gm.gYToGraph(k + kRetirementSeriesStride, c) = y.spending;
    gm.gYToGraph(k + 2 * kRetirementSeriesStride, c) = y.wealth;
  }

  gm.gMinPlotX(c) = p.firstAge - std::fmod(p.firstAge, 10.0);
  gm.gMaxPlotX(c) = p.deathAge;
  setMajorMarks(gm, gm.gMinPlotX(c), gm.gMaxPlotX(c), 5.0, 1, c);

  const DollarAxis& y = p.dollars;
  gm.gMinPlotY(c) = y.bottom;
  gm.gMaxPlotY(c) = y.top;
  setMajorMarks(gm, y.bottom, y.top, y.startStep, 0, c);

  gm.gXDecimals(c) = 0;
  gm.gYDecimals(c) = 0;
  gm.gMinorXMarks(c) = 0;
  gm.gMinorYMarks(c) = 0;
  gm.gChartType(c) = ChartLine;
  gm.gXAxisLabel(c) = "Age";
  gm.gYAxisLabel(c) = "Dollars";
  gm.gGraphTitle(c) = "Income, Spending, and Wealth";
}

void place(GraphModule& gm, Int64 c, const Rectangle& r) {
  gm.gGraphLeft(c) = r.left;
  gm.gGraphTop(c) = r.top;
  gm.gGraphRight(c) = r.right;
  gm.gGraphBottom(c) = r.bottom;
}

// The label of a series whose last point is (age, value), if that point has
// a pixel.
void addEndLabel(std::vector<EndLabel>& labels, const ChartMapping& m, const char* text, double age, double value) {
  if (const auto p = m.map(age, value)) labels.push_back({text, *p, value});
}

}  // namespace

Int64 retirementSeriesEnd(const RetirementProjection& p, Int64 s) { return p.count + s * kRetirementSeriesStride; }

void chartRetirement(GraphModule& gm, const RetirementProjection& p, Int64 width, Int64 height) {
  setUpChart(gm, p, kRetirementWindowChart);
  setUpChart(gm, p, kRetirementPageChart);
  gm.gXaxis = 40;
  gm.gYaxis = 20;
  place(gm, kRetirementWindowChart, {40, 40, width - 40, height - 40});
  // On paper further in from the top, right and bottom, and 10 further right.
  place(gm, kRetirementPageChart, {50, 100, width - 100, height - 100});
}

void drawRetirementLabels(const RetirementProjection& p, DrawContext& g, const ChartMapping& m) {
  if (p.count < 1) return;
  const RetirementYear& last = p.year(p.count);
  std::vector<EndLabel> labels;
  addEndLabel(labels, m, "income", last.age, last.income);
  addEndLabel(labels, m, "spending", last.age, last.spending);
  addEndLabel(labels, m, "wealth", last.age, last.wealth);
  drawEndLabels(g, m.frame, labels);
}
