#pragma once
// Moving between the screens of a calculator after the entry was accepted:
// to its results (with their headings), between its result views, and into
// and out of a table.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/int64.h"
#include "flow/heading_block.h"

class DrawContext;
struct MainWindow;

struct ResultsSwitch {
  Int64 screen = 2;                   // gWindow of the results screen
  std::vector<HeadingBlock> headings{};  // appended in this order
  std::string caption{};              // the main button's next action
  bool boxesStayLive = false;         // the boxes keep taking clicks on the results screen
  std::optional<Int64> tableRows{};     // the results screen is a table of that many rows
};

// An accepted compute step: gWindow = the results screen, boxes no longer
// live, headings appended, the table's scroll bar set up where the screen is a
// table (under the heading block of that screen), one full repaint, the
// caption, and File > Print enabled. Radio buttons, the Data button and the
// field are the caller's.
void switchToResults(MainWindow& w, const ResultsSwitch& s);

// A calculator with an entry screen and one results screen, between which
// the main button goes back and forth ("Okay", then "Data").
inline constexpr Int64 kTwoScreenResults = 2;  // gWindow of its results screen
struct TwoScreenFlow {
  // The compute step: true when the entries were accepted and the result
  // kept.
  std::function<bool(MainWindow&)> compute;
  HeadingBlock heading;
  Int64 radioButtons = 0;  // buttons 0..radioButtons - 1 hidden on the results screen
};

// Its main button. Entry screen: the compute step; accepted, the results
// screen with its heading, caption "Data", the radio buttons hidden and
// printing enabled. Results screen: back to data entry (doAgain) with the
// radio buttons shown again, their choice kept.
void twoScreenPress(MainWindow& w, const TwoScreenFlow& f);

// Its paint: `entry` on the entry screen, `results` on the results screen
// and, for a calculator that has one, `table` on the table screen.
using ScreenPaint = void (*)(const MainWindow&, DrawContext&);
void paintScreens(const MainWindow& w, DrawContext& g, ScreenPaint entry, ScreenPaint results,
                  ScreenPaint table = nullptr);

// A change of view without computing: gWindow = screen, full repaint, caption.
void switchView(MainWindow& w, Int64 screen, const std::string& caption);

// Into a table screen (gWindow = TableScreen): its heading as block 5, the
// scroll bar for `rows` rows, full repaint, caption, and the Data button
// hidden.
void enterTableScreen(MainWindow& w, const HeadingBlock& heading, Int64 rows, const std::string& caption);

// Out of a table screen to `screen`: scroll bar hidden, full repaint, caption,
// and the Data button shown again.
void leaveTableScreen(MainWindow& w, Int64 screen, const std::string& caption);
