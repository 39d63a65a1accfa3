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

// Draws the top rule, sets the drawing defaults and calls the paint method of
// the current program code.
void Event_Paint(const MainWindow& w, DrawContext& g);

// A click inside the window. About: the home-page link, or elsewhere back to
// the calculator it covers. A calculator: its mouseDown hook, or without one
// the click on its input boxes (clickBoxArea). Help: nothing. Always false.
bool Event_MouseDown(MainWindow& w, Int64 x, Int64 y);
bool Event_KeyDown(MainWindow& w, const std::string& key);

// Paints the current screen: About, Help, or the calculator's with the paint
// method of its code (nothing for codes without one).
void paintScreen(const MainWindow& w, DrawContext& g);
