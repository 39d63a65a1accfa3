#pragma once
// The equity family in the per-code table: Stocks (Dividend-Discount) (17),
// Stocks (Multi-Stage) (18), Stocks (Price/Earnings) (19) and Options (22).

// Registers each of them: set-up, paint, main button and, for 17, 18
// and 22, the radio buttons (for 18 in their two independent sets on the
// questions screen).
void registerEquityFamily();
