#include "flow/compute_step.h"

#include <cmath>

#include "input/boxes.h"
#include "window/host.h"
#include "window/main_window.h"

bool computeStep(MainWindow& w, const ResultsRoutine& results, Int64 warningTop) {
  getValue(w);
  if (results) results(w);
  if (entryAccepted(w)) return true;
  rejectEntry(w, warningTop);
  return false;
}

void commitEntries(MainWindow& w) { getValue(w); }

void acceptEntries(MainWindow& w) { w.gCheck = -1; }

bool entryAccepted(const MainWindow& w) { return w.gCheck < 0; }

void rejectEntry(MainWindow& w, Int64 warningTop) {
  badEntry(w);
  refreshWarningBand(w, warningTop);
}

void refreshWarningBand(MainWindow& w, Int64 top) { w.host->refreshRect(0, top, w.width(), kWarningBandHeight); }

void enablePrint(MainWindow& w) { w.gPrint = 1; }

bool refuseEntry(MainWindow& w, Int64 box, const std::string& message) {
  w.gCheck = box;
  w.gWarning = message;
  return false;
}

bool finiteOrRefuse(MainWindow& w, Int64 box, double value) {
  return std::isfinite(value) || refuseEntry(w, box, kNotFiniteMessage);
}
