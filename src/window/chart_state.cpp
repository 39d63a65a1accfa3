/*
 * Copies one ChartSettings into GraphModule's per-chart arrays, field by field, so a calculator
 * sets up a whole chart in one call.
 */
#include "window/chart_state.h"

void setChart(GraphModule& gm, Int64 c, const ChartSettings& s) {
  // gGraphLeft's range check covers all per-chart arrays, since they share the bound kCharts.
  if (!gm.gGraphLeft.inRange(c)) return;
  gm.gGraphLeft(c) = s.left;
  gm.gGraphTop(c) = s.top;
  gm.gGraphRight(c) = s.right;
  gm.gGraphBottom(c) = s.bottom;
  gm.gMinPlotX(c) = s.minX;
  gm.gMaxPlotX(c) = s.maxX;
  gm.gMinPlotY(c) = s.minY;
  gm.gMaxPlotY(c) = s.maxY;
  gm.gMajorXMarks(c) = s.majorXMarks;
  gm.gMajorYMarks(c) = s.majorYMarks;
  gm.gMinorXMarks(c) = s.minorXMarks;
  gm.gMinorYMarks(c) = s.minorYMarks;
  gm.gXDecimals(c) = s.xDecimals;
  gm.gYDecimals(c) = s.yDecimals;
  gm.gChartType(c) = s.kind;
  gm.gXAxisLabel(c) = s.xLabel;
  gm.gYAxisLabel(c) = s.yLabel;
  gm.gGraphTitle(c) = s.title;
}
