#pragma once
// The window state record: every value that outlives one event handler. The
// arrays are indexed from 1 up to their declared bounds; all values start at
// zero or empty, and the window's Open event sets the start state.

#include <optional>
#include <string>

#include "window/array1.h"
#include "window/box_numbers.h"
#include "window/calculator_state.h"
#include "window/chart_state.h"
#include "window/controls.h"

class Host;

// Screens of a calculator (values of gWindow). The results screen is 2 in most
// calculators and 3 in those with a second entry page; the graph screen is 3 or
// 4: each calculator names its own.
inline constexpr Int64 EntryScreen = 1;
inline constexpr Int64 SecondEntryScreen = 2;
inline constexpr Int64 TableScreen = 5;

// Program codes of the screens that are not calculators.
inline constexpr Int64 kNoScreen = 0;
inline constexpr Int64 kAboutCode = 1;
inline constexpr Int64 kHelpCode = 2;

// Codes above About and Help are calculators.
inline constexpr bool isCalculatorCode(Int64 code) { return code > kHelpCode; }

struct MainWindow {
  explicit MainWindow(Host& h) : host(&h) {}

  Host* host;
  Controls controls;
  GraphModule graphModule;
  // The typed state of the calculator on screen (calculator_state.h).
  CalculatorStateSlot calculator;

  // Program code, screen, printing and font.
  Int64 gProgram = 0;
  Int64 gPrevProgram = 0;
  Int64 gWindow = 0;
  Int64 gPrint = 0;
  Int64 gPrinting = 0;
  std::string gFont;

  // Input-box grid.
  Array1<Int64, 50> gBoxLeft, gBoxTop, gBoxEntry, gBoxVisible;
  Array1<double, 50> gBoxVal;
  // What each box takes, declared by its calculator at set-up
  // (declareBoxes); every box takes no negatives until then.
  Array1<BoxNumbers, 50> gBoxNumbers;
  Int64 gBoxNumber = 0;
  Int64 gBoxShow = 0;
  Int64 gWidth = 0, gHeight = 0;
  Int64 gMinX = 0, gMaxX = 0, gMinY = 0, gMaxY = 0;

  // Validation result.
  Int64 gCheck = 0;
  std::string gWarning;
  // The warning the field's own text was refused with (too long, or no
  // number its box takes), until an edit is taken.
  std::string fieldWarning;

  // The radio choice of the entry screen (which box is solved).
  Int64 gChoice = 0;

  // Message table and text blocks.
  Array1<std::string, 50> gMsg;
  Array1<Int64, 50> gLeft, gRight, gJustify, gY;
  Array1<Int64, 5> gFirst, gLast;

  // About text and duration note, laid out once at opening.
  Array1<std::string, 14> gAboutMsg;
  Array1<Int64, 14> gAboutLeft, gAboutRight, gAboutJustify, gAboutY;
  Int64 gAboutFirst = 0, gAboutLast = 0;
  Int64 gURLleft = 0, gURLright = 0, gURLbottom = 0;
  Array1<std::string, 5> gDurMsg;
  Array1<Int64, 5> gDurLeft, gDurRight, gDurJustify, gDurY;
  Int64 gDurFirst = 0, gDurLast = 0;

  // The controls as they stood when About or Help last covered a calculator
  // (recordControls); restoreWindow gives them back.
  std::optional<Controls> controlSnapshot;

  // Rows of a table that fit on its screen (set when a table is entered).
  Int64 gNumLines = 0;

  // Window size, read at every use.
  Int64 width() const { return controls.window.width; }
  Int64 height() const { return controls.window.height; }
  // The room kept right of the values of result lines: wider on paper.
  Int64 rightMargin() const { return gPrinting == 1 ? 150 : 30; }
};
