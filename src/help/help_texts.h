#pragma once
// The help texts: one list of fragments for each screen of each calculator.

#include <string>
#include <vector>

#include "core/int64.h"

struct MainWindow;

using HelpText = std::vector<std::string>;

// Present/Future Value (11) and Stocks (Price/Earnings) (19) show their results
// on their entry screen; their texts are keyed by what it shows (the
// calculator's helpScreen hook says which).
inline constexpr Int64 kEntryShown = 1;
inline constexpr Int64 kResultsShown = 2;        // code 11: the cash flow valued today
inline constexpr Int64 kResultsAtDateShown = 3;  // code 11: valued at another date

// The fragments of the help text for the screen the Help screen covers:
// chosen by gPrevProgram and the key of the screen under Help: the
// calculator's helpScreen hook, or gWindow. A calculator whose texts join in
// values of its own state builds them with its helpText hook. Empty for a
// screen without a text.
std::vector<std::string> helpFragments(const MainWindow& w);
