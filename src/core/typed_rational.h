#pragma once
// The decimal a number box holds, exactly, as a rational of GMP's C++
// classes: for the few decisions whose sign or tie the binary values of
// typed decimals cannot settle (0.1 + 0.2 - 0.3 is 0 here, not 5.6e-17).

#include <gmpxx.h>

// The shortest decimal that reads back as the double x (what was typed, for
// any entry of up to 15 significant digits), exactly: 2.43 gives 243/100,
// not the binary 2.4300000000000001598.... A NaN or an infinity gives 0: the
// callers refuse those before they ask.
mpq_class typedRational(double x);

// 10 to the power p, exactly (p may be negative).
mpq_class powerOfTen(long p);
