#pragma once
// What is left of tolerances in Mean-Variance Analysis, each with its reason.
// None decides a figure: the first two only tell where a double shows a
// sign or an order for certain (elsewhere the whole numbers decide), and
// the third is where the typed data stop being fractions.

// A sum of two products of doubles, each factor within 5 units of roundoff
// of its exact value (a quotient of two numbers each cut to a double's
// digits), lies within 12 units of the sum of the products' sizes of the
// exact sum: 32 leaves room for the rounding of the bound itself.
inline constexpr double kEstimateError = 32 * 0x1p-53;

// Products below this may have lost digits to underflow.
inline constexpr double kUnderflow = 1e-290;

// Typed variances with correlations give covariances that are roots (the
// correlation times the root of the product of two variances), which no
// fraction holds: such a root is cut after this many binary places, 1e-38
// of a deviation of 1, far below any digit shown.
inline constexpr unsigned long kRootBits = 128;
