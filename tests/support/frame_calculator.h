#pragma once
// A small calculator built from the frame's pieces only, registered under a
// program code by the tests that drive the frame end to end, and a fixture
// with an opened window showing it.
//
// Entry screen: four boxes in a column (1 amount, 2 rate in percent, 3 years,
// 4 amount x rate/100 x years), one of boxes 3 and 4 solved, chosen by radio
// buttons 0 (box 3) and 1 (box 4, the default; gChoice 1 or 2). A rate of 0 or
// less, or an amount of 0 or less, is refused. Results screen (2): heading
// blocks 2 and 3, block 3 placed below the result line, and the
// field asks for a number of table rows. Table screen (5): that many rows.
// The Data button returns to screen 3, the entry screen again (drawn and
// pressed like screen 1).
//
// Its measures and hooks take values no real calculator has, so a test sees
// the frame use them: boxes 80 wide with a field of 9 characters, values
// shown to 3 decimals, and a click on the results screen counted in its state
// (a click elsewhere goes to the boxes as usual).

#include <gtest/gtest.h>

#include <string>

#include "support/fake_host.h"
#include "window/main_window.h"

// A program code no calculator uses; tests clear the table around it.
inline constexpr Int64 kFrameCode = 90;
inline constexpr Int64 kFrameBoxWidth = 80;
inline constexpr Int64 kFrameFieldLength = 9;
inline constexpr Int64 kFrameBoxDecimals = 3;
inline constexpr Int64 kFrameDataScreen = 3;

// What the frame calculator keeps between events.
struct FrameState : CalculatorState {
  double result = 0;        // the solved box's value
  Int64 rows = 0;           // rows of the table screen
  Int64 resultClicks = 0;   // clicks on the results screen
};

// Registers the frame calculator under kFrameCode. With `pairedRadios`, radio
// buttons 0-1 and 2-3 form two exclusive sets instead of one row.
void registerFrameCalculator(bool pairedRadios = false);

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the frame calculator afresh (as its menu command does).
  void start();
  // The user types `text` into the field (the Qt window writes it back).
  void type(const std::string& text) { w.controls.editBox.userEdit(text); }
  // A click in the middle of box n, through the window's mouse event.
  void clickBox(Int64 n);
  // A full paint of the window into `page`.
  void paint();

  FakeHost host;
  MainWindow w{host};
  RecordingContext page;
};
