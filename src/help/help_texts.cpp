#include "help/help_texts.h"

#include <optional>

#include "window/main_window.h"
#include "window/screen_table.h"

std::vector<std::string> helpFragments(const MainWindow& w) {
  const CalculatorEntry& calc = entryOrDefault(w.gPrevProgram);
  // The key of the screen under the Help screen: the calculator's own, else
  // its number.
  const Int64 key = calc.helpScreen ? calc.helpScreen(w) : w.gWindow;
  if (calc.helpText) {
    if (std::optional<HelpText> text = calc.helpText(w, key)) return *text;
  }
  for (const ScreenHelp& screen : calc.help) {
    if (screen.screen == key) return screen.text;
  }
  return {};
}
