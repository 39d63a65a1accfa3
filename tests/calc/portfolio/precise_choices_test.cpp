// The wide choices between supports keep within their budget of work,
// however many of them a frontier asks for and whatever precision each
// needs: before a solve starts, at each precision it tries, the rest of the
// budget must hold it.

#include <gtest/gtest.h>

#include <cstdint>

#include "calc/portfolio/precise_frontier.h"
#include "core/big_float.h"

namespace {

TEST(PreciseChoices, StayWithinTheirBudgetOfWork) {
  // Eight assets of deviations 1e+100 to 4e+300, means -1e-300 to 1e+300
  // and one covariance: the choices need some 1,500 bits, and a solve of
  // eight assets at that precision takes millions of word operations.
  MeanVarEntries e;
  e.assets = 8;
  e.deviations = true;
  e.correlations = false;
  const double means[8] = {1e300, 8e-271, -1e-300, 1e99, 1e-300, 1e-11, 1e-200, 1e2};
  const double deviations[8] = {1e300, 6e100, 4e300, 1e300, 1e100, 1e300, 1e276, 9e257};
  for (Int64 i = 1; i <= 8; ++i) {
    e.means(i) = means[i - 1];
    e.spreads(i) = deviations[i - 1];
  }
  e.pairs(2, 5) = -6e200;
  PreciseFrontier precise(e);
  precise.aimAt(ExactDecimal::typed(5e299));
  const std::uint64_t before = BigFloat::work();
  int choices = 0;
  for (unsigned a = 1; a < 256 && !precise.exhausted(); ++a) {
    for (unsigned b = a + 1; b < 256 && !precise.exhausted(); ++b) {
      precise.compare(a, b, 1e600L);
      ++choices;
    }
  }
  // Some choices are made; the one whose solve the rest cannot hold
  // exhausts the budget before it starts.
  EXPECT_TRUE(precise.exhausted());
  EXPECT_GT(choices, 1);
  EXPECT_LE(BigFloat::work() - before, PreciseFrontier::kChoiceBudget);
}

}  // namespace
