#pragma once
// Present/Future Value cases worked out independently, as typed into the
// table of ten columns: the values of accepted entries and the refusals in
// their order. The computation's test and the screen's test both run them.
// Reference values: tests/oracles/future_value.py

#include <utility>
#include <vector>

#include "core/int64.h"

namespace future_value_cases {

// Dated amounts by column (date text, amount text).
using Flows = std::vector<std::pair<const char*, const char*>>;

struct Valued {
  Flows flows;
  const char *rate, *when;
  const char *pv, *secondLabel, *fv;  // secondLabel empty: no second line
};

inline const std::vector<Valued>& valued() {
  static const std::vector<Valued> cases = {
      // The description's example: 1.1^50.
      {{{"0", "1"}}, "10", "50", "$1.00", "Future value of this cash flow in 50 years:", "$117.39"},
      {{{"2", "100"}}, "10", "0", "$82.64", "", ""},
      // A past flow grows to today.
      {{{"-1", "100"}}, "10", "0", "$110.00", "", ""},
      {{{"2", "-100"}}, "10", "0", "$-82.64", "", ""},
      // -82.6446 / 1.1^5.
      {{{"2", "-100"}}, "10", "-5", "$-82.64", "Value of this cash flow 5 years ago:", "$-51.32"},
      // 1.1^10.5 = 2.72034.
      {{{"0", "1"}}, "10", "10.5", "$1.00", "Future value of this cash flow in 10.5 years:", "$2.72"},
      // 250 / 1.075^0.5 - 40 * 1.075^2 + 1000 / 1.075^3.25 = 985.4339, times 1.075^2.5.
      {{{".5", "250"}, {"-2", "-40"}, {"3.25", "1000"}},
       "7.5",
       "2.5",
       "$985.43",
       "Future value of this cash flow in 2.5 years:",
       "$1,180.72"},
      // A negative required return: 100 * 2 + 200 * 32.
      {{{"1", "100"}, {"0", "0"}, {"5", "200"}}, "-50", "1", "$6,600.00",
       "Future value of this cash flow in 1 years:", "$3,300.00"},
      // Flows worth nothing today are worth nothing at a distant date too.
      {{{"0", "100"}, {"0", "-100"}}, "10", "99999", "$0.00", "Future value of this cash flow in 99999 years:",
       "$0.00"},
      // Each flow is carried straight to the valuation date: worth far less
      // than a cent today (100 / 1.1^9999, 55.55 * 0.001^9999), the flow
      // itself at its own date.
      {{{"9999", "100"}}, "10", "9999", "$0.00", "Future value of this cash flow in 9999 years:", "$100.00"},
      {{{"-9999", "55.55"}}, "-99.9", "-9999", "$0.00", "Value of this cash flow 9999 years ago:", "$55.55"},
      // .0001 * 1.1^7450: the power is beyond any number, the value is not.
      {{{"-7450", ".0001"}}, "10", "0", "$2.37412963e+304", "", ""},
      // 1.1^7460 - 1.1^7459 = 1.1^7459 / 10, both terms beyond any number;
      // a year earlier, divided by 1.1.
      {{{"-7460", "1"}, {"-7459", "-1"}},
       "10",
       "-1",
       "$5.59807349e+307",
       "Value of this cash flow 1 years ago:",
       "$5.08915772e+307"},
      // Amounts that cancel at one date leave the rest: .5 * 1.1^50.
      {{{"-9999", "1"}, {"-9999", "-1"}, {"0", ".5"}},
       "10",
       "50",
       "$0.50",
       "Future value of this cash flow in 50 years:",
       "$58.70"},
      // Powers over thousands of years, rates near -100% and in the
      // thousands of percent, values up to 10^308, dates a fraction apart,
      // and amounts that cancel at the rate (11 and -12.1 a year later at
      // 10%): each figure to its last digit, by the program's rule.
      {{{"0", "1"}}, "2.43", "9999", "$1.00", "Future value of this cash flow in 9999 years:", "$1.82515603e+104"},
      {{{"-9999", "1"}}, "7.25", "0", "$8.76216177e+303", "", ""},
      {{{"0", "99999"}, {"1", "-99999"}}, "1e-5", "0", "$0.01", "", ""},
      {{{"-9999", "11"}, {"-9998", "-12.1"}, {"3", "5000"}}, "10", "0", "$3,756.57", "", ""},
      {{{"-9999", "11"}, {"-9998", "-12.1"}, {"3", "5000"}}, "10", "7000", "$3,756.57",
       "Future value of this cash flow in 7000 years:", "$2.10662899e+293"},
      {{{"5", "99999"}, {"4.5", "-3.16"}}, "-99.9", "0", "$9.99989001e+19", "", ""},
      {{{".0001", "1000"}, {"-.0001", "-1000"}}, "99999", "0", "$-1.38", "", ""},
      {{{"99999", "1"}}, "2.43", "99999", "$0.00", "Future value of this cash flow in 99999 years:", "$1.00"},
      {{{"-208", "9e+99"}}, "900", "0", "$9.00000000e+307", "", ""},
      {{{"-1000", "1.5"}, {"-999.5", "-1"}, {"0", "2"}, {"999.5", "-.001"}}, "95", "-.5", "$8.48914177e+289",
       "Value of this cash flow 0.5 years ago:", "$6.07920069e+289"},
      {{{"-500", "9999"}, {"-250", "-9999"}, {"250", "9999"}, {"500", "-9999"}}, "2.43", "123.4", "$1,631,051,356.92",
       "Future value of this cash flow in 123.4 years:", "$31,563,179,791.38"},
      {{{"1", "-1e-9"}, {"99999", "9e+99"}}, "-.001", "0", "$2.44644141e+100", "", ""},
  };
  return cases;
}

inline constexpr const char* kNoAmount = "Please choose at least one nonzero value for the cash flow.";
inline constexpr const char* kRateTooLow = "Please choose a required return that is larger than -100%.";
inline constexpr const char* kTooLarge =
    "The value of this cash flow is too large to compute at this required return.";

struct Refused {
  Flows flows;
  const char *rate, *when;
  Int64 box;
  const char* warning;
};

inline const std::vector<Refused>& refused() {
  static const std::vector<Refused> cases = {
      {{{"5", "0"}}, "10", "0", 11, kNoAmount},
      {{{"5", "0"}}, "-100", "0", 11, kNoAmount},  // the amounts are checked first
      {{{"5", "1"}}, "-100", "0", 21, kRateTooLow},
      {{{"5", "1"}}, "-250", "0", 21, kRateTooLow},
      // Near -100% over distant dates, and a high rate over a distant past.
      {{{"99999", "1"}}, "-99.9", "0", 21, kTooLarge},
      {{{"-9999", "1"}}, "99999", "0", 21, kTooLarge},
      // A present value carried to a date beyond any number.
      {{{"0", "1"}}, "10", "99999", 21, kTooLarge},
      // Worth nothing today, but 2500 * 22.45^1122 in 9999 years.
      {{{"8877", "-2500"}}, "2145", "9999", 21, kTooLarge},
      // Worth 100 at the valuation date, but 100 * 1.1^9999 today.
      {{{"-9999", "100"}}, "10", "-9999", 21, kTooLarge},
  };
  return cases;
}

}  // namespace future_value_cases
