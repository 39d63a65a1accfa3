#pragma once
// Annuities cases as typed into the five boxes (first payment, annual growth,
// payments a year, payments, annual rate), with values worked out
// independently: payment by payment, or to 100 digits. The computation's
// test and the screen's test both run them.
// Reference values: tests/oracles/annuity.py

#include <utility>
#include <vector>

#include "core/int64.h"

namespace annuity_cases {

struct Typed {
  const char *x, *growth, *perYear, *count, *rate;
};

// Values against sums over the payments.
struct Valued {
  Typed in;
  const char *firstLabel, *first, *pv, *fvLabel, *fv, *duration;
};

inline const std::vector<Valued>& valued() {
  static const std::vector<Valued> cases = {
      // The worked examples.
      {{"10", "5", "1", "20", "7.25"}, "Size of first annual  payment:", "$10.00", "$153.60",
       "Future value of this cash flow in 20 years:", "$622.79", "9.80 years"},
      {{"10", "0", "12", "60", "7.25"}, "Size of first monthly  payment:", "$10.00", "$504.78",
       "Future value of this cash flow in 5 years:", "$716.29", "2.40 years"},
      // Equal rates: n X / (1 + r) and (n + 1) / 2 years.
      {{"10", "5", "1", "20", "5"}, "Size of first annual  payment:", "$10.00", "$190.48",
       "Future value of this cash flow in 20 years:", "$505.39", "10.50 years"},
      {{"1000", "3", "4", "10", "8"}, "Size of first quarterly  payment:", "$1,000.00", "$9,305.42",
       "Future value of this cash flow in 2.50 years:", "$11,279.64", "1.35 years"},
      {{"-250", "2", "2", "7", "6.5"}, "Size of first semi-annual  payment:", "$-250.00", "$-1,590.90",
       "Future value of this cash flow in 3.50 years:", "$-1,983.20", "1.96 years"},
      {{"50", "4", "3", "10", "9"}, "Size of first  payment:", "$50.00", "$453.26",
       "Future value of this cash flow in 3.33 years:", "$604.09", "1.79 years"},
      // One payment: X / (1 + r), the payment itself, 1 / m years.
      {{"10", "0", "1", "1", "0"}, "Size of first annual  payment:", "$10.00", "$10.00",
       "Future value of this cash flow in 1 years:", "$10.00", "1.00 years"},
      {{"10", "0", "1", "5", "0"}, "Size of first annual  payment:", "$10.00", "$50.00",
       "Future value of this cash flow in 5 years:", "$50.00", "3.00 years"},
      {{"1000", "-20", "1", "40", "3"}, "Size of first annual  payment:", "$1,000.00", "$4,347.65",
       "Future value of this cash flow in 40 years:", "$14,182.20", "4.48 years"},
      {{"2", "150", "12", "24", "-60"}, "Size of first monthly  payment:", "$2.00", "$497.99",
       "Future value of this cash flow in 2 years:", "$79.68", "1.55 years"},
  };
  return cases;
}

inline constexpr const char* kZero = "The present and future value of zero is zero!";
inline constexpr const char* kGrowth = "Please choose a growth rate that is larger than -100%.";
inline constexpr const char* kWholePerYear = "The number of payments per year must be an integer (whole) number.";
inline constexpr const char* kPositivePerYear = "Please choose a positive value for the number of payments per year.";
inline constexpr const char* kWholeCount = "The total number of payments must be an integer (whole) number.";
inline constexpr const char* kPositiveCount = "Please choose a positive value for the total number of payments.";
inline constexpr const char* kRate = "Please choose an interest rate that is larger than -100%.";
inline constexpr const char* kTooLarge = "The values of this annuity are too large to compute.";

// The refusals in their order.
struct Refused {
  Typed in;
  Int64 box;
  const char* warning;
};

inline const std::vector<Refused>& refused() {
  static const std::vector<Refused> cases = {
      {{"0", "-100", "2.5", "0", "-100"}, 1, kZero},  // box 1 first, whatever else is wrong
      {{"", "5", "1", "10", "5"}, 1, kZero},
      {{"10", "-100", "1", "10", "5"}, 2, kGrowth},
      {{"10", "-150", "1", "10", "5"}, 2, kGrowth},
      {{"10", "5", "2.5", "10", "5"}, 3, kWholePerYear},
      {{"10", "5", "-2.5", "10", "5"}, 3, kWholePerYear},
      {{"10", "5", "0", "10", "5"}, 3, kPositivePerYear},
      {{"10", "5", "-3", "10", "5"}, 3, kPositivePerYear},
      {{"10", "5", "1", "2.5", "5"}, 4, kWholeCount},
      {{"10", "5", "1", "-2.5", "5"}, 4, kWholeCount},
      {{"10", "5", "1", "0", "5"}, 4, kPositiveCount},
      {{"10", "5", "1", "-3", "5"}, 4, kPositiveCount},
      {{"10", "5", "1", "10", "-100"}, 5, kRate},
      // Counts beyond what the screens and the table can number: a value
      // would show a count other than the one typed.
      {{"10", "0", "1e+19", "10", "0"}, 3, kTooLarge},
      {{"100", "0", "365", "1e300", "1e-300"}, 4, kTooLarge},
      {{"10", "5", "1", "9.1e18", "5"}, 4, kTooLarge},
  };
  return cases;
}

// The longest annuities: accepted, or refused on box 4 as too large, at once
// however many payments.
struct Longest {
  Typed in;
  bool accepted;
};

inline const std::vector<Longest>& longest() {
  static const std::vector<Longest> cases = {
      // 99,999,999 payments at no interest and no growth: n X.
      {{"1", "0", "12", "99999999", "0"}, true},
      // At 5% a year the value at the last payment is beyond any number.
      {{"1", "0", "12", "99999999", "5"}, false},
      // Payments growing much faster than interest.
      {{"1", "99999999", "1", "1000", "0"}, false},
      // Interest near -100%: the present value of later payments explodes
      // (the value at the last payment is 1.00).
      {{"1", "0", "1", "1000", "-99.9999"}, false},
      // Very many payments a year.
      {{"1", "5", "99999999", "1", "5"}, true},
  };
  return cases;
}

// Every value within the range of numbers, worked to 100 digits from
// r = (1 + R)^(1/m) - 1, g = (1 + G)^(1/m) - 1 and the sum of
// X (1 + g)^(i-1) / (1 + r)^i, the present value checked payment by payment
// too.
struct InRange {
  Typed in;
  const char *pv, *fvLabel, *fv;
};

inline const std::vector<InRange>& inRange() {
  static const std::vector<InRange> cases = {
      {{"1000", "3.333", "12", "99999", "7.125"}, "$331,560.24", "Future value of this cash flow in 8,333.25 years:",
       "$4.05847280e+254"},
      // .0001 (1.1^7450 - 1) / .1: 1.1^7450 itself is beyond any number.
      {{".0001", "0", "1", "7450", "10"}, "$0.00", "Future value of this cash flow in 7450 years:",
       "$2.37412963e+305"},
      // .0001 (1.2^3900 - 1) / .2 at no interest: the sum of 1.2^(i-1) is
      // beyond any number, the payments' value is not.
      {{".0001", "20", "1", "3900", "0"}, "$3.20501148e+305", "Future value of this cash flow in 3900 years:",
       "$3.20501148e+305"},
  };
  return cases;
}

// Entries at the ends of the boxes' ranges, where every digit of a figure
// depends on forming the rates and powers without rounding 1 + r (the first
// is the example: 9.8960623353e16 and 1.0136536650e17), worked to
// 110 digits and taken by the program's rule (15 significant digits, then
// the result format); none lies within 1e-15 of a rounding boundary.
struct Precise {
  Typed in;
  const char *pv, *fvLabel, *fv, *duration;
};

inline const std::vector<Precise>& precise() {
  static const std::vector<Precise> cases = {
      {{"99999999", "3652.63", "99999999", "99999999", "2.43"}, "$9.89606234e+16",
       "Future value of this cash flow in 1 years:", "$1.01365367e+17", "0.75 years"},
      {{"1300", "1", "12", "15600", "7.25"}, "$258,953.68", "Future value of this cash flow in 1,300 years:",
       "$8.50576150e+44", "16.70 years"},
      {{"1000", "5.000001", "99999999", "99999999", "5"}, "$99,999,999,427.40",
       "Future value of this cash flow in 1 years:", "$104,999,999,398.77", "0.50 years"},
      {{"12345678", "-99.9999", "2", "50", "-99.999"}, "$5,709,571,082.11",
       "Future value of this cash flow in 25 years:", "$0.00", "0.73 years"},
      {{"1e+300", "3", "12", "240", "-5"}, "$5.99882924e+302", "Future value of this cash flow in 20 years:",
       "$2.15049583e+302", "12.63 years"},
      {{"5e-324", "99999999", "1", "55", "1"}, "$2.89", "Future value of this cash flow in 55 years:", "$5.00",
       "55.00 years"},
      {{"99999999", "2.43", "8760", "99999999", "2.43"}, "$9.99997239e+15",
       "Future value of this cash flow in 11,415.53 years:", "$1.07559712e+135", "5,707.76 years"},
      {{"1", "0", "99999999", "99999999", "99999999"}, "$7,238,233.04", "Future value of this cash flow in 1 years:",
       "$7.23824020e+12", "0.07 years"},
      {{"250", "4000", "4", "400", "3999.99"}, "$39,523.66", "Future value of this cash flow in 100 years:",
       "$7.50130594e+165", "50.13 years"},
      {{"-7654321", "-50", "365", "36500", "-49.99"}, "$-277,133,408,156.27",
       "Future value of this cash flow in 100 years:", "$0.00", "49.83 years"},
      {{"1000", "1", "12", "15600", "1"}, "$15,587,069.93", "Future value of this cash flow in 1,300 years:",
       "$6.46473015e+12", "650.04 years"},
      {{"1", "9999.99", "1", "80", "9999.98"}, "$0.79", "Future value of this cash flow in 80 years:",
       "$1.75560804e+160", "40.50 years"},
  };
  return cases;
}

// The value after payment i (as the table shows it) of three of them,
// X (1 + r)^(i - 1) (q^i - 1) / (q - 1) to 110 digits.
struct Rows {
  Typed in;
  std::vector<std::pair<Int64, const char*>> rows;
};

inline const std::vector<Rows>& rows() {
  static const std::vector<Rows> cases = {
      {{"99999999", "3652.63", "99999999", "99999999", "2.43"},
       {{1, "99,999,999.00"}, {2, "200,000,001.65"}, {3, "300,000,007.95"}, {23, "2,300,000,900.21"},
        {50000000, "1.42009107e+16"}, {99999998, "1.01365363e+17"}}},
      {{"1300", "1", "12", "15600", "7.25"},
       {{1, "1,300.00"}, {12, "16,184.61"}, {1200, "283,060,230.33"}, {7800, "1.48411531e+25"},
        {15599, "8.45629437e+44"}}},
      {{"12345678", "-99.9999", "2", "50", "-99.999"},
       {{1, "12,345,678.00"}, {2, "51,386.14"}, {3, "174.84"}, {49, "0.00"}}},
  };
  return cases;
}

}  // namespace annuity_cases
