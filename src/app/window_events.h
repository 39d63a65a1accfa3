#pragma once
// The window's own events: opening, painting, mouse and keys.

#include <string>

#include "core/int64.h"

class DrawContext;
struct MainWindow;

// Fits and centres the window, chooses the font, lays out the About text and
// the duration note, and puts the About screen up.
void Event_Open(MainWindow& w);
// True when an installed font has this name, compared without regard to case.
// "arial" also counts as installed where a metric-compatible twin of it is
// (Liberation Sans, Arimo), which draws its text with the same widths.
bool fontAvailable(MainWindow& w, const std::string& name);

// Draws the top rule, sets the drawing defaults and paints the current
// screen: About, Help, or the calculator's with the paint method of its code
// (nothing for codes without one).
void Event_Paint(const MainWindow& w, DrawContext& g);

// A click inside the window. About: the home-page link, or elsewhere back to
// the calculator it covers. A calculator: a click on a radio button's label
// selects the button; anything else goes to its mouseDown hook, or without
// one to its input boxes (clickBoxArea). Help: nothing.
void Event_MouseDown(MainWindow& w, Int64 x, Int64 y);

// Keys with a meaning of their own on a calculator's screen; every other key
// is text, which only the field takes.
enum class WindowKey {
  Text,
  Tab,       // the focus to the next box or control (focus_chain.h)
  Backtab,   // Shift+Tab: the focus to the previous one
  Up,        // a table: one row
  Down,
  PageUp,    // a table: one page
  PageDown,
  Home,      // a table: the first page
  End,       // a table: the last page
};

// A key pressed on the window. About over a calculator: any key returns to
// it. A calculator: Tab and Shift+Tab move the focus along the screen's boxes
// and controls (tabFocus); the table keys move a table with its scroll bar.
void Event_KeyDown(MainWindow& w, const std::string& key, WindowKey kind = WindowKey::Text);

// The mouse wheel turned by `rows` table rows (positive: toward the end)
// over the window: a table with its scroll bar moves.
void Event_MouseWheel(MainWindow& w, Int64 rows);
