#pragma once
// What is left of tolerances in Mean-Variance Analysis, each with its reason.
// None decides a figure: the first two only tell where a double shows a
// sign or an order for certain (elsewhere the whole numbers decide), and
// the third is where the typed data stop being fractions.

// The error of an estimate, in units of roundoff u = 2^-53 of the sizes
// it is worked from. A product of two doubles each within 3.01u of its
// exact factor (support_systems.cpp: approximately) is within (1 + 3.01u)^2
// (1 + u) - 1 < 7.1u of the exact product; a sum of two such adds u of its
// size: within 7.1u of the exact products' sizes, below 7.2u of the doubles'
// sizes, plus u, so 8.2u of |first| + |second|. An estimate taken into an
// asset's unit (a product with a unit within 3.01u) is within B + 4.2u (|v|
// + B) of its size, for an estimate v within B. Working out the bound (two
// or three roundings) and adding or subtracting it in a comparison (one
// more) take a few units more: 32 leaves room for all of them.
inline constexpr double kEstimateError = 32 * 0x1p-53;

// Where a product or a sum falls below the doubles' normal range (2^-1022)
// it errs by up to 2^-1075 absolutely, not relatively: three such roundings
// in one estimate stay far below this.
inline constexpr double kUnderflow = 1e-290;

// Typed variances with correlations give covariances that are roots (the
// correlation times the root of the product of two variances), which no
// fraction holds: such a root is cut after this many binary places, 1e-38
// of a deviation of 1, far below any digit shown.
inline constexpr unsigned long kRootBits = 128;
