#pragma once
// The compute step of an entry screen and its outcome: the field committed,
// the calculator's computation run, and either the bad box reopened under a
// repainted warning line or the result handed to the flow.

#include <optional>
#include <type_traits>

#include "core/int64.h"
#include "flow/outcome.h"
#include "input/boxes.h"
#include "window/main_window.h"

// A refusal shown: its box named in gCheck, its message on the warning line.
void refuseEntry(MainWindow& w, const Refusal& refusal);

// Repaints the full-width warning band from y = top.
void refreshWarningBand(MainWindow& w, Int64 top);

// A refusal of the text of a field that stands on no box (a rate or a count
// typed on a screen of its own): shown as refuseEntry shows it, the field
// given back with its text selected (giveBackRefusedField), and the warning
// band from y = warningTop repainted.
void refuseStandingField(MainWindow& w, const Refusal& refusal, Int64 warningTop);

// The field committed (getValue), then `compute()`, which reads the entries
// and gives an Outcome. A text its box does not take: nothing runs, and the
// field stays on its box under the warning. Refused: the refusal's box
// reopened under the warning line (whose band's top is `warningTop`), and
// nothing. Accepted: the result, which the caller stores and shows.
template <class Compute>
  requires std::is_invocable_v<Compute>
auto computeStep(MainWindow& w, Compute compute, Int64 warningTop)
    -> std::optional<std::decay_t<decltype(compute().result())>> {
  if (!getValue(w)) return std::nullopt;
  const auto outcome = compute();
  if (outcome.refused()) {
    refuseEntry(w, outcome.refusal());
    badEntry(w);
    refreshWarningBand(w, warningTop);
    return std::nullopt;
  }
  w.gCheck = -1;  // no box to correct
  return outcome.result();
}

// A compute step (the top of its warning band 10 pixels under gMaxY) that
// keeps its accepted result in the member `kept` of the calculator's state:
// `compute` gives the Outcome. True when accepted.
template <class State, class Result, class Compute>
bool computeAndKeep(MainWindow& w, Compute compute, Result State::*kept) {
  const auto result = computeStep(w, compute, w.gMaxY + 10);
  if (result) w.calculator.get<State>().*kept = *result;
  return result.has_value();
}
