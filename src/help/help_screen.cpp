#include "help/help_screen.h"

#include <string>
#include <vector>

#include "render/draw_context.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/screen_table.h"
#include "window/snapshot.h"

void helpCommand(MainWindow& w) {
  w.gPrevProgram = w.gProgram;
  w.gProgram = kHelpCode;
  w.gPrint = 0;
  recordControls(w);
  closeControls(w);
  w.controls.window.title = "Help";
  w.controls.okayButton.caption = "Okay";
  w.controls.okayButton.left = w.width() - 70;
  w.controls.okayButton.width = 60;
  w.controls.okayButton.visible = true;
  w.host->refresh();
}

void paintHelp(MainWindow& w, DrawContext& g) {
  std::vector<std::string> texts;
  if (const CalculatorEntry* calc = findCalculator(w.gPrevProgram); calc != nullptr && calc->help) {
    texts = calc->help(w);
  }
  if (texts.empty()) texts.push_back("");
  if (w.gCheck >= 0) {
    texts.push_back(LayoutKeyword);
    texts.push_back("You need to change the invalid entry.  Otherwise, the calculations are meaningless.");
  }
  std::vector<TextFragment> fragments;
  for (const std::string& t : texts) fragments.push_back({t, 30, w.width() - 30, JustifyLeft});

  // Lines below the window's bottom edge could not be seen: lay out no more than fit.
  const std::size_t fit = static_cast<std::size_t>(std::max<Int64>(1, (w.height() - 30) / 20 + 1));
  std::vector<LaidOutLine> lines = layoutFragments(w.host->measureContext(), fragments, 30, 20, 50, fit, true);
  for (const LaidOutLine& line : lines) {
    if (line.text == "LINE") continue;
    textPrinter(g, line.text, line.left, line.right, line.y, line.justify);
  }
}
