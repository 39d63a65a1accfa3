/*
 * Paints whichever of the three screens gWindow names: the example's text and chart 1, a turn's
 * text, reason labels, both charts and the pick frame, or the debriefing text; any other gWindow
 * paints nothing. It only reads the window and the state, which the handlers lay out beforehand.
 */
#include "calc/technical/price_series.h"
#include "calc/technical/technical_screens.h"
#include "calc/technical/technical_state.h"
#include "render/chart_drawing.h"
#include "render/draw_context.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

void paintTurn(const MainWindow& w, DrawContext& g) {
  const GraphModule& gm = w.graphModule;
  drawTextBlock(w, g, TurnScreen);
  for (Int64 i = 0; i < kReasonButtons; ++i) {
    textPrinter(g, kReasonLabels[static_cast<std::size_t>(i)], kTurnChartLeft + 295, w.width() - w.rightMargin(),
                142 + 25 * i, JustifyLeft);
  }
  drawGraph(w, g, 1, 1, kSeriesDays);
  drawGraph(w, g, 2, 1, kSeriesDays);

  // The picked chart's frame, over its axes and bars.
  g.setColor(ResultHighlightColor);
  // pickedChart is 0 before a pick, so no frame is drawn then.
  const Int64 k = w.calculator.get<TechnicalState>().pickedChart;
  if (k == 1 || k == 2) {
    // The rectangle starts 12 pixels left of and 2 pixels above the plot, so it takes in the axes
    // as well as the bars.
    g.drawRect(gm.gGraphLeft(k) - 12, gm.gGraphTop(k) - 2, gm.gGraphRight(k) - gm.gGraphLeft(k) + 10,
               gm.gGraphBottom(k) - gm.gGraphTop(k) + 13);
  }
}

}  // namespace

void paintTechnical(const MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    drawTextBlock(w, g, EntryScreen);
    drawGraph(w, g, 1, 1, kSeriesDays);
  } else if (w.gWindow == TurnScreen) {
    paintTurn(w, g);
  } else if (w.gWindow == DebriefingScreen) {
    drawTextBlock(w, g, DebriefingScreen);
  }
}
