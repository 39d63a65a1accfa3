#include "flow/compute_step.h"

#include "window/host.h"
#include "window/main_window.h"

// Height of the band in which the paint methods draw gWarning.
constexpr Int64 kWarningBandHeight = 25;

void acceptEntries(MainWindow& w) { w.gCheck = -1; }

void refreshWarningBand(MainWindow& w, Int64 top) { w.host->refreshRect(0, top, w.width(), kWarningBandHeight); }

void enablePrint(MainWindow& w) { w.gPrint = 1; }

void refuseEntry(MainWindow& w, const Refusal& refusal) {
  w.gCheck = refusal.box;
  w.gWarning = refusal.message;
}
