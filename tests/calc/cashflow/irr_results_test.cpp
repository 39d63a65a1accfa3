// The Implicit Return computation on its own, on the entries of a grid of
// twenty flows: the rates and the profile chart of the independent figures,
// and the refusals in box order.

#include "calc/cashflow/irr_results.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "calc/cashflow/irr_profile.h"
#include "calc/cashflow/irr_screens.h"
#include "irr_cases.h"

namespace {

constexpr Int64 kFlows = 20;
constexpr Int64 kPriceBox = 41;

// The entries as typed: the flows into their boxes, every other box empty.
ImplicitReturnEntries entries(const std::vector<irr_cases::Flow>& flows, const char* price) {
  ImplicitReturnEntries e;
  e.flows = kFlows;
  e.priceBox = kPriceBox;
  for (Int64 i = 1; i <= kFlows; ++i) e.years(i) = e.amounts(i) = 0;
  for (const irr_cases::Flow& f : flows) {
    e.years(f.k) = std::stod(f.years);
    e.amounts(f.k) = std::stod(f.amount);
  }
  e.price = price != nullptr ? std::stod(price) : 0;
  return e;
}

TEST(ImplicitReturnResults, RatesAndProfileAgainstIndependentFigures) {
  const auto charts = std::make_unique<GraphModule>();
  for (const irr_cases::Found& c : irr_cases::found()) {
    SCOPED_TRACE(c.heading);
    const Outcome<ImplicitReturn> out = findImplicitReturn(entries(c.flows, c.price));
    ASSERT_FALSE(out.refused()) << out.refusal().message;
    const ImplicitReturn& found = out.result();
    EXPECT_EQ(found.price, c.price != nullptr ? std::stod(c.price) : 0);
    EXPECT_EQ(found.flows.count, static_cast<Int64>(c.flows.size()));  // every amount is nonzero
    EXPECT_EQ(implicitReturnHeading(found.rates), c.heading);

    const Int64 points = chartPresentValueProfile(*charts, found, profileChartBox(640, 480, false));
    irr_cases::expectProfile(*charts, c, points);
  }
}

TEST(ImplicitReturnResults, ZeroAmountsAreLeftOutOfTheFlows) {
  const Outcome<ImplicitReturn> out = findImplicitReturn(entries({{1, "1", "0"}, {5, "2", "121"}, {9, "3", "0"}}, "100"));
  ASSERT_FALSE(out.refused());
  const FlowList& flows = out.result().flows;
  ASSERT_EQ(flows.count, 1);
  EXPECT_EQ(flows.items(1).amount, 121);
  EXPECT_EQ(flows.items(1).years, 2);
  EXPECT_EQ(implicitReturnHeading(out.result().rates), "The implicit (or internal) rate of return: 10.00%");
}

TEST(ImplicitReturnResults, RefusesTheFirstBadBoxInOrder) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const char* const noAmount = "Please choose at least one nonzero value for the cash flow.";
  const char* const notFinite = "Please enter a finite number.";
  struct Case {
    Int64 box;  // given the value, in a grid with 110 in a year at 100
    double value;
    Int64 refused;
    const char* warning;
  };
  const Case cases[] = {
      {21, 0, 21, noAmount},   // no amount left: the first amount's box
      {3, inf, 3, notFinite},  // a date, even of a zero amount
      {1, nan, 1, notFinite},
      {22, -inf, 22, notFinite},  // an amount, checked after the dates before it
      {41, nan, 41, notFinite},   // the price last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    ImplicitReturnEntries e = entries({{1, "1", "110"}}, "100");
    if (c.box <= kFlows) e.years(c.box) = c.value;
    if (c.box > kFlows && c.box <= 2 * kFlows) e.amounts(c.box - kFlows) = c.value;
    if (c.box == kPriceBox) e.price = c.value;
    const Outcome<ImplicitReturn> out = findImplicitReturn(e);
    ASSERT_TRUE(out.refused());
    EXPECT_EQ(out.refusal().box, c.refused);
    EXPECT_EQ(out.refusal().message, c.warning);
  }
  // A date not a number after an amount that is: the amount of flow 1 is
  // checked before the date of flow 2.
  ImplicitReturnEntries e = entries({{1, "1", "110"}}, "100");
  e.amounts(1) = inf;
  e.years(2) = nan;
  EXPECT_EQ(findImplicitReturn(e).refusal().box, 21);
}

}  // namespace
