#pragma once
// The per-program-code table through which each calculator plugs into the
// frame: its menu command (menu, place, item name and text, window title),
// its help texts, its entry-screen set-up, its paint method, its main-button
// flow, its radio and extra-button actions and its radio groups, the measures
// of its input boxes, the screen its data are entered on and its own handling
// of clicks. The menus, the menu commands, Help and the shared dispatchers
// (start-up of a calculator, paint, main button, buttons, mouse, box column,
// box format) read it here; the frame itself names no calculator. A
// calculator family registers itself once, from the list in
// calc/all_calculators.cpp.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/int64.h"
#include "window/main_window.h"

class DrawContext;

// A place of a screen that takes a click and is no control (a chart to
// pick): the keyboard reaches it as a stop of the Tab chain, and Space on it
// clicks its middle. A click strictly inside left..right, top..bottom hits it.
struct PickZone {
  Int64 left = 0, top = 0, right = 0, bottom = 0;
  std::string name{};   // what it is called to the user, e.g. "Upper chart"
  bool picked = false;  // it is the one chosen
};

// The menu a calculator's command stands on. None: a calculator without a
// command (one a test registers).
enum class CalculatorMenu { None, Planning, Valuation };

// A help text: a list of fragments, each about one screen line. The Help
// screen flows them together into one paragraph; a fragment that begins with
// "\r" starts a new one. Blanks are part of the texts: two blanks follow a
// full stop inside a fragment, and a blank at either end of a fragment adds
// one at the join.
using HelpText = std::vector<std::string>;

// The help text of one screen: the key of the screen under Help (its number
// gWindow, or what the calculator's helpScreen hook gives) and its text.
struct ScreenHelp {
  Int64 screen = 0;
  HelpText text{};
};

// The command comes first, then the help texts, the hooks and the measures;
// a family names only those it sets, in this order
// (registerCalculator(code, {.menu = ..., .menuPlace = ..., .setUp = ...})).
struct CalculatorEntry {
  // The menu its command stands on, and its place there: the items of a
  // menu stand in increasing menuPlace.
  CalculatorMenu menu = CalculatorMenu::None;
  Int64 menuPlace = 0;
  // The item's Name, by which its command is bound and the item is found,
  // and the Text the menu shows.
  std::string itemName{};
  std::string itemText{};
  // The window title its command sets; left empty, the item text.
  std::string title{};
  // The help text of each of its screens that has one; a screen without one
  // shows an empty Help screen.
  std::vector<ScreenHelp> help{};

  // Builds the calculator's own part of its entry screen (after the shared
  // prologue of the set-up, before its tail).
  std::function<void(MainWindow&)> setUp{};
  // Draws the current screen of the calculator.
  std::function<void(const MainWindow&, DrawContext&)> paint{};
  // One press of the main button on any screen of the calculator.
  std::function<void(MainWindow&)> press{};
  // The user selected radio button `index` (0..8).
  std::function<void(MainWindow&, Int64 index)> radio{};
  // The user pressed ColorButton `index` (0..3).
  std::function<void(MainWindow&, Int64 index)> extraButton{};
  // The exclusive set radio button `index` belongs to on the current screen;
  // buttons of one set clear each other. Unset: all shown buttons form one set.
  std::function<Int64(const MainWindow&, Int64 index)> radioGroup{};
  // A mouse-down at (x, y) inside the window on any of the calculator's
  // screens. Unset: a click inside the live box area moves the field
  // (clickBoxArea).
  std::function<void(MainWindow&, Int64 x, Int64 y)> mouseDown{};
  // The places of the current screen that take a click and are no control,
  // in reading order. Unset: none.
  std::function<std::vector<PickZone>(const MainWindow&)> pickZones{};
  // The key of the calculator's screen that Help covers, by which its help
  // text is chosen. Unset: the screen number gWindow.
  std::function<Int64(const MainWindow&)> helpScreen{};
  // The help text of screen `key` where it joins in values of the
  // calculator's state; nullopt: the fixed text of `help`.
  std::function<std::optional<HelpText>(const MainWindow&, Int64 key)> helpText{};
  // Makes the calculator's own state (calculator_state.h) when it is entered
  // from its menu: makeState<ItsState>. Unset: the slot is left empty.
  std::function<CalculatorStateSlot()> makeState{};

  // The box column of setUpBoxes: the width of its boxes in pixels and the
  // most characters the field takes. Layouts of the calculator's own set
  // theirs themselves.
  Int64 boxWidth = 70;
  Int64 fieldLength = 8;
  // The most decimals an input box and the field on it show (formatBox).
  Int64 boxDecimals = 2;
  // The screen doAgain takes the calculator back to from its results: the one
  // its data are entered on.
  Int64 dataEntryScreen = EntryScreen;
};

// Registers (or replaces) the entry of a program code. A code or an item
// name that another calculator's command already has is refused with
// std::logic_error naming it: two calculators never share either.
void registerCalculator(Int64 code, CalculatorEntry entry);
// The entry of a program code, or nullptr where none is registered.
const CalculatorEntry* findCalculator(Int64 code);
// The entry of a program code, or an entry with no hooks and every measure at
// its default where none is registered (About, Help, codes without a
// calculator).
const CalculatorEntry& entryOrDefault(Int64 code);
// Paints the current calculator's screen with the paint method of its code
// (nothing for a code without one).
void paintCalculator(const MainWindow& w, DrawContext& g);
// Removes every entry (tests start from a known table).
void clearCalculators();
// Whether the whole program's calculators are registered: set by
// markAllRegistered, cleared by any change of the table. The table is
// filled before windows run; windows only read it, from any thread.
bool allRegistered();
void markAllRegistered();
// The program codes that have an entry, in increasing order.
std::vector<Int64> registeredCodes();
// The codes of the calculators on `menu`, in the order of their items.
std::vector<Int64> menuCodes(CalculatorMenu menu);
// The codes of every calculator that has a command, in menu order: the
// Planning items, then the Valuation items.
std::vector<Int64> commandCodes();
