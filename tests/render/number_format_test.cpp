/*
 * Checks the text formatters against fixed tables of value, decimal argument and exact expected
 * text. Every table for formatNumber, formatBox and axisValue goes through expectAll, which calls
 * the given function once per row. axisValue is wrapped in a lambda because it is also called with
 * a third argument and so does not fit the two-argument function pointer directly.
 * formatPlainWhole and yearsText take one value, so their tests keep their own pair tables.
 * Together the rows fix rounding, digit grouping, the switch to exponent form, and what non-finite
 * input gives.
 */
#include "render/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// One row: the value, the decimal count passed as the second argument, and the exact text expected
// back.
struct Case {
  double value;
  Int64 decimals;
  const char* expected;
};

// Shared by the non-finite tests: formatNumber shows these as "-", while formatBox and axisValue
// give "".
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// EXPECT_EQ keeps going past a failure, so one run reports every wrong row, each tagged with its
// value and argument.
void expectAll(const std::vector<Case>& cases, std::string (*format)(double, Int64)) {
  for (const Case& c : cases) {
    EXPECT_EQ(format(c.value, c.decimals), c.expected) << "value " << c.value << ", argument " << c.decimals;
  }
}

}  // namespace

// With zero decimals a value that rounds to 0 gives "" (0.4), while 0.6 gives "1". The counts 5,
// -1 and 99 give "" for these ordinary values. Above 10^12 the exponent form appears for any
// count, as the scientific test below shows.
TEST(FormatNumber, FixedMasksKeepTrailingZerosAndDropAZeroWholeNumber) {
  expectAll({{0.5, 2, "0.50"},
             {-0.25, 3, "-0.250"},
             {0.61803, 4, "0.6180"},
             {99.996, 2, "100.00"},
             {0, 2, "0.00"},
             {0, 4, "0.0000"},
             {0, 0, ""},
             {0.4, 0, ""},
             {0.6, 0, "1"},
             {-30, 0, "-30"},
             {-0.74, 1, "-0.7"},
             {7, 1, "7.0"},
             {5, 5, ""},
             {5, -1, ""},
             {0.3, 99, ""}},
            formatNumber);
}

// Commas fall every three digits counted leftward from the point. Rounding can add a digit and
// therefore a comma: 999.5 becomes "1,000", and 999999.995 becomes "1,000,000.00".
TEST(FormatNumber, GroupsTheIntegerPartByThreesWithoutALeadingSeparator) {
  expectAll({{1000, 0, "1,000"},
             {1234.5, 2, "1,234.50"},
             {12345, 0, "12,345"},
             {123456, 0, "123,456"},
             {-123456, 0, "-123,456"},
             {-999999.99, 2, "-999,999.99"},
             {1234567, 2, "1,234,567.00"},
             {-12345678.9, 1, "-12,345,678.9"},
             {123456789, 1, "123,456,789.0"},
             {-123456789, 0, "-123,456,789"},
             {1234567890, 0, "1,234,567,890"},
             {98765432109.5, 1, "98,765,432,109.5"},
             {123456789012.34, 2, "123,456,789,012.34"},
             {-123456789012.0, 0, "-123,456,789,012"},
             {999.5, 0, "1,000"},
             {999999.995, 2, "1,000,000.00"}},
            formatNumber);
}

// 0.0449 at one decimal gives "0.0", so rounding happens once at the last kept digit. Rounding
// first to 0.045 and then to one decimal would give "0.1". The value 0.1 + 0.2 is
// 0.30000000000000004, which is 0.3 to 15 digits.
TEST(FormatNumber, RoundsFifteenSignificantDigitsHalvesAwayFromZero) {
  // 0.125 is exact in binary; 1.005, 1.45 and 2.675 are a little below their
  // decimal text in binary but still round as the text reads, and so does
  // 10.60499999999999, which is 10.6050000000000 to 15 digits.
  // 10.6049999999999 has only 15 digits and stays below the half cent.
  expectAll({{0.125, 2, "0.13"},
             {-0.125, 2, "-0.13"},
             {1.005, 2, "1.01"},
             {2.675, 2, "2.68"},
             {1.45, 1, "1.5"},
             {2.5, 0, "3"},
             {-2.5, 0, "-3"},
             {3.5, 0, "4"},
             {0.00005, 4, "0.0001"},
             {0.00004999, 4, "0.0000"},
             {0.0449, 1, "0.0"},
             {9.9995, 3, "10.000"},
             {10.60499999999999, 2, "10.61"},
             {-10.60499999999999, 2, "-10.61"},
             {10.6049999999999, 2, "10.60"},
             {0.1 + 0.2, 4, "0.3000"}},
            formatNumber);
}

// A negative value that rounds to zero prints exactly like a positive zero: -0.001 at 2 gives
// "0.00", and -0.3 at 0 gives "". The value -0.5 still rounds away from zero to "-1" and keeps its
// sign.
TEST(FormatNumber, ValuesRoundingToZeroHaveNoMinusSign) {
  expectAll({{-0.001, 2, "0.00"}, {-0.3, 0, ""}, {-0.0, 2, "0.00"}, {-0.00004, 4, "0.0000"}, {-0.5, 0, "-1"}},
            formatNumber);
}

// The switch follows the raw magnitude, not the rounded text. 999999999999.996 rounds to thirteen
// digits yet stays fixed because it is not above 10^12, while 1000000000001 goes to exponent form.
// The mantissa always has 8 decimals whatever the argument, -1 included. Its rounding can carry
// into the exponent: 9.999999999e12 gives 1.00000000e+13.
TEST(FormatNumber, ScientificStrictlyAboveTenToTheTwelveWhateverTheDecimals) {
  expectAll({{1e12, 2, "1,000,000,000,000.00"},
             {1e12, 0, "1,000,000,000,000"},
             {-1e12, 1, "-1,000,000,000,000.0"},
             {999999999999.996, 2, "1,000,000,000,000.00"},
             {1000000000001.0, 2, "1.00000000e+12"},
             {-1000000000001.0, 2, "-1.00000000e+12"},
             {2e12, 0, "2.00000000e+12"},
             {2e12, 1, "2.00000000e+12"},
             {2e12, 2, "2.00000000e+12"},
             {2e12, 3, "2.00000000e+12"},
             {2e12, 4, "2.00000000e+12"},
             {2e12, 7, "2.00000000e+12"},
             {2e12, -1, "2.00000000e+12"},
             {-2.5e15, 2, "-2.50000000e+15"},
             {1.234567895e13, 2, "1.23456790e+13"},
             {1.2345678949e13, 2, "1.23456789e+13"},
             {9.999999999e12, 2, "1.00000000e+13"},
             {-9.9999999996e99, 0, "-1.00000000e+100"},
             {1e308, 2, "1.00000000e+308"},
             {std::numeric_limits<double>::max(), 2, "1.79769313e+308"}},
            formatNumber);
}

// Even a count of 9, which gives "" for finite values, yields "-" here.
TEST(FormatNumber, NotANumberOrInfiniteShowsADash) {
  expectAll({{kNaN, 2, "-"}, {kInf, 0, "-"}, {-kInf, 2, "-"}, {kNaN, 9, "-"}}, formatNumber);
}

// Integer parts are not grouped, trailing zeros are dropped, and a zero before the point is left
// out (".5"). A value rounding to zero gives "" whatever its sign. 10^12 itself is still fixed.
TEST(FormatBox, PlainTextWithoutSeparatorsOrTrailingZeros) {
  expectAll({{7, 2, "7"},
             {2.50, 2, "2.5"},
             {-3.10, 2, "-3.1"},
             {0.5, 2, ".5"},
             {-0.25, 2, "-.25"},
             {0, 2, ""},
             {12.345678, 2, "12.35"},
             {12.345678, 4, "12.3457"},
             {0.00005, 4, ".0001"},
             {1234567.1, 2, "1234567.1"},
             {-1234567.1, 2, "-1234567.1"},
             {9.999, 2, "10"},
             {0.005, 2, ".01"},
             {0.125, 2, ".13"},
             {0.004, 2, ""},
             {-0.001, 2, ""},
             {-0.00004, 4, ""},
             {1e12, 2, "1000000000000"}},
            formatBox);
}

// Zeros are stripped from the mantissa but the point stays, so 3e13 gives "3.e+13". The mantissa
// is rounded to 8 decimals, as 1.234567891e15 shows.
TEST(FormatBox, ScientificKeepsThePointAndDropsTrailingZeros) {
  expectAll({{3.25e13, 2, "3.25e+13"},
             {3e13, 2, "3.e+13"},
             {-3e13, 4, "-3.e+13"},
             {1000000000001.0, 2, "1.e+12"},
             {1.23456789e15, 2, "1.23456789e+15"},
             {1.234567891e15, 2, "1.23456789e+15"},
             {9.999999999e12, 2, "1.e+13"},
             {1e308, 2, "1.e+308"}},
            formatBox);
}

// Counts 0 through 8 are accepted; -1 and 9 give "" for fixed values. The exponent form ignores
// the count.
TEST(FormatBox, DecimalsFromNoneToEight) {
  expectAll({{12.345678, 0, "12"},
             {2.5, 0, "3"},
             {0.5, 0, "1"},
             {12.345678, 3, "12.346"},
             {-0.0005, 3, "-.001"},
             {12.345678, 8, "12.345678"},
             {0.123456789, 8, ".12345679"},
             {12.345678, -1, ""},
             {12.345678, 9, ""},
             {3e13, 9, "3.e+13"}},  // the exponent form whatever the count
            formatBox);
}

// These give "" here, unlike formatNumber's "-".
TEST(FormatBox, NotANumberOrInfiniteGivesTheEmptyText) {
  expectAll({{kNaN, 2, ""}, {kInf, 4, ""}, {-kInf, 2, ""}}, formatBox);
}

// The fixed form keeps trailing zeros like formatNumber but accepts up to 8 decimals: 2.5678 at 8
// gives "2.56780000", and 9 gives "". -0.04 at one decimal prints "0.0" with no minus.
TEST(AxisValue, LabelsByDecimalCount) {
  expectAll({{2.5678, 0, "3"},
             {2.5678, 1, "2.6"},
             {2.5678, 2, "2.57"},
             {2.5678, 4, "2.5678"},
             {2.5678, 8, "2.56780000"},
             {0, 0, ""},
             {0, 2, "0.00"},
             {0.4, 0, ""},
             {0.6, 0, "1"},
             {-30, 0, "-30"},
             {-0.74, 1, "-0.7"},
             {-0.04, 1, "0.0"},
             {-0.3, 0, ""},
             {0.123456785, 8, "0.12345679"},
             {2.5678, 9, ""},
             {2.5678, -1, ""},
             {kNaN, 2, ""},
             {kInf, 0, ""}},
            [](double value, Int64 decimals) { return axisValue(value, decimals); });
}

// The switch follows the rounded whole part, unlike formatNumber. 999999999999.4 stays fixed,
// while 999999999999.5 rounds to thirteen digits and shows as 1e+12.
TEST(AxisValue, GroupsUpToTwelveDigitsThenGoesScientific) {
  expectAll({{1500, 0, "1,500"},
             {999.6, 0, "1,000"},
             {2000, 0, "2,000"},
             {15000, 0, "15,000"},
             {-123456, 0, "-123,456"},
             {1234567.25, 2, "1,234,567.25"},
             {-123456789012.0, 0, "-123,456,789,012"},
             {999999999999.4, 0, "999,999,999,999"},
             // Thirteen whole digits and more: the mantissa to at most 8
             // decimals without trailing zeros, 10^12 itself included.
             {999999999999.5, 0, "1e+12"},
             {1e12, 0, "1e+12"},
             {2e12, 1, "2e+12"},
             {1234567890123.0, 0, "1.23456789e+12"},
             {-12345678901234.0, 0, "-1.23456789e+13"},
             {1.5e13, 0, "1.5e+13"},
             {-1.6e301, 0, "-1.6e+301"},
             {1.00000000049e20, 0, "1e+20"},
             {-9.999999996e307, 0, "-1e+308"}},
            [](double value, Int64 decimals) { return axisValue(value, decimals); });
}

// The third argument caps the mantissa's significant digits: 8 gives -6.1911045, 3 gives -6.19, 1
// gives -6. 9.96 to two significant digits is 10, so the exponent rises to 308. 1.25 rounds half
// away from zero to 1.3.
TEST(AxisValue, ExponentFormToFewerDigitsWhereTheRoomIsShort) {
  const struct {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {-6.19110448e307, 8, "-6.1911045e+307"}, {-6.19110448e307, 3, "-6.19e+307"},
      {-6.19110448e307, 1, "-6e+307"},         {9.96e307, 2, "1e+308"},
      {1.25e15, 2, "1.3e+15"},                 {1234567.25, 3, "1,234,567"},  // fixed form keeps its digits
  };
  for (const auto& c : cases) EXPECT_EQ(axisValue(c.value, 0, c.digits), c.text) << c.value << " " << c.digits;
}

// Rounds half away from zero to a whole number (1999.5 gives 2000, -12.5 gives -13) with no
// separator. Values rounding to zero and non-finite values give "".
TEST(FormatPlainWhole, WholeNumberWithoutSeparator) {
  const std::vector<std::pair<double, const char*>> cases = {
      {1500, "1500"}, {999.6, "1000"}, {1999.4, "1999"}, {1999.5, "2000"}, {1000, "1000"},
      {0.4, ""},      {0, ""},         {-0.3, ""},       {-12.5, "-13"},   {kNaN, ""},
      {kInf, ""}};
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(formatPlainWhole(value), expected) << "value " << value;
  }
}

// A fractional count gets two decimals even when they round to zero, so 3.001 gives "3.00".
// Grouping applies as in formatNumber: 1234.125 gives "1,234.13".
TEST(YearsText, TwoDecimalsOnlyForAFractionalCount) {
  const std::vector<std::pair<double, const char*>> cases = {
      {17, "17"}, {2.5, "2.50"}, {1234.125, "1,234.13"}, {3.001, "3.00"}, {30, "30"}, {0.75, "0.75"}};
  for (const auto& [years, expected] : cases) {
    EXPECT_EQ(yearsText(years), expected) << "years " << years;
  }
}
