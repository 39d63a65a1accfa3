#pragma once
// The Mean-Variance Analysis calculator in the per-code table.

// Registers code 21: set-up, paint, main button, the three independent radio
// pairs and the Data button.
void registerPortfolioFamily();
