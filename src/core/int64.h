#pragma once
// The program's one integer type: counts, indices, pixels, program codes and
// whole cents are all 64-bit signed integers.

#include <cstdint>

using Int64 = std::int64_t;
