#include <string>

#include "calc/technical/technical_screens.h"
#include "render/chart_drawing.h"
#include "render/draw_context.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// The explanation beside example chart gType: the same first line and second
// paragraph for every example, three lines of its own in between.
const char* const kExplanationStart = "Technical analysts look for stock price patterns that foretell future price";
const char* const kExplanationEnd[3] = {
    "\rDo you think that you can use technical analysis to select profitable stock",
    "investments?  Click a button to see other examples or click the Begin button for",
    "a 5-example test of your stock-picking prowess.",
};
const char* const kExampleWords[5][3] = {
    {"movements.  For example, this vertical-line chart suggests that this stock's",
     "price is trending upward within a definite channel. (Each vertical line spans",
     "that day's high and low prices; the horizontal slash shows the closing price.)"},
    {"movements.  This chart shows a bullish trend with each peak in the stock's",
     "price higher than the previous peak, and each valley higher than the",
     "previous valley; a break in this pattern would be bearish."},
    {"movements.  This chart shows a bearish trend with each peak in the stock's",
     "price lower than the previous peak, and each valley lower than the",
     "previous valley; a break in this pattern would be bullish."},
    {"movements.  This chart shows a support level at 50, perhaps because",
     "investors have become accustomed to thinking that the price won't fall",
     "below 50.  A piercing of this support level would be bearish."},
    {"movements.  This chart shows a resistance level at 50, perhaps because",
     "investors have become accustomed to thinking that the price won't rise",
     "above 50.  A piercing of this resistance level would be bullish."},
};

// Lays out the explanation of example gType as text block 1.
void layOutExplanation(MainWindow& w) {
  w.gMsg(1) = kExplanationStart;
  for (Int64 i = 0; i < 3; ++i) {
    // Only the examples 0 to 4 reach this screen; any other number keeps the
    // three lines empty.
    w.gMsg(i + 2) = w.gType >= 0 && w.gType < 5 ? kExampleWords[w.gType][i] : "";
    w.gMsg(i + 5) = kExplanationEnd[i];
  }
  w.gFirst(1) = 1;
  w.gLast(1) = 7;
  for (Int64 i = 1; i <= 7; ++i) {
    w.gLeft(i) = 20;
    w.gRight(i) = w.width() - 20;
    w.gJustify(i) = JustifyLeft;
  }
  textFixer(w, 20, 20, 40);
}

void paintTurn(MainWindow& w, DrawContext& g) {
  GraphModule& gm = w.graphModule;
  drawTextBlock(w, g, TurnScreen);
  for (Int64 i = 0; i < kReasonButtons; ++i) {
    textPrinter(g, kReasonLabels[static_cast<std::size_t>(i)], w.gXpixel + 295, w.width() - w.rightMargin(),
                142 + 25 * i, JustifyLeft);
  }
  drawGraph(w, g, 1, gm.gFirstObs, gm.gLastObs);
  drawGraph(w, g, 2, gm.gFirstObs, gm.gLastObs);

  // The picked chart's frame, over its axes and bars.
  g.setColor(ResultHighlightColor);
  if (w.gChoice == 1 || w.gChoice == 2) {
    const Int64 k = w.gChoice;
    g.drawRect(gm.gGraphLeft(k) - 12, gm.gGraphTop(k) - 2, gm.gGraphRight(k) - gm.gGraphLeft(k) + 10,
               gm.gGraphBottom(k) - gm.gGraphTop(k) + 13);
  }
}

}  // namespace

void paintTechnical(MainWindow& w, DrawContext& g) {
  if (w.gWindow == EntryScreen) {
    layOutExplanation(w);
    drawTextBlock(w, g, EntryScreen);
    drawGraph(w, g, 1, w.graphModule.gFirstObs, w.graphModule.gLastObs);
  } else if (w.gWindow == TurnScreen) {
    paintTurn(w, g);
  } else if (w.gWindow == DebriefingScreen) {
    drawTextBlock(w, g, DebriefingScreen);
  }
}
