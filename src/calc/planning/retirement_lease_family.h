#pragma once
// The Retirement Planner and Buy or Lease a Car? calculators in the per-code
// table.

// Registers both calculators: set-up, paint, main button, and the Retirement
// Planner's Data button.
void registerRetirementAndLease();
