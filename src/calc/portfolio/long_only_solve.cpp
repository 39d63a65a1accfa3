#include "calc/portfolio/long_only_solve.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// Every support of up to 8 assets, fewest assets first, then by their bits.
const std::array<unsigned, (1u << kMaxAssets) - 1>& supportsInOrder() {
  static const auto order = [] {
    std::array<unsigned, (1u << kMaxAssets) - 1> o{};
    for (unsigned s = 1; s < (1u << kMaxAssets); ++s) o[s - 1] = s;
    std::stable_sort(o.begin(), o.end(), [](unsigned a, unsigned b) { return std::popcount(a) < std::popcount(b); });
    return o;
  }();
  return order;
}

// The first support within `within`, in order and before `before` (all
// where 0), whose weights are long-only and optimal, and which holds some
// asset of `needed` (any where 0).
std::optional<unsigned> firstOptimal(SupportSystems& s, const SupportRule& rule, unsigned within, unsigned before = 0,
                                     unsigned needed = 0) {
  for (unsigned support : supportsInOrder()) {
    if (support == before) break;
    if ((support & ~within) != 0 || (needed != 0 && (support & needed) == 0)) continue;
    const SupportConstraints c = rule(support);
    if (c.count != 0 && s.regular(support, c.count) && s.longOnlyOptimal(support, c.count, c.lastLeftOut)) {
      return support;
    }
  }
  return std::nullopt;
}

}  // namespace

LongOnlyRun longOnlySolve(SupportSystems& s, const ConstraintRule& rule) {
  const Int64 n = s.assets();
  unsigned free = (1u << n) - 1;
  LongOnlyRun run;
  for (;;) {
    run.constraints = rule(free);
    if (run.constraints == 0 || !s.regular(free, run.constraints)) return run;
    const Int64 most = s.mostNegative(free, run.constraints);
    if (most == 0) {
      run.end = LongOnlyEnd::Solved;
      run.support = free;
      return run;
    }
    const Int64 fixed = n - std::popcount(free);
    free &= ~(1u << (most - 1));
    if (fixed > n - 3) {
      run.end = LongOnlyEnd::EarlyStop;
      run.kept = std::countr_zero(free) + 1;
      return run;
    }
  }
}

std::optional<unsigned> leastVariance(SupportSystems& s, const SupportRule& rule, unsigned start) {
  const Int64 n = s.assets();
  // An asset that repeats an earlier one (the same covariances and
  // constraints) is left to that one: a support holding it has the same
  // portfolio as the one holding the earlier asset instead, which comes
  // first, and one holding both is singular.
  const unsigned candidates = ((1u << n) - 1) & ~s.repeats();
  // From the start, drop the most negative weight or take in the asset of
  // the most negative gradient until a support is optimal: a few steps
  // where the systems on the way are regular (each step is checked exactly,
  // so the walk only saves work; where it meets a singular system, a
  // support that cannot meet the constraints or one whose last row is left
  // out, or takes too long, every support is tried in order instead).
  unsigned support = start & candidates;
  SupportConstraints c;
  bool optimal = false;
  for (Int64 step = 0; step < 4 * n && !optimal; ++step) {
    c = support != 0 ? rule(support) : SupportConstraints{};
    if (c.count == 0 || c.lastLeftOut || !s.regular(support, c.count)) break;
    if (const Int64 most = s.mostNegative(support, c.count); most != 0) {
      support &= ~(1u << (most - 1));
    } else if (const Int64 lowering = s.mostLowering(support, c.count, candidates); lowering != 0) {
      support |= 1u << (lowering - 1);
    } else {
      optimal = true;
    }
  }
  if (!optimal) return firstOptimal(s, rule, candidates);
  // The support is optimal; the members it holds above 0 are a support of
  // the same portfolio, whose system is regular too. Every least-variance
  // portfolio holds only assets of the support or whose gradients are 0 at
  // it (its multipliers serve every such portfolio alike), and one that
  // differs from this one holds some of the latter (else the difference
  // would make the support's system singular): only supports holding one
  // can come before it.
  const unsigned held = s.held(support, c.count);
  const unsigned level = s.levelOutside(support, c.count) & candidates;
  if (level == 0) return held;
  return firstOptimal(s, rule, support | level, held, level).value_or(held);
}
