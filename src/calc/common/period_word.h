#pragma once
// The word for a payment frequency that result labels put before "coupons"
// or "payments".

#include <string>

#include "core/int64.h"

// For m payments a year, with its trailing blank: "annual ", "semi-annual ",
// "quarterly ", "monthly ", else "".
std::string periodWord(Int64 perYear);
