// The Present/Future Value computation on its own: the hand-computed values
// and the refusals in their order, on the entries of a table of ten columns,
// and the refusal of entries that are not numbers.

#include "calc/cashflow/future_value_results.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calc/cashflow/cash_flow_grid.h"
#include "future_value_cases.h"

namespace {

constexpr Int64 kColumns = 10;

// The entries as typed: the flows into the first columns, the rest empty.
FutureValueEntries entries(const future_value_cases::Flows& flows, const char* rate, const char* when) {
  FutureValueEntries e;
  e.columns = kColumns;
  for (Int64 i = 1; i <= kColumns; ++i) e.years(i) = e.amounts(i) = 0;
  Int64 c = 0;
  for (const auto& [years, amount] : flows) {
    ++c;
    e.years(c) = std::stod(years);
    e.amounts(c) = std::stod(amount);
  }
  e.returnPercent = std::stod(rate);
  e.valuationYears = std::stod(when);
  return e;
}

TEST(FutureValueResults, ValuesAgainstHandComputedFigures) {
  for (const future_value_cases::Valued& c : future_value_cases::valued()) {
    SCOPED_TRACE(c.pv);
    const Outcome<CashFlowValue> out = valueCashFlow(entries(c.flows, c.rate, c.when));
    ASSERT_FALSE(out.refused()) << out.refusal().message;
    const CashFlowValue& v = out.result();
    EXPECT_EQ(v.valuationYears, std::stod(c.when));
    EXPECT_EQ(dollarAmount(v.presentValue), c.pv);
    // Without a second line the value is the present value itself.
    EXPECT_EQ(dollarAmount(v.valueAtDate), std::string(c.secondLabel).empty() ? c.pv : c.fv);
  }
}

TEST(FutureValueResults, RefusesTheFirstBadBoxInOrder) {
  for (const future_value_cases::Refused& c : future_value_cases::refused()) {
    SCOPED_TRACE(c.warning);
    const Outcome<CashFlowValue> out = valueCashFlow(entries(c.flows, c.rate, c.when));
    ASSERT_TRUE(out.refused());
    EXPECT_EQ(out.refusal().box, c.box);
    EXPECT_EQ(out.refusal().message, c.warning);
  }
}

TEST(FutureValueResults, EntriesThatAreNoNumbersAreRefusedInBoxOrder) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const char* const notFinite = "Please enter a finite number.";
  struct Case {
    Int64 box;  // given the value
    double value;
    Int64 refused;
    const char* warning;
  };
  const Case cases[] = {
      {2, inf, 2, notFinite},     // a date
      {12, nan, 12, notFinite},   // an amount: not 0, so it counts as one
      {12, -inf, 12, notFinite},
      {21, inf, 21, notFinite},   // the required return
      {21, -inf, 21, future_value_cases::kRateTooLow},
      {22, nan, 22, notFinite},   // the valuation date
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    FutureValueEntries e = entries({{"0", "0"}, {"1", "100"}}, "10", "0");
    if (c.box <= kColumns) e.years(c.box) = c.value;
    if (c.box > kColumns && c.box <= 2 * kColumns) e.amounts(c.box - kColumns) = c.value;
    if (c.box == requiredReturnBox(kColumns)) e.returnPercent = c.value;
    if (c.box == valuationDateBox(kColumns)) e.valuationYears = c.value;
    const Outcome<CashFlowValue> out = valueCashFlow(e);
    ASSERT_TRUE(out.refused());
    EXPECT_EQ(out.refusal().box, c.refused);
    EXPECT_EQ(out.refusal().message, c.warning);
  }
  // Fewer columns move the last two boxes.
  FutureValueEntries e = entries({{"1", "100"}}, "10", "0");
  e.columns = 3;
  e.returnPercent = -100;
  EXPECT_EQ(valueCashFlow(e).refusal().box, 7);
  EXPECT_EQ(valuationDateBox(3), 8);
}

}  // namespace
