#include "input/focus_chain.h"

#include <algorithm>

#include "input/boxes.h"
#include "input/buttons.h"
#include "window/main_window.h"
#include "window/screen_table.h"

namespace {

bool offered(const Control& c) { return c.visible && c.enabled; }

const Control& radio(const MainWindow& w, Int64 i) { return w.controls.choiceButton[static_cast<std::size_t>(i)]; }

std::vector<PickZone> zonesOf(const MainWindow& w) {
  const CalculatorEntry& calc = entryOrDefault(w.gProgram);
  return calc.pickZones ? calc.pickZones(w) : std::vector<PickZone>{};
}

// The visible boxes in reading order (by row from the top, then from the
// left); the box under the focused field among them even where the program
// hid it: the keys leave it, but never come back to it.
std::vector<Int64> boxesInReadingOrder(const MainWindow& w) {
  const bool onBox = fieldOnLiveBox(w) && w.controls.editBoxFocused;
  std::vector<Int64> order;
  for (Int64 i = 1; i <= boxCount(w); ++i) {
    if (w.gBoxVisible(i) == 1 || (onBox && i == w.gBoxNumber)) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&w](Int64 a, Int64 b) {
    return w.gBoxTop(a) != w.gBoxTop(b) ? w.gBoxTop(a) < w.gBoxTop(b) : w.gBoxLeft(a) < w.gBoxLeft(b);
  });
  return order;
}

// The stop a control of keyFocus stands for.
TabStop stopOf(const MainWindow& w, const KeyFocus& f) {
  switch (f.kind) {
    case FocusKind::Window: break;
    case FocusKind::MainButton: return {TabStop::MainButton, 0};
    case FocusKind::ScrollBar: return {TabStop::ScrollBar, 0};
    case FocusKind::Radio: {
      const std::vector<Int64> set = radioSetMembers(w, f.index);
      return {TabStop::RadioSet, set.empty() ? f.index : set.front()};
    }
    case FocusKind::Extra: return {TabStop::Extra, f.index};
    case FocusKind::PickZone: return {TabStop::PickZone, f.index};
  }
  return {TabStop::Field, -1};  // no control: matches no stop
}

// Gives the focus to stop s while no box holds it (a field that held it on a
// box was put away first).
void focusStop(MainWindow& w, const TabStop& s) {
  Controls& c = w.controls;
  c.editBoxFocused = false;
  switch (s.kind) {
    case TabStop::Box:
    case TabStop::Field:
      // The field comes onto box n as a click brings it, unless it already
      // stands there, shown without the keys (a radio button moved it).
      if (s.kind == TabStop::Box && !(fieldOnLiveBox(w) && s.index == w.gBoxNumber)) {
        if (!moveFieldToBox(w, s.index)) return;
      } else {
        ++c.editBox.selectAllCount;
      }
      c.editBox.visible = true;
      c.editBoxFocused = true;
      c.keyFocus = {};
      return;
    case TabStop::PickZone: c.keyFocus = {FocusKind::PickZone, s.index}; return;
    case TabStop::ScrollBar: c.keyFocus = {FocusKind::ScrollBar, 0}; return;
    case TabStop::RadioSet: {
      // The selected button of the set takes the focus, or its first.
      const std::vector<Int64> set = radioSetMembers(w, s.index);
      const auto selected = std::find_if(set.begin(), set.end(), [&w](Int64 i) { return radio(w, i).value; });
      c.keyFocus = {FocusKind::Radio, selected == set.end() ? s.index : *selected};
      return;
    }
    case TabStop::Extra: c.keyFocus = {FocusKind::Extra, s.index}; return;
    case TabStop::MainButton: c.keyFocus = {FocusKind::MainButton, 0}; return;
  }
}

}  // namespace

std::vector<TabStop> tabChain(const MainWindow& w) {
  const Controls& c = w.controls;
  std::vector<TabStop> chain;
  if (fieldOnLiveBox(w) || fieldParked(w)) {
    for (Int64 n : boxesInReadingOrder(w)) chain.push_back({TabStop::Box, n});
  } else if (offered(c.editBox)) {
    chain.push_back({TabStop::Field, 0});
  }
  const std::vector<PickZone> zones = zonesOf(w);
  for (std::size_t k = 0; k < zones.size(); ++k) chain.push_back({TabStop::PickZone, static_cast<Int64>(k)});
  if (offered(c.resultsScrollBar)) chain.push_back({TabStop::ScrollBar, 0});
  for (Int64 i = 0; i < kRadioButtons; ++i) {
    const std::vector<Int64> set = radioSetMembers(w, i);
    if (!set.empty() && set.front() == i) chain.push_back({TabStop::RadioSet, i});
  }
  std::vector<Int64> extras;
  for (Int64 i = 0; i < static_cast<Int64>(c.colorButton.size()); ++i) {
    if (offered(c.colorButton[static_cast<std::size_t>(i)])) extras.push_back(i);
  }
  std::stable_sort(extras.begin(), extras.end(), [&c](Int64 a, Int64 b) {
    return c.colorButton[static_cast<std::size_t>(a)].left < c.colorButton[static_cast<std::size_t>(b)].left;
  });
  for (Int64 i : extras) chain.push_back({TabStop::Extra, i});
  if (offered(c.okayButton)) chain.push_back({TabStop::MainButton, 0});
  return chain;
}

std::optional<TabStop> focusedStop(const MainWindow& w) {
  const Controls& c = w.controls;
  const std::vector<TabStop> chain = tabChain(w);
  TabStop here = stopOf(w, c.keyFocus);
  if (c.editBox.visible && c.editBoxFocused) {
    here = fieldOnLiveBox(w) ? TabStop{TabStop::Box, w.gBoxNumber} : TabStop{TabStop::Field, 0};
  }
  if (std::find(chain.begin(), chain.end(), here) == chain.end()) return std::nullopt;
  return here;
}

void tabFocus(MainWindow& w, bool forward) {
  const std::vector<TabStop> chain = tabChain(w);
  if (chain.empty()) return;
  const std::optional<TabStop> here = focusedStop(w);
  const std::size_t count = chain.size();
  std::size_t next = forward ? 0 : count - 1;
  if (here) {
    const std::size_t at = static_cast<std::size_t>(std::find(chain.begin(), chain.end(), *here) - chain.begin());
    next = (at + (forward ? 1 : count - 1)) % count;
    // A lone stop keeps the focus; a lone box has its text selected again.
    if (next == at) {
      if (here->kind == TabStop::Box || here->kind == TabStop::Field) ++w.controls.editBox.selectAllCount;
      return;
    }
  }
  const TabStop to = chain[next];
  if (here && here->kind == TabStop::Box) {
    if (to.kind == TabStop::Box) {
      moveFieldToBox(w, to.index);
      return;
    }
    if (!parkField(w)) return;
  }
  focusStop(w, to);
}

void arrowInRadioSet(MainWindow& w, Int64 i, bool forward) {
  const std::vector<Int64> set = radioSetMembers(w, i);
  const auto here = std::find(set.begin(), set.end(), i);
  if (here == set.end()) return;
  const std::size_t at = static_cast<std::size_t>(here - set.begin());
  const std::size_t count = set.size();
  selectRadioByKey(w, set[(at + (forward ? 1 : count - 1)) % count]);
}

void selectRadioByKey(MainWindow& w, Int64 i) {
  if (i < 0 || i >= kRadioButtons || !offered(radio(w, i))) return;
  choiceButtonClicked(w, i);
  // A text its box refused keeps the field and its focus.
  if (w.controls.editBox.visible && w.controls.editBoxFocused && !radio(w, i).value) return;
  w.controls.editBoxFocused = false;
  w.controls.keyFocus = {FocusKind::Radio, i};
}

void pickZoneByKey(MainWindow& w, Int64 k) {
  const std::vector<PickZone> zones = zonesOf(w);
  if (k < 0 || k >= static_cast<Int64>(zones.size())) return;
  const PickZone& z = zones[static_cast<std::size_t>(k)];
  const auto& mouseDown = entryOrDefault(w.gProgram).mouseDown;
  if (!mouseDown) return;
  mouseDown(w, z.left + (z.right - z.left) / 2, z.top + (z.bottom - z.top) / 2);
  w.controls.keyFocus = {FocusKind::PickZone, k};
}
