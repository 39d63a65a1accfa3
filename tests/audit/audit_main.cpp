// Runs sessions read from standard input on a program without a display and
// prints the texts each chosen screen paints, for the audit scripts in
// tests/oracles/ that compare every shown figure with its exact value.
//
// One session a line, its actions separated by tabs; the first field is the
// program code:
//   b<n>=<text>   click box n (unless the field stands on it) and type text
//   f=<text>      type text into the field where it stands
//   r<i>          select radio button i
//   p             press the main button
//   d             press the Data button
//   s<row>        move the table's scroll bar to first row `row` (0: the last page)
//   t             print the texts of the screen as it is now
// For each t the output holds one line "T<tab>y<tab>x<tab>text" per text
// painted, in paint order, then a line "."; each session ends with a line
// "=". Nothing is measured: the scripted host's fixed text metrics place
// the texts.

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "flow/okay_button.h"
#include "input/buttons.h"
#include "support/test_program.h"
#include "window/screen_table.h"
#include "typical_inputs.h"

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(line);
  while (std::getline(in, part, '\t')) out.push_back(part);
  return out;
}

void dump(TestProgram& p) {
  const RecordingContext& g = p.paint();
  for (const DrawOp& op : g.ops) {
    if (op.kind == DrawOp::Text) std::cout << "T\t" << op.y1 << '\t' << op.x1 << '\t' << op.text << '\n';
  }
  std::cout << ".\n";
}

void act(TestProgram& p, const std::string& a) {
  MainWindow& w = p.w;
  if (a.empty()) return;
  switch (a[0]) {
    case 'b': {
      const std::size_t eq = a.find('=');
      const Int64 n = std::atoll(a.substr(1, eq - 1).c_str());
      typeIntoBox(w, n, eq == std::string::npos ? "" : a.substr(eq + 1));
      break;
    }
    case 'f':
      w.controls.editBox.userEdit(a.size() > 2 ? a.substr(2) : "");
      break;
    case 'r':
      choiceButtonClicked(w, std::atoll(a.c_str() + 1));
      break;
    case 'p':
      if (w.controls.okayButton.visible && w.controls.okayButton.enabled) OkayButton_Action(w);
      break;
    case 'd':
      if (w.controls.colorButton[0].visible) ColorButton_Action(w, 0);
      break;
    case 's':
      if (w.controls.resultsScrollBar.visible) scrollTypical(w, {TypicalAction::Scroll, std::atoll(a.c_str() + 1), ""});
      break;
    case 't':
      dump(p);
      break;
    default:
      std::cerr << "unknown action: " << a << '\n';
      std::exit(2);
  }
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::vector<std::string> fields = splitTabs(line);
    if (fields.empty()) continue;
    TestProgram p;
    // The calculator's menu item, as a user chooses it.
    if (const CalculatorEntry* calc = findCalculator(std::atoll(fields[0].c_str()))) p.app.choose(calc->itemName);
    for (std::size_t i = 1; i < fields.size(); ++i) act(p, fields[i]);
    std::cout << "=\n";
  }
  return 0;
}
