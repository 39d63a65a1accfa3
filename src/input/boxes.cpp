#include "input/boxes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "input/field_typing.h"
#include "input/number_parse.h"
#include "render/draw_context.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "render/text_layout.h"
#include "window/host.h"
#include "window/main_window.h"
#include "window/screen_table.h"
#include "window/snapshot.h"

namespace {

using BoxIndex = Array1<Int64, kMaxBoxes>;

// The smallest size a box's value is drawn at to fit its box.
constexpr Int64 kSmallestBoxText = 6;

bool isBox(const MainWindow& w, Int64 n) { return n >= 1 && n <= boxCount(w); }

Int64 boxDecimals(const MainWindow& w) { return entryOrDefault(w.gProgram).boxDecimals; }

struct Commit {
  Int64 entry = 0;
  double value = 0;
};

// What the field's text commits into its box, or nothing where the text is
// refused (its warning then stands on the warning line). A click treats one
// blank like an empty text (the blank the field shows on an empty box); the
// main button and the radio action count it as an entry of 0. A text the
// program wrote with a value commits that exact value while the field still
// holds it, so an unchanged field gives back what its box held, not the
// rounding shown.
std::optional<Commit> readField(MainWindow& w, bool blankIsEmpty) {
  const TextField& f = w.controls.editBox;
  if (const std::optional<double> held = f.heldProgramValue()) return Commit{1, *held};
  if (f.text.empty() || (blankIsEmpty && f.text == " ")) return Commit{0, 0.0};
  const TextReading r = readBoxText(f.text, f.limitText, w.gBoxNumbers.get(w.gBoxNumber));
  if (!r.value) {
    refuseFieldText(w, r.warning);
    return std::nullopt;
  }
  return Commit{1, *r.value};
}

// Commits the field into box n (1..50) and repaints the box with a margin of
// one pixel; false where the text is refused.
bool commitInto(MainWindow& w, Int64 n, bool blankIsEmpty) {
  const std::optional<Commit> c = readField(w, blankIsEmpty);
  if (!c) return false;
  w.gBoxEntry(n) = c->entry;
  w.gBoxVal(n) = c->value;
  w.host->refreshRect(w.gBoxLeft(n) - 1, w.gBoxTop(n) - 1, w.gWidth + 2, w.gHeight + 2);
  return true;
}

}  // namespace

Int64 clampCount(Int64 n, Int64 lo, Int64 hi) { return std::clamp(n, lo, std::max(lo, hi)); }

Int64 countThatFits(Int64 length, Int64 step, Int64 most) {
  if (step <= 0) return 1;
  return clampCount(length / step, 1, most);
}

Int64 boxCount(const MainWindow& w) { return clampCount(w.graphModule.gNumBoxes, 0, kMaxBoxes); }

void setUpBoxes(MainWindow& w) {
  TextField& field = w.controls.editBox;
  const CalculatorEntry& calc = entryOrDefault(w.gProgram);

  w.graphModule.gNumBoxes = clampCount(w.graphModule.gNumBoxes, 1, kMaxBoxes);
  const Int64 n = w.graphModule.gNumBoxes;
  w.gHeight = field.height + 3;
  w.gWidth = calc.boxWidth;
  w.gMinX = w.width() - 30 - w.gWidth;
  w.gMaxX = w.width() - 30;
  for (Int64 i = 1; i <= n; ++i) {
    w.gBoxEntry(i) = 0;
    w.gBoxVal(i) = 0;
    w.gBoxVisible(i) = 1;
    w.gBoxLeft(i) = w.gMinX;
    w.gBoxTop(i) = w.gMinY + 30 * (i - 1);
  }
  w.gMaxY = w.gBoxTop(n) + w.gHeight;

  openEmptyField(w, 1, calc.fieldLength);
  ++field.selectAllCount;  // as a move onto a box selects its text
}

void openEmptyField(MainWindow& w, Int64 n, Int64 length) {
  TextField& field = w.controls.editBox;
  field.left = w.gBoxLeft(n) + 2;
  field.top = w.gBoxTop(n) + 2;
  w.gBoxNumber = n;
  setFieldText(w, "");
  field.limitText = length;
  field.width = w.gWidth - 3;
  field.visible = true;
  w.controls.editBoxFocused = true;
  w.gBoxShow = 1;
}

void declareBoxes(MainWindow& w, BoxNumbers numbers, std::initializer_list<Int64> boxes) {
  for (const Int64 n : boxes) w.gBoxNumbers(n) = numbers;
}

void showBoxes(const MainWindow& w, DrawContext& g, Int64 printShift) {
  const Int64 s = w.gPrinting == 1 ? printShift : 0;
  for (Int64 i = 1; i <= boxCount(w); ++i) {
    if (w.gBoxVisible(i) == 1) drawBox(w, g, i, w.gBoxLeft(i) - s, w.gWidth);
  }
  g.setColor(kBlack);
}

void drawBox(const MainWindow& w, DrawContext& g, Int64 i, Int64 left, Int64 width) {
  const Int64 top = w.gBoxTop(i);
  if (w.gBoxShow == 1) {
    g.setColor(kWhite);
    g.fillRect(left + 1, top + 1, width - 2, w.gHeight - 2);
  }
  g.setColor(kBlack);
  g.drawRect(left, top, width, w.gHeight);
  // An empty box (or a value that formats to nothing) has no text to draw.
  const std::string text = w.gBoxEntry(i) == 1 ? formatBox(w.gBoxVal(i), boxDecimals(w)) : std::string();
  if (text.empty()) return;
  // A value wider than its box (-100000000000 in a box 70 pixels wide) is
  // drawn smaller until it fits inside the frame: centred at full size its
  // ends would lie under the neighbouring boxes, and the figure would read
  // without its sign or its last digits.
  const Int64 size = g.textSize();
  while (g.textSize() > kSmallestBoxText && g.textWidth(text) > width - 4) g.setTextSize(g.textSize() - 1);
  textPrinter(g, text, left, left + width, top + w.gHeight - 3, JustifyCentre);
  g.setTextSize(size);
}

void clickBoxArea(MainWindow& w, Int64 x, Int64 y) {
  if (w.gBoxShow != 1 || !(w.gMinX < x && x < w.gMaxX && w.gMinY < y && y < w.gMaxY)) return;
  for (Int64 i = 1; i <= boxCount(w); ++i) {
    // A hidden box (the solved one) is not drawn and takes no click: the
    // field never stands where no box is shown.
    const bool hit = w.gBoxLeft(i) < x && x < w.gBoxLeft(i) + w.gWidth && w.gBoxTop(i) < y &&
                     y < w.gBoxTop(i) + w.gHeight && i != w.gBoxNumber && w.gBoxVisible(i) == 1;
    if (!hit) continue;
    moveFieldToBox(w, i);
    return;  // boxes never overlap: at most one is hit
  }
}

bool moveFieldToBox(MainWindow& w, Int64 n) {
  const Int64 left = w.gBoxNumber;
  const bool parked = fieldParked(w);
  if (BoxIndex::inRange(left) && !commitInto(w, left, true)) return false;
  putFieldOnBox(w, n);
  if (parked) {
    // Put away by Tab: it comes back shown, with the keys.
    w.controls.parkedField = {};
    w.controls.editBox.visible = true;
    w.controls.editBoxFocused = true;
    w.controls.keyFocus = {};
  }
  return true;
}

bool fieldOnLiveBox(const MainWindow& w) {
  return w.controls.editBox.visible && w.gBoxShow == 1 && isBox(w, w.gBoxNumber);
}

bool fieldParked(const MainWindow& w) {
  const ParkedField& p = w.controls.parkedField;
  return p.parked && !w.controls.editBox.visible && w.gBoxShow == 1 && p.program == w.gProgram &&
         p.screen == w.gWindow && w.gBoxNumber == 0 && isBox(w, p.box);
}

bool parkField(MainWindow& w) {
  const Int64 n = w.gBoxNumber;
  if (!fieldOnLiveBox(w) || !commitInto(w, n, true)) return false;
  // The hidden field holds what its box now holds, for the way back to data
  // entry: the exact value, or no text for an empty box.
  if (w.gBoxEntry(n) == 1) {
    setFieldValue(w, w.gBoxVal(n));
  } else {
    setFieldText(w, "");
  }
  w.controls.editBox.visible = false;
  w.controls.editBoxFocused = false;
  w.controls.parkedField = {.parked = true, .program = w.gProgram, .screen = w.gWindow, .box = n};
  // On no box, nothing commits it again (the main button, a radio button
  // hiding its box).
  w.gBoxNumber = 0;
  return true;
}

bool getValue(MainWindow& w) {
  const Int64 n = w.gBoxNumber;
  if (BoxIndex::inRange(n) && !commitInto(w, n, false)) return false;
  w.controls.editBox.visible = false;
  w.controls.editBoxFocused = false;
  return true;
}

bool fieldTextRefused(MainWindow& w) { return fieldOnLiveBox(w) && !readField(w, false); }

void badEntry(MainWindow& w) {
  returnParkedField(w);
  if (isBox(w, w.gCheck)) putFieldOnBox(w, w.gCheck);
  giveBackRefusedField(w);
}

void putFieldOnBox(MainWindow& w, Int64 n) {
  if (!BoxIndex::inRange(n)) return;
  TextField& field = w.controls.editBox;
  field.left = w.gBoxLeft(n) + 2;
  field.top = w.gBoxTop(n) + 2;
  if (w.gBoxEntry(n) == 0) {
    setFieldText(w, " ");
  } else {
    setFieldValue(w, w.gBoxVal(n));
  }
  ++field.selectAllCount;
  w.gBoxNumber = n;
}

void setFieldValue(MainWindow& w, double value) {
  // A value that is not a number shows as nothing and stands for nothing.
  if (!std::isfinite(value)) {
    setFieldText(w, "");
    return;
  }
  w.controls.editBox.programWrite(formatBox(value, boxDecimals(w)), value);
}

void setFieldText(MainWindow& w, const std::string& text) { w.controls.editBox.programText(text); }

void writeSolvedBox(MainWindow& w, Int64 n, double value) {
  w.gBoxVal(n) = value;
  w.gBoxEntry(n) = 1;
}
