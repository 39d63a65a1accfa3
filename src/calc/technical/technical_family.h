#pragma once
// The technical family in the per-code table: Technical Analysis (20).

// Registers its set-up, paint, main button, ReasonButtons, SignalButtons and
// its own handling of clicks (a chart picked).
void registerTechnicalFamily();
