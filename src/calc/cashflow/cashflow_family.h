#pragma once
// The cash-flow calculators in the per-code table: Present/Future Value,
// Implicit Return and Annuities.

#include "core/int64.h"

inline constexpr Int64 kFutureValueCode = 11;
inline constexpr Int64 kImplicitReturnCode = 12;
inline constexpr Int64 kAnnuitiesCode = 13;

// Registers the three calculators: set-up, paint, main button and, for
// Annuities, the Data button.
void registerCashflowFamily();
