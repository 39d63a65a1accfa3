#include "calc/portfolio/constraint_elimination.h"

#include <cmath>

using support_search::Columns;
using support_search::Matrix;
using support_search::Table;

namespace {

// A move d_r as its three entries: +1 on member r, -high_r and -low_r on
// the two that hold the constraints.
struct Move {
  std::size_t own = 0, high = 0, low = 0;  // assets, from 0
  long double highShare = 0, lowShare = 0;
};

// d_p' C d_q, its nine terms summed in turn (the covariances between the
// members and the two extremes).
long double moveCovariance(const Table& c, const Move& p, const Move& q) {
  const long double ap = p.highShare, bp = p.lowShare, aq = q.highShare, bq = q.lowShare;
  long double s = c[p.own][q.own];
  s -= aq * c[p.own][q.high];
  s -= bq * c[p.own][q.low];
  s -= ap * c[p.high][q.own];
  s += ap * aq * c[p.high][q.high];
  s += ap * bq * c[p.high][q.low];
  s -= bp * c[p.low][q.own];
  s += bp * aq * c[p.low][q.high];
  s += bp * bq * c[p.low][q.low];
  return s;
}

// d_p' C e_i: the move's covariance with asset i.
long double moveAlong(const Table& c, const Move& p, std::size_t i) {
  return c[p.own][i] - p.highShare * c[p.high][i] - p.lowShare * c[p.low][i];
}

}  // namespace

int eliminatedMixes(const Table& cov, const EliminatedSupport& e, EliminatedMixes& out) {
  const int k = e.size;
  if (k < 3 || k > 8) return 0;
  const auto at = [&e](int r) { return static_cast<std::size_t>(e.assets[static_cast<std::size_t>(r)] - 1); };
  const std::size_t high = at(e.high), low = at(e.low);
  std::array<Move, 8> moves{};
  std::array<int, 8> position{};
  int f = 0;
  for (int r = 0; r < k; ++r) {
    if (r == e.high || r == e.low) continue;
    moves[static_cast<std::size_t>(f)] = {at(r), high, low, e.highShare[r], e.lowShare[r]};
    position[static_cast<std::size_t>(f++)] = r;
  }
  // The moves' system (D'CD) z = -D'C w0, for w0 all on the highest mean
  // and all on the lowest.
  Matrix m{};
  Columns b{}, again{};
  for (int p = 0; p < f; ++p) {
    const Move& mp = moves[static_cast<std::size_t>(p)];
    for (int q = 0; q < f; ++q) m[p][q] = moveCovariance(cov, mp, moves[static_cast<std::size_t>(q)]);
    b[p][0] = -moveAlong(cov, mp, high);
    b[p][1] = -moveAlong(cov, mp, low);
  }
  const int solutions = solvePlainTwice(m, b, again, f, 2);
  for (int which = 0; which < solutions; ++which) {
    const Columns& z = which == 0 ? b : again;
    long double* toHigh = out.toHigh[which];
    long double* toLow = out.toLow[which];
    long double highOfHigh = 1, lowOfHigh = 0, highOfLow = 0, lowOfLow = 1;
    for (int p = 0; p < f; ++p) {
      const Move& mp = moves[static_cast<std::size_t>(p)];
      const int r = position[static_cast<std::size_t>(p)];
      toHigh[r] = z[p][0];
      toLow[r] = z[p][1];
      highOfHigh -= mp.highShare * z[p][0];
      lowOfHigh -= mp.lowShare * z[p][0];
      highOfLow -= mp.highShare * z[p][1];
      lowOfLow -= mp.lowShare * z[p][1];
    }
    toHigh[e.high] = highOfHigh;
    toHigh[e.low] = lowOfHigh;
    toLow[e.high] = highOfLow;
    toLow[e.low] = lowOfLow;
    for (int r = 0; r < k; ++r) {
      if (!std::isfinite(toHigh[r]) || !std::isfinite(toLow[r])) return 0;
    }
  }
  return solutions;
}
