#pragma once

struct MainWindow;

// What the user is told when a page is not printed.
inline constexpr const char* kPrinterNotReady = "The page was not printed: the printer could not begin it.";
inline constexpr const char* kPageNotDrawn = "The page was not printed: the screen could not be drawn on it.";

// File > Print: the current calculator screen on one page. A page that the
// printer cannot begin, or that cannot be drawn, is not printed at all: the
// user is told so in a message box, and the window stays as it was.
void printCommand(MainWindow& w);
