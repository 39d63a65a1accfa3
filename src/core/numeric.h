#pragma once
// Guarded conversions from real numbers to whole pixels and counts. Converting
// a NaN or an out-of-range double to an integer is undefined in C++, so every
// such conversion in the program goes through these.

#include <cmath>

#include "core/int64.h"

// Largest magnitude any pixel or count conversion yields.
inline constexpr double kInt64Limit = 9.0e18;

// Truncation toward zero; NaN gives 0, values beyond the Int64 range saturate.
inline Int64 truncToInt64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= kInt64Limit) return static_cast<Int64>(kInt64Limit);
  if (v <= -kInt64Limit) return -static_cast<Int64>(kInt64Limit);
  return static_cast<Int64>(v);
}

// The nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline Int64 roundToInt64(double v) { return truncToInt64(std::round(v)); }

// Floor, as a whole number.
inline Int64 floorToInt64(double v) { return truncToInt64(std::floor(v)); }
