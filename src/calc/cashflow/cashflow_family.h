#pragma once
// The cash-flow family in the per-code table: Present/Future Value (11),
// Implicit Return (12) and Annuities (13).

// Registers each of them: set-up, paint, main button and help texts, for
// Present/Future Value the key of its help screen, for Annuities the Data
// button.
void registerCashflowFamily();
