#include <algorithm>
#include <string>

#include "calc/portfolio/mean_var_screens.h"
#include "calc/portfolio/mean_var_results.h"
#include "calc/portfolio/mean_var_state.h"
#include "input/boxes.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/main_window.h"

namespace {

// On paper the grid's captions move this far left, and its boxes 20 pixels
// further; both less where the captions would start left of the page.
constexpr Int64 kPrintCaptionShift = 100;
constexpr Int64 kPrintBoxExtraShift = 20;

void paintCountPage(const MainWindow& w, DrawContext& g) {
  drawTextBlock(w, g, 1);
  const Int64 lastLineY = w.gY(w.gLast(1));
  const Int64 right = w.width();
  // A radio button's label stands on its row, 20 pixels right of it.
  const auto& radio = w.controls.choiceButton;
  struct Label {
    const char* text;
    Int64 left, baseline;
  };
  const Label labels[] = {
      {"Is there a safe asset (0 standard deviation)?", kCountPageLeft, lastLineY + 80},
      {"yes", radio[0].left + 20, radio[0].top + 12},
      {"no", radio[1].left + 20, radio[1].top + 12},
      {"How many risky assets (2-8)?", kCountPageLeft, lastLineY + 50},
      {"What type of data will you enter?", kCountPageLeft, lastLineY + 110},
      {"standard deviations", radio[2].left + 20, radio[2].top + 12},
      {"variances", radio[3].left + 20, radio[3].top + 12},
      {"correlation coefficients", radio[4].left + 20, radio[4].top + 12},
      {"covariances", radio[5].left + 20, radio[5].top + 12},
  };
  for (const Label& l : labels) textPrinter(g, l.text, l.left, right, l.baseline, JustifyLeft);
  if (w.gCheck >= 0) printWarning(w, g, lastLineY + 270);
}

void paintGrid(const MainWindow& w, DrawContext& g) {
  const MeanVarState& s = w.calculator.get<MeanVarState>();
  const Int64 n = assetCount(s.assets);
  const Int64 right = w.width();
  const Int64 cw = w.gWidth;
  Int64 captionShift = 0;
  if (w.gPrinting == 1) captionShift = std::clamp<Int64>(s.gridLeft, 0, kPrintCaptionShift);
  const Int64 gridLeft = s.gridLeft - captionShift;

  textPrinter(g, "Please enter the data for your " + numberText(n) + " risky assets:", gridLeft, right, 25,
              JustifyLeft);
  textPrinter(g, "mean", gridLeft + cw, gridLeft + 2 * cw, 65, JustifyCentre);
  textPrinter(g, "(e.g., 9.5)", gridLeft + cw, gridLeft + 2 * cw, 80, JustifyCentre);
  const bool deviations = s.spreadAnswer == kEnterDeviations;
  textPrinter(g, deviations ? "std. dev." : "variance", gridLeft + 2 * cw, gridLeft + 3 * cw, 65, JustifyCentre);
  textPrinter(g, deviations ? "(e.g., 20)" : "(e.g., 400)", gridLeft + 2 * cw, gridLeft + 3 * cw, 80, JustifyCentre);
  const bool correlations = s.pairAnswer == kEnterCorrelations;
  if (n < 4) {
    textPrinter(g, correlations ? "corr. coefficient (e.g., 0.5)" : "covariance (e.g., 200.0)", gridLeft + 3 * cw,
                right, 65, JustifyLeft);
  } else {
    textPrinter(g, correlations ? "correlation coefficient (e.g., 0.5)" : "covariance (e.g., 200.0)",
                gridLeft + 3 * cw, gridLeft + (n + 2) * cw, 65, JustifyCentre);
  }
  for (Int64 j = 2; j <= n; ++j) {
    textPrinter(g, "Asset " + numberText(j), gridLeft + (j + 1) * cw, gridLeft + (j + 2) * cw, 80, JustifyCentre);
  }
  for (Int64 i = 1; i <= n; ++i) {
    textPrinter(g, "Asset " + numberText(i), gridLeft, gridLeft + cw, 80 + i * w.gHeight, JustifyLeft);
  }
  showBoxes(w, g, captionShift + kPrintBoxExtraShift);
  if (w.gChoice == kSafeAssetYes) {
    textPrinter(g, "Return on the safe asset (e.g. 6.25):", gridLeft, gridLeft + 249, w.gMaxY - 2, JustifyLeft);
  }
  if (w.gCheck >= 0) printWarning(w, g, w.gMaxY + 40);
}

}  // namespace

void paintMeanVariance(const MainWindow& w, DrawContext& g) {
  switch (w.gWindow) {
    case kCountScreen:
      paintCountPage(w, g);
      break;
    case kGridScreen:
      paintGrid(w, g);
      break;
    case kFrontierTableScreen:
      paintFrontierTable(w, g);
      break;
    case kFrontierChartScreen:
      paintFrontierChart(w, g);
      break;
    default:
      break;
  }
}
