#pragma once
// The Technical Analysis calculator in the per-code table.

// Registers its set-up, paint, main button, ReasonButtons and SignalButtons.
void registerTechnicalFamily();
