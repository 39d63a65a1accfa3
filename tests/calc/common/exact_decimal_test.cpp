// Exact decimal products, differences and comparisons of typed entries:
// each case is a sum a person checks by hand, where the doubles of the same
// entries fall on the wrong side (3 x 0.1 is 0.30000000000000004 in
// doubles, 93,031,800 x 22.4 is 2,083,912,319.9999998).

#include "calc/common/exact_decimal.h"

#include <gtest/gtest.h>

namespace {

ExactDecimal typed(double x) { return ExactDecimal::typed(x); }
ExactDecimal whole(Int64 n) { return ExactDecimal::whole(n); }

TEST(ExactDecimal, ComparesProductsOfTypedEntriesExactly) {
  struct Case {
    const char* what;
    ExactDecimal a, b;
    int order;
  };
  const Case cases[] = {
      {"3 payments of 0.1 against 0.3", whole(3).times(typed(0.1)), typed(0.3), 0},
      {"12 payments of 50.004 against 600.048", whole(12).times(typed(50.004)), typed(600.048), 0},
      {"100,000 payments of 1.1 against 110,000", whole(100000).times(typed(1.1)), typed(110000), 0},
      {"14.25% of 500 against 12 payments of 5.9375", typed(14.25).times(typed(500)),
       whole(12).times(typed(5.9375)).scaled(2), 0},
      {"a last digit apart", typed(1234567.891), typed(1234567.892), -1},
      {"ten digits times ten digits", whole(9999999999).times(typed(9999999999)), typed(9.999999998e19), 1},
      {"negative, the larger magnitude below", typed(-2.5), typed(-2.4), -1},
      {"either side of zero", typed(-1e-300), typed(1e-300), -1},
      {"far apart in size", typed(1e300), whole(9000000000000000000), 1},
      {"zero", whole(0), typed(0.0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(compare(c.a, c.b), c.order);
    EXPECT_EQ(compare(c.b, c.a), -c.order);
  }
}

TEST(ExactDecimal, DifferencesThatCancelAreExactBeforeTheyAreRounded) {
  struct Case {
    const char* what;
    ExactDecimal a, b;
    long double difference;
  };
  const Case cases[] = {
      {"3 x 0.1 - 0.3", whole(3).times(typed(0.1)), typed(0.3), 0},
      {"1,000.005 - 10 x 100", typed(1000.005), whole(10).times(typed(100)), 0.005L},
      {"360 x 599.55 - 215,838", whole(360).times(typed(599.55)), typed(215838), 0.0L},
      {"60 x 11.70 - 500", whole(60).times(typed(11.70)), typed(500), 202},
      {"9,999,999,999 x 1.0000000001 - 9,999,999,999", whole(9999999999).times(typed(1.0000000001)),
       typed(9999999999), 0.9999999999L},
      {"4.5e20 less 1 x 4.5e20", typed(4.5e20), whole(1).times(typed(4.5e20)), 0},
      {"opposite signs", typed(2.5), typed(-0.5), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(difference(c.a, c.b), c.difference);
  }
}

TEST(ExactDecimal, RoundsAndFloorsToWholeNumbers) {
  struct Case {
    ExactDecimal value;
    Int64 rounded, floor;
  };
  const Case cases[] = {
      {typed(2.5), 3, 2},
      {typed(-2.5), -3, -3},
      {whole(25).times(typed(0.1)), 3, 2},  // 2.5 exactly
      {typed(0.49999999999999994), 0, 0},
      {typed(-0.04), 0, -1},
      {whole(93031800).times(typed(22.4)), 2083912320, 2083912320},
      {whole(365).times(typed(1.4)), 511, 511},
      {whole(99999999).times(typed(100)), 9999999900, 9999999900},
      {typed(1e-30), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value.value()));
    EXPECT_EQ(compare(c.value.roundedWhole(), whole(c.rounded)), 0);
    EXPECT_EQ(c.value.floorWhole(), c.floor);
  }
}

}  // namespace
