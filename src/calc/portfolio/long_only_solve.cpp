#include "calc/portfolio/long_only_solve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>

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

// The first support within `within`, in order, whose weights are long-only
// and optimal.
std::optional<unsigned> firstOptimal(SupportSystems& s, const SupportRule& rule, unsigned within) {
  for (unsigned support : supportsInOrder()) {
    if ((support & ~within) != 0) continue;
    const SupportConstraints c = rule(support);
    if (c.count == 0) continue;
    if (s.regular(support, c.count) && s.longOnlyOptimal(support, c.count, c.lastLeftOut)) return support;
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
  // where the systems on the way are regular. Each step is checked exactly,
  // so the walk only saves work; where it meets a singular system, a
  // support that cannot meet the constraints or one whose last row is left
  // out, every support is tried in order instead. Taking in an asset lowers
  // the variance, but dropping one may raise it above any met before, so
  // nothing keeps the walk from going round: it stops too at the first
  // support it meets again. It therefore ends within one step per support
  // (2^n - 1) with no cap of its own; one that goes round leaves the choice
  // to the search in order, as one that meets a singular system does (that
  // search ends after every support; where none is optimal, the callers
  // refuse the data with their warning).
  unsigned support = start & candidates;
  SupportConstraints c;
  bool optimal = false;
  std::bitset<1u << kMaxAssets> met;
  while (!optimal && !met[support]) {
    met.set(support);
    c = support != 0 ? rule(support) : SupportConstraints{};
    if (c.count == 0 || c.lastLeftOut || !s.regular(support, c.count)) break;
    if (const Int64 most = s.mostNegative(support, c.count); most != 0) {
      support &= ~(1u << (most - 1));
      continue;
    }
    // The asset that lowers the variance most and leaves a regular system.
    unsigned among = candidates;
    Int64 lowering = 0;
    while ((lowering = s.mostLowering(support, c.count, among)) != 0) {
      const unsigned next = support | 1u << (lowering - 1);
      const SupportConstraints grown = rule(next);
      if (grown.count != 0 && !grown.lastLeftOut && s.regular(next, grown.count)) break;
      among &= ~(1u << (lowering - 1));
    }
    if (lowering != 0) {
      support |= 1u << (lowering - 1);
    } else if (s.mostLowering(support, c.count, candidates) == 0) {
      optimal = true;
    } else {
      break;
    }
  }
  if (!optimal) return firstOptimal(s, rule, candidates);
  // The support is optimal; the members it holds above 0 are a support of
  // the same portfolio, whose system is regular too. Every least-variance
  // portfolio holds only those assets, members held at 0 and assets whose
  // gradients are 0 here (the multipliers serve every such portfolio
  // alike). Two such portfolios differ by weights d with C d = 0 that keep
  // the constraints, so a support can hold another portfolio only where
  // the system of the held members with its other assets is singular: only
  // such supports, before the held members, are tried. A regular one is
  // long-only and optimal where it holds one of those portfolios, which
  // the change d tells without solving its system.
  const unsigned zero = s.atZero(support, c.count);
  const unsigned held = support & ~zero;
  const unsigned open = zero & candidates;
  if (open == 0) return held;
  s.aimTies(s.point(support, c.count));
  std::array<signed char, 1u << kMaxAssets> tied{};  // 0 not known, 1 tied, -1 not
  for (unsigned t : supportsInOrder()) {
    if (t == held) break;
    const unsigned part = t & open;
    if ((t & ~(held | open)) != 0 || part == 0) continue;
    const SupportConstraints own = rule(t);
    if (own.count == 0) continue;
    if (tied[part] == 0) tied[part] = s.regular(held | part, c.count) ? -1 : 1;
    if (tied[part] > 0 && s.regular(t, own.count) && s.holdsTied(t)) return t;
  }
  return held;
}
