#pragma once
// Representative entries of each calculator: what a user typically types and
// presses. Every press of the main button in a list is measured.

#include <string>
#include <vector>

#include "core/int64.h"

struct MainWindow;

struct TypicalAction {
  enum Kind { Box, Field, Radio, Press, Scroll } kind = Press;
  Int64 index = 0;   // the box (Box), radio button (Radio) or first row shown (Scroll; 0: the last page)
  std::string text;  // what is typed (Box, Field)
};

struct TypicalInput {
  Int64 code = 0;
  std::string name;
  std::vector<TypicalAction> actions;
};

// Every calculator's representative entries.
const std::vector<TypicalInput>& typicalInputs();

// Shorthands for the table.
inline TypicalAction box(Int64 n, const char* text) { return {TypicalAction::Box, n, text}; }
inline TypicalAction field(const char* text) { return {TypicalAction::Field, 0, text}; }
inline TypicalAction radio(Int64 i) { return {TypicalAction::Radio, i, ""}; }
inline TypicalAction press() { return {TypicalAction::Press, 0, ""}; }
// Moves the table's scroll bar; its repaint is measured.
inline TypicalAction scroll(Int64 firstRow) { return {TypicalAction::Scroll, firstRow, ""}; }
inline TypicalAction scrollToEnd() { return {TypicalAction::Scroll, 0, ""}; }

// The user types `text` into box `n`: a click on the box first when the field
// stands elsewhere, then the text typed over the field's.
void typeIntoBox(MainWindow& w, Int64 n, const std::string& text);
// A Box, Field or Radio action done as the user does it; Press and Scroll are
// left to the caller.
void enterTypical(MainWindow& w, const TypicalAction& a);
// A Scroll action: the table's scroll bar moved to the row it names (the
// last page for 0, or where the row lies beyond it), as the user drags it.
void scrollTypical(MainWindow& w, const TypicalAction& a);
