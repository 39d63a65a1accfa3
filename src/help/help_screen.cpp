#include "help/help_screen.h"

#include <limits>
#include <optional>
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

std::vector<std::string> helpFragments(const MainWindow& w) {
  const CalculatorEntry& calc = entryOrDefault(w.gPrevProgram);
  // The key of the screen under the Help screen: the calculator's own, else
  // its number.
  const Int64 key = calc.helpScreen ? calc.helpScreen(w) : w.gWindow;
  if (std::optional<HelpText> text = calc.helpText ? calc.helpText(w, key) : std::nullopt) return *text;
  for (const ScreenHelp& screen : calc.help) {
    if (screen.screen == key) return screen.text;
  }
  return {};
}

void paintHelp(const MainWindow& w, DrawContext& g) {
  std::vector<std::string> texts = helpFragments(w);
  if (texts.empty()) texts.push_back("");
  if (w.gCheck >= 0) {
    texts.push_back(LayoutKeyword);
    texts.push_back("You need to change the invalid entry.  Otherwise, the calculations are meaningless.");
  }
  std::vector<TextFragment> fragments;
  for (const std::string& t : texts) fragments.push_back({t, 30, w.width() - 30, JustifyLeft});

  // The lines are laid out afresh on every paint, in lists of their own that
  // hold every line of the longest text.
  const std::vector<LaidOutLine> lines =
      layoutFragments(w.host->measureContext(), fragments, 30, 20, 50, std::numeric_limits<std::size_t>::max());
  for (const LaidOutLine& line : lines) textPrinter(g, line.text, line.left, line.right, line.y, line.justify);
}
