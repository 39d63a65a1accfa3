#include "flow/compute_step.h"

#include "input/boxes.h"
#include "window/host.h"
#include "window/main_window.h"

bool commitEntries(MainWindow& w) { return getValue(w); }

void acceptEntries(MainWindow& w) { w.gCheck = -1; }

void rejectEntry(MainWindow& w, Int64 warningTop) {
  badEntry(w);
  refreshWarningBand(w, warningTop);
}

void refreshWarningBand(MainWindow& w, Int64 top) { w.host->refreshRect(0, top, w.width(), kWarningBandHeight); }

void enablePrint(MainWindow& w) { w.gPrint = 1; }

void refuseEntry(MainWindow& w, const Refusal& refusal) {
  w.gCheck = refusal.box;
  w.gWarning = refusal.message;
}
