#pragma once
// What the program needs of the platform around the window: repaints, the
// window's own drawing context for measuring text, the screen, the installed
// fonts, the clock, uniform random numbers, the browser, the printer and
// message boxes. The Qt window provides the real ones; tests provide scripted
// ones.

#include <functional>
#include <string>
#include <vector>

#include "core/int64.h"

class DrawContext;

// How a page sent to the printer ended.
enum class PrintOutcome {
  Printed,
  Cancelled,  // the user closed the printer dialog: nothing printed
  Failed,     // the printer could not begin the page: nothing printed
};

class Host {
 public:
  virtual ~Host() = default;

  // Repaint the whole window after the current event.
  virtual void refresh() = 0;
  // Repaint one rectangle (the paint still draws the whole screen, clipped).
  virtual void refreshRect(Int64 x, Int64 y, Int64 w, Int64 h) = 0;
  // The window's own drawing context, used outside paints to measure text.
  virtual DrawContext& measureContext() = 0;

  virtual Int64 screenWidth() = 0;
  virtual Int64 screenHeight() = 0;
  virtual std::vector<std::string> installedFonts() = 0;
  // Current date and time as a whole number of seconds.
  virtual Int64 nowSeconds() = 0;
  // A uniform random number in [0, 1) from the program-wide generator.
  virtual double rnd() = 0;
  // Opens the program's home page in the user's browser.
  virtual void openHomePage() = 0;
  // Opens the printer dialog; unless the user cancels, calls `paint` with the
  // drawing context of one page and prints that page. The page's context
  // takes window coordinates: a drawing area `width` by `height` units fits
  // the printable part of the paper chosen, at one scale across and down.
  // The page is printed whole or not at all: an exception from `paint`
  // reaches the caller with nothing printed, and a printer that cannot begin
  // the page gives Failed.
  virtual PrintOutcome printPage(Int64 width, Int64 height, const std::function<void(DrawContext&)>& paint) = 0;
  // Tells the user something in a message box, which the user closes.
  virtual void showMessage(const std::string& text) = 0;
};
