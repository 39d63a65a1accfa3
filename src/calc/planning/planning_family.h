#pragma once
// The planning family in the per-code table: Accumulating Wealth (3),
// Spending Wealth (4), Federal Income Taxes (5), College Planner (6),
// Retirement Planner (7) and Buy or Lease a Car? (8).

// Registers each of them: set-up, paint, main button and, for codes 3
// to 5, the radio buttons, for the Retirement Planner the Data button and
// its chart's labels.
void registerPlanningFamily();
