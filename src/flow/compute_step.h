#pragma once
// The compute step of an entry screen and its outcome: the field committed,
// the results routine run, and either the bad box reopened under a repainted
// warning line or the entry accepted.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "core/int64.h"
#include "flow/outcome.h"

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

// True when `value` is finite; otherwise refuses `box` with kNotFiniteMessage
// and gives false, so a check can `if (!finiteOrRefuse(...)) return;`.
bool finiteOrRefuse(MainWindow& w, Int64 box, double value);

// getValue, then `results`. Rejected (gCheck >= 0): badEntry and a repaint of
// the warning band whose top is `warningTop`; false. Accepted: true; the
// caller switches to its results.
bool computeStep(MainWindow& w, const ResultsRoutine& results, Int64 warningTop);

// The field's text committed into its box (getValue).
void commitEntries(MainWindow& w);
// The entries accepted: no box to correct.
void acceptEntries(MainWindow& w);

// gCheck < 0: the last check found nothing wrong (0 counts as rejected).
bool entryAccepted(const MainWindow& w);

// The reaction to a rejected entry: the field back on box gCheck, the warning
// band repainted.
void rejectEntry(MainWindow& w, Int64 warningTop);

// Repaints the full-width warning band from y = top.
void refreshWarningBand(MainWindow& w, Int64 top);

// An accepted compute step enables File > Print.
void enablePrint(MainWindow& w);

// The field committed (getValue), then `compute()`, which reads the entries
// and gives an Outcome. Refused: the refusal's box reopened under the warning
// line (whose band's top is `warningTop`), and nothing. Accepted: the result,
// which the caller stores and shows.
template <class Compute>
  requires std::is_invocable_v<Compute>
auto computeStep(MainWindow& w, Compute compute, Int64 warningTop)
    -> std::optional<std::decay_t<decltype(compute().result())>> {
  commitEntries(w);
  const auto outcome = compute();
  if (outcome.refused()) {
    refuseEntry(w, outcome.refusal().box, outcome.refusal().message);
    rejectEntry(w, warningTop);
    return std::nullopt;
  }
  acceptEntries(w);
  return outcome.result();
}
