#pragma once
// The loans family in the per-code table: Loan Shopper (10) and Amortized
// Loans (14).

// Registers each of them: set-up, paint and main button, and for
// Amortized Loans the radio buttons, the Data button and its wider boxes.
void registerLoansFamily();
