#pragma once
// The portfolio family in the per-code table: Mean-Variance Analysis (21).

// Registers code 21: set-up, paint, main button, the three independent radio
// pairs, the Data button, the capital-market line over its chart, its own
// state, its four-decimal boxes and the data grid as its data entry screen.
void registerPortfolioFamily();
