#pragma once
// The tangency portfolio found by a search over supports, smallest first,
// for the data on which the active-set procedure cannot be trusted: the
// least y'Cy with an excess mean of 1 and y >= 0 on each, the least of all
// winning, and the search ending at one that meets the optimality
// conditions or has no variance.

#include <optional>
#include <vector>

#include "calc/portfolio/assets.h"

// The long-only portfolio of n assets (2..8) with the greatest excess mean
// over the safe return per unit of standard deviation (the tangency
// portfolio), from each asset's `excess` mean over it; none when no excess
// is positive. The supports `first` (as bits, asset i at bit i - 1; the
// frontier's, say) are tried before the rest.
std::optional<PreciseWeights> exactTangency(const PreciseCovariances& cov, const PreciseValues& excess, Int64 n,
                                            const std::vector<unsigned>& first = {});
