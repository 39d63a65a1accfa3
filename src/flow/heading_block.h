#pragma once
// The headings above results and tables: text blocks 2 to 5 of the message
// table, each appended after an earlier block and word-wrapped in place.

#include <string>
#include <vector>

#include "core/int64.h"

struct MainWindow;

struct HeadingBlock {
  Int64 block = 2;                      // the block built (2 to 5)
  Int64 after = 1;                      // the block it follows in the message table
  std::vector<std::string> fragments{};   // its texts, in order
  Int64 left = 30;                      // left edge of every line
  Int64 rightInset = 30;                // right edge = window width - rightInset
  Int64 firstY = 32, lineHeight = 15, paraLeft = 50;  // layout: first baseline, spacing, paragraph indent
};

// Writes the block's fragments from the entry after the last line of block
// `after`, left-aligned in its column, and lays them out with textFixer.
// gWindow is set to the block number and keeps it afterwards, except
// after blocks 3 and 4, which are built on results screen 2 and give gWindow
// back as 2. Fragments that would run past the table's 50 entries are dropped.
void appendHeading(MainWindow& w, const HeadingBlock& h);

// The one-line heading of results screens that list the entries with the
// results (Stocks, Accumulating and Spending Wealth, Federal Income Taxes).
HeadingBlock assumptionsHeading();
