#pragma once
// The Amortized Loans and Loan Shopper calculators in the per-code table.

// Registers both calculators: set-up, paint and main button, and for
// Amortized Loans the radio buttons and the Data button.
void registerLoansFamily();
