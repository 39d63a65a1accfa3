#pragma once

#include "core/int64.h"

class DrawContext;
struct MainWindow;

// The program's version, shown on the About screen and given to the platform.
inline constexpr const char* kVersion = "2.9.0";
// The program's home page, shown on the About screen and opened from its link.
inline constexpr const char* kHomePage = "https://www.example.org/finpack";

// Lays out the About text across the window into the About store, and finds
// the home-page link zone over the address. Done once, as the window opens.
void layoutAbout(MainWindow& w);
// True when (x, y) lies in the home-page link zone.
bool onHomePageLink(const MainWindow& w, Int64 x, Int64 y);

// The About command: covers the current calculator (recording its
// controls). From the About screen itself it keeps the way back, if any:
// a key or a click outside the link still returns to the calculator. Nothing
// while Help shows.
void aboutCommand(MainWindow& w);
void paintAbout(const MainWindow& w, DrawContext& g);
