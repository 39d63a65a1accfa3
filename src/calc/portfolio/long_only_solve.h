#pragma once
// The long-only active-set procedure shared by the frontier and the
// safe-asset portfolio, and the least-variance long-only portfolio that
// stands in where the procedure cannot be trusted. The right-hand side is
// the one the systems are aimed at.

#include <functional>
#include <optional>

#include "calc/portfolio/support_systems.h"

// Every asset starts free and the least-variance system of the free assets
// is solved; while a free weight is negative, the most negative one (the
// lowest asset number among equals) is fixed at zero and the rest solved
// again. An asset once fixed stays fixed. Where only two assets are left
// free and one of them is negative, the procedure stops early and gives the
// whole weight to the other.
enum class LongOnlyEnd {
  Solved,     // no free weight is negative: the weights of `support`
  EarlyStop,  // two assets were free, one negative: `kept` takes the whole weight
  Untrusted,  // a system was singular, or the rule had none to solve
};

struct LongOnlyRun {
  LongOnlyEnd end = LongOnlyEnd::Untrusted;
  unsigned support = 0;
  int constraints = 0;
  Int64 kept = 0;
};

// How many of the constraints the free assets are solved with; 0 where
// there is no system worth solving.
using ConstraintRule = std::function<int(unsigned free)>;

LongOnlyRun longOnlySolve(SupportSystems& s, const ConstraintRule& rule);

// A support's constraints: none where it cannot meet them (without a solve),
// and whether its last row was left out because every member meets it alike.
struct SupportConstraints {
  int count = 0;
  bool lastLeftOut = false;
};
using SupportRule = std::function<SupportConstraints(unsigned support)>;

// The support of the least-variance long-only portfolio: the first, fewest
// assets first and then by its bits, whose solved weights are long-only and
// which no asset outside would improve (the problem is convex, so these
// conditions make the least variance); where several portfolios have it, the
// one held by the fewest assets. The search walks from `start` (a support
// likely optimal or near it) and tries every support in order only where
// that walk fails, or within the assets that may share the least variance.
std::optional<unsigned> leastVariance(SupportSystems& s, const SupportRule& rule, unsigned start);
