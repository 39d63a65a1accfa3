#pragma once
// The stock and option calculators of this family in the per-code table:
// Stocks (Dividend-Discount) (17), Stocks (Price/Earnings) (19) and Options
// (22).

// Registers the three calculators: set-up, paint, main button and, for 17
// and 22, the solve-for radio buttons.
void registerEquityFamily();
