#pragma once
// The bonds family in the per-code table: Bonds (15) and Term Structure (16).

// Registers each of them: set-up, paint, main button and, for Bonds, the
// price/yield radio buttons and the Data button.
void registerBondsFamily();
