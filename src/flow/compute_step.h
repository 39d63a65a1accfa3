#pragma once
// The compute step of an entry screen and its outcome: the field committed,
// the results routine run, and either the bad box reopened under a repainted
// warning line or the entry accepted.

#include <functional>
#include <string>

#include "core/int64.h"

struct MainWindow;

// A calculator's results routine: reads its boxes, sets gCheck = -1, and
// either names the first bad box in gCheck (with gWarning) or stores its
// results (writing a solved value back into its box).
using ResultsRoutine = std::function<void(MainWindow&)>;

// Height of the band in which the paint methods draw gWarning.
inline constexpr Int64 kWarningBandHeight = 25;

// A results routine's refusal: names the box to correct and the message for
// the warning line; false, so a check can `return refuseEntry(...)`.
bool refuseEntry(MainWindow& w, Int64 box, const std::string& message);

// The refusal of a box whose value is not a finite number.
inline constexpr const char* kNotFiniteMessage = "Please enter a finite number.";

// True when `value` is finite; otherwise refuses `box` with kNotFiniteMessage
// and gives false, so a check can `if (!finiteOrRefuse(...)) return;`.
bool finiteOrRefuse(MainWindow& w, Int64 box, double value);

// getValue, then `results`. Rejected (gCheck >= 0): badEntry and a repaint of
// the warning band whose top is `warningTop`; false. Accepted: true; the
// caller switches to its results.
bool computeStep(MainWindow& w, const ResultsRoutine& results, Int64 warningTop);

// gCheck < 0: the last check found nothing wrong (0 counts as rejected).
bool entryAccepted(const MainWindow& w);

// The reaction to a rejected entry: the field back on box gCheck, the warning
// band repainted.
void rejectEntry(MainWindow& w, Int64 warningTop);

// Repaints the full-width warning band from y = top.
void refreshWarningBand(MainWindow& w, Int64 top);

// An accepted compute step enables File > Print.
void enablePrint(MainWindow& w);
