#pragma once
// The input-box grid and the one floating edit field: the standard box
// column, drawing the boxes, moving the field by a click, the two commits of
// the field into its box, and reopening a bad box after a rejected
// calculation. Every layout of boxes keeps to the window's arrays of 50.

#include <initializer_list>
#include <string>

#include "core/int64.h"
#include "window/box_numbers.h"

class DrawContext;
struct MainWindow;

// What the box arrays and the calculators' own arrays hold.
inline constexpr Int64 kMaxBoxes = 50;        // input boxes on one screen
inline constexpr Int64 kMaxDatedFlows = 10;   // dated cash flows of the present/future value grid
inline constexpr Int64 kMaxReturnRows = 5;    // rows of the implicit-return grid

// n limited to lo..hi.
Int64 clampCount(Int64 n, Int64 lo, Int64 hi);
// How many steps of `step` pixels fit in `length` pixels (truncated toward
// zero), but at least 1 and at most `most`. For the grids whose column or row
// count follows the window's width, e.g. countThatFits(W - 150, 45, kMaxDatedFlows).
Int64 countThatFits(Int64 length, Int64 step, Int64 most);
// The number of boxes that exist on the screen: graphModule.gNumBoxes kept
// within 0..50, for loops over the boxes.
Int64 boxCount(const MainWindow& w);

// The box column at the window's right edge for gNumBoxes boxes (kept within
// 1..50) from gMinY down: every box empty and visible, the field empty on box
// 1, shown and focused, gBoxNumber = 1, gBoxShow = 1. Box width and field
// length are the current calculator's boxWidth and fieldLength.
void setUpBoxes(MainWindow& w);
// The field of a new box grid: empty (not the blank an empty box gives it)
// on box n, at most `length` characters, as wide as the boxes, shown and
// focused; gBoxNumber = n, gBoxShow = 1.
void openEmptyField(MainWindow& w, Int64 n, Int64 length);

// Declares that each of `boxes` takes `numbers`: the warning of a text the
// box refuses names the range and gives an example that fit it
// (readBoxText). A calculator's set-up declares its boxes once they are
// laid out; the start of every calculator declares all of them
// BoxNumbers::NoNegatives first.
void declareBoxes(MainWindow& w, BoxNumbers numbers, std::initializer_list<Int64> boxes);

// How far left the boxes stand on a printed page.
inline constexpr Int64 kPrintBoxShift = 120;

// Draws the visible boxes with their values; `printShift` pixels further left
// while printing; filled white only while gBoxShow = 1. Leaves the colour black.
void showBoxes(const MainWindow& w, DrawContext& g, Int64 printShift = kPrintBoxShift);
// Draws box i with its value at `left` (from its own top), `width` wide and
// gHeight high, as showBoxes does: for layouts that print their boxes in
// places of their own. Leaves the colour black.
void drawBox(const MainWindow& w, DrawContext& g, Int64 i, Int64 left, Int64 width);

// Commits the field into the box it stands on, as a click does, and puts it
// on box n with n's text selected; a field that Tab put away comes back shown
// and focused. A text the box does not take is refused
// (refuseFieldText): the field stays where it is with its text, and false.
bool moveFieldToBox(MainWindow& w, Int64 n);

// Whether the field is shown on a box of the screen while the boxes are live
// (gBoxShow = 1).
bool fieldOnLiveBox(const MainWindow& w);
// Whether Tab put the field away (parkField) on this live screen and it
// still stands, hidden, on no box.
bool fieldParked(const MainWindow& w);
// Tab leaves the boxes for the buttons: the field's text is committed into
// its box as a click elsewhere commits it, and the field is hidden and loses
// the focus until Tab or a click brings it back onto a box (moveFieldToBox).
// It then stands on no box (gBoxNumber 0), so that nothing commits it again.
// A text the box does not take is refused (refuseFieldText): the field stays
// with its text and the focus, and false.
bool parkField(MainWindow& w);

// A calculator's click at (x, y) unless it handles clicks itself: while the
// boxes are live (gBoxShow = 1), a click strictly inside the frame of a
// visible box other than the field's commits the field into its box and
// moves it onto the box hit. Anything else changes nothing.
void clickBoxArea(MainWindow& w, Int64 x, Int64 y);

// Commits the field into box gBoxNumber (an empty text empties the box, any
// other text, one blank included, is an entry), repaints that box and hides
// the field. A text the box does not take (readBoxText) is refused whole:
// nothing of it is used, the field stays shown and focused on its box with
// its text, the warning line says what the box takes, and false.
bool getValue(MainWindow& w);

// Whether the text of the field standing on a live box would be refused by
// the next commit; if so, it is refused now, as a commit refuses it. For
// the actions that leave the box in a way of their own (a radio button
// that hides it).
bool fieldTextRefused(MainWindow& w);

// Puts the field back on box gCheck with that box's text, makes it the current
// box, and gives the field back as a refusal does (giveBackRefusedField:
// shown, focused, its text selected). With gCheck naming no box of the
// screen the field is given back where it stands (a field Tab put away: on
// its box).
void badEntry(MainWindow& w);

// Moves the field onto box n (2 pixels in from its top-left corner) with the
// box's text, the formatted value or one blank for an empty box, and makes n
// the current box (gBoxNumber); the text is selected, so typing replaces it.
// Visibility, width, length and focus stay.
void putFieldOnBox(MainWindow& w, Int64 n);

// Writes a value into the field in the box format; committing the field
// unchanged gives back exactly this value (a value that is not a number
// leaves the field empty).
void setFieldValue(MainWindow& w, double value);
// Writes a text into the field that stands for no value of the program's
// (empty, one blank, or text the calculator reads itself).
void setFieldText(MainWindow& w, const std::string& text);

// A computation's solved value into box n, which then holds an entry.
void writeSolvedBox(MainWindow& w, Int64 n, double value);
