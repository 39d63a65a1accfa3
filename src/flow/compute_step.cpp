/*
 * Helpers of the compute step that record a refusal on the window and repaint the warning band
 * showing it.
 */
#include "flow/compute_step.h"

#include "input/field_typing.h"
#include "window/host.h"
#include "window/main_window.h"

// Height of the band in which the paint methods draw gWarning.
constexpr Int64 kWarningBandHeight = 25;

void refreshWarningBand(MainWindow& w, Int64 top) { w.host->refreshRect(0, top, w.width(), kWarningBandHeight); }

void refuseEntry(MainWindow& w, const Refusal& refusal) {
  w.gCheck = refusal.box;
  w.gWarning = refusal.message;
}

void refuseStandingField(MainWindow& w, const Refusal& refusal, Int64 warningTop) {
  refuseEntry(w, refusal);
  giveBackRefusedField(w);
  // After gWarning is set, so the repaint shows the new message.
  refreshWarningBand(w, warningTop);
}
