#pragma once
// The word for a payment frequency that result lines and table headings put
// before "payments", "coupons" or "installments".

#include <string>

#include "window/array1.h"

// With its trailing blank: "annual ", "semi-annual ", "quarterly ",
// "monthly " for 1, 2, 4 and 12 a year, else "".
std::string periodWord(Int64 perYear);
