#include "calc/portfolio/constraint_elimination.h"

#include <cmath>

using support_search::Columns;
using support_search::Matrix;
using support_search::Table;

namespace {

// A move d_r as its three entries: +1 on member r, -a_r and -b_r on the
// pair that holds the constraints.
struct Move {
  std::size_t own = 0, first = 0, second = 0;  // assets, from 0: the member, the pair's first and second
  long double firstShare = 0, secondShare = 0;
};

// d_p' C d_q, its nine terms summed in turn (the covariances between the
// members and the pair).
long double moveCovariance(const Table& c, const Move& p, const Move& q) {
  const long double ap = p.firstShare, bp = p.secondShare, aq = q.firstShare, bq = q.secondShare;
  long double s = c[p.own][q.own];
  s -= aq * c[p.own][q.first];
  s -= bq * c[p.own][q.second];
  s -= ap * c[p.first][q.own];
  s += ap * aq * c[p.first][q.first];
  s += ap * bq * c[p.first][q.second];
  s -= bp * c[p.second][q.own];
  s += bp * aq * c[p.second][q.first];
  s += bp * bq * c[p.second][q.second];
  return s;
}

// d_p' C e_i: the move's covariance with asset i.
long double moveAlong(const Table& c, const Move& p, std::size_t i) {
  return c[p.own][i] - p.firstShare * c[p.first][i] - p.secondShare * c[p.second][i];
}

}  // namespace

int eliminatedMixes(const Table& cov, const EliminatedSupport& e, EliminatedMixes& out) {
  const int k = e.size;
  if (k < 3 || k > 8) return 0;
  const auto at = [&e](int r) { return static_cast<std::size_t>(e.assets[static_cast<std::size_t>(r)] - 1); };
  const std::size_t first = at(e.first), second = at(e.second);
  std::array<Move, 8> moves{};
  std::array<int, 8> position{};
  int f = 0;
  for (int r = 0; r < k; ++r) {
    if (r == e.first || r == e.second) continue;
    moves[static_cast<std::size_t>(f)] = {at(r), first, second, e.firstShare[r], e.secondShare[r]};
    position[static_cast<std::size_t>(f++)] = r;
  }
  // The moves' system (D'CD) z = -D'C w0, for w0 all on the pair's first
  // and all on its second.
  Matrix m{};
  Columns b{}, again{};
  for (int p = 0; p < f; ++p) {
    const Move& mp = moves[static_cast<std::size_t>(p)];
    for (int q = 0; q < f; ++q) m[p][q] = moveCovariance(cov, mp, moves[static_cast<std::size_t>(q)]);
    b[p][0] = -moveAlong(cov, mp, first);
    b[p][1] = -moveAlong(cov, mp, second);
  }
  const int solutions = solvePlainTwice(m, b, again, f, 2);
  for (int which = 0; which < solutions; ++which) {
    const Columns& z = which == 0 ? b : again;
    long double* toFirst = out.toFirst[which];
    long double* toSecond = out.toSecond[which];
    long double firstOfFirst = 1, secondOfFirst = 0, firstOfSecond = 0, secondOfSecond = 1;
    for (int p = 0; p < f; ++p) {
      const Move& mp = moves[static_cast<std::size_t>(p)];
      const int r = position[static_cast<std::size_t>(p)];
      toFirst[r] = z[p][0];
      toSecond[r] = z[p][1];
      firstOfFirst -= mp.firstShare * z[p][0];
      secondOfFirst -= mp.secondShare * z[p][0];
      firstOfSecond -= mp.firstShare * z[p][1];
      secondOfSecond -= mp.secondShare * z[p][1];
    }
    toFirst[e.first] = firstOfFirst;
    toFirst[e.second] = secondOfFirst;
    toSecond[e.first] = firstOfSecond;
    toSecond[e.second] = secondOfSecond;
    for (int r = 0; r < k; ++r) {
      if (!std::isfinite(toFirst[r]) || !std::isfinite(toSecond[r])) return 0;
    }
  }
  return solutions;
}
