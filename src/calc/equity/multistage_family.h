#pragma once
// The multi-stage dividend-discount calculator in the per-code table.

// Registers program code 18: set-up, paint, main button, radio buttons and
// their two independent sets on the questions screen.
void registerMultiStageStock();
