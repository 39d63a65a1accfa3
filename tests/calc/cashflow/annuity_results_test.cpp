// Annuity values against sums worked out independently, payment by payment;
// the refusals in their order; every value within the range of numbers shown,
// also where a factor of it is beyond that range; and the inputs whose values
// leave the range, which are refused at once however many payments.

#include <cmath>

#include "annuity_screen_fixture.h"
#include "calc/cashflow/annuity_results.h"
#include "cashflow_test_support.h"

namespace {

TEST_F(AnnuityScreens, ValuesAgainstSumsOverThePayments) {
  struct Case {
    const char *x, *growth, *perYear, *count, *rate;
    const char *firstLabel, *first, *pv, *fvLabel, *fv, *duration;
  };
  const Case cases[] = {
      // The worked examples.
      {"10", "5", "1", "20", "7.25", "Size of first annual  payment:", "$10.00", "$153.60",
       "Future value of this cash flow in 20 years:", "$622.79", "9.80 years"},
      {"10", "0", "12", "60", "7.25", "Size of first monthly  payment:", "$10.00", "$504.78",
       "Future value of this cash flow in 5 years:", "$716.29", "2.40 years"},
      // Equal rates: n X / (1 + r) and (n + 1) / 2 years.
      {"10", "5", "1", "20", "5", "Size of first annual  payment:", "$10.00", "$190.48",
       "Future value of this cash flow in 20 years:", "$505.39", "10.50 years"},
      {"1000", "3", "4", "10", "8", "Size of first quarterly  payment:", "$1,000.00", "$9,305.42",
       "Future value of this cash flow in 2.50 years:", "$11,279.64", "1.35 years"},
      {"-250", "2", "2", "7", "6.5", "Size of first semi-annual  payment:", "$-250.00", "$-1,590.90",
       "Future value of this cash flow in 3.50 years:", "$-1,983.20", "1.96 years"},
      {"50", "4", "3", "10", "9", "Size of first  payment:", "$50.00", "$453.26",
       "Future value of this cash flow in 3.33 years:", "$604.09", "1.79 years"},
      // One payment: X / (1 + r), the payment itself, 1 / m years.
      {"10", "0", "1", "1", "0", "Size of first annual  payment:", "$10.00", "$10.00",
       "Future value of this cash flow in 1 years:", "$10.00", "1.00 years"},
      {"10", "0", "1", "5", "0", "Size of first annual  payment:", "$10.00", "$50.00",
       "Future value of this cash flow in 5 years:", "$50.00", "3.00 years"},
      {"1000", "-20", "1", "40", "3", "Size of first annual  payment:", "$1,000.00", "$4,347.65",
       "Future value of this cash flow in 40 years:", "$14,182.20", "4.48 years"},
      {"2", "150", "12", "24", "-60", "Size of first monthly  payment:", "$2.00", "$497.99",
       "Future value of this cash flow in 2 years:", "$79.68", "1.55 years"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pv);
    p.app.choose("Annuities");
    annuity(c.x, c.growth, c.perYear, c.count, c.rate);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    RecordingContext& g = paint();
    EXPECT_EQ(shownLine(g, c.firstLabel).value, c.first);
    EXPECT_EQ(shownLine(g, "Present value of this cash flow:").value, c.pv);
    EXPECT_EQ(shownLine(g, c.fvLabel).value, c.fv);
    EXPECT_EQ(shownLine(g, "Duration of this cash flow:").value, c.duration);
    EXPECT_EQ(shownLine(g, "Number of payments per year:").value, c.perYear);
    EXPECT_EQ(shownLine(g, "Total number of payments:").value, c.count);
  }
  // A negative first payment has the same duration as the positive one.
  p.app.choose("Annuities");
  annuity("-50", "4", "3", "10", "9");
  EXPECT_NEAR(w().gDuration, 1.7903, 5e-5);
}

TEST_F(AnnuityScreens, RefusalsInTheirOrder) {
  const char* const zero = "The present and future value of zero is zero!";
  const char* const growth = "Please choose a growth rate that is larger than -100%.";
  const char* const wholePerYear = "The number of payments per year must be an integer (whole) number.";
  const char* const positivePerYear = "Please choose a positive value for the number of payments per year.";
  const char* const wholeCount = "The total number of payments must be an integer (whole) number.";
  const char* const positiveCount = "Please choose a positive value for the total number of payments.";
  const char* const rate = "Please choose an interest rate that is larger than -100%.";
  struct Case {
    const char *x, *growth, *perYear, *count, *rate;
    Int64 box;
    const char* warning;
  };
  const Case cases[] = {
      {"0", "-100", "2.5", "0", "-100", 1, zero},  // box 1 first, whatever else is wrong
      {"", "5", "1", "10", "5", 1, zero},
      {"10", "-100", "1", "10", "5", 2, growth},
      {"10", "-150", "1", "10", "5", 2, growth},
      {"10", "5", "2.5", "10", "5", 3, wholePerYear},
      {"10", "5", "-2.5", "10", "5", 3, wholePerYear},
      {"10", "5", "0", "10", "5", 3, positivePerYear},
      {"10", "5", "-3", "10", "5", 3, positivePerYear},
      {"10", "5", "1", "2.5", "5", 4, wholeCount},
      {"10", "5", "1", "-2.5", "5", 4, wholeCount},
      {"10", "5", "1", "0", "5", 4, positiveCount},
      {"10", "5", "1", "-3", "5", 4, positiveCount},
      {"10", "5", "1", "10", "-100", 5, rate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    p.app.choose("Annuities");
    p.host.rects.clear();
    annuity(c.x, c.growth, c.perYear, c.count, c.rate);
    MainWindow& m = w();
    expectReopened(m, c.box, c.warning);
    EXPECT_FALSE(m.controls.colorButton[0].visible);
    EXPECT_EQ(m.gPrint, 0);
    ASSERT_FALSE(p.host.rects.empty());
    EXPECT_EQ(p.host.rects.back().y, m.gMaxY + 10);
    EXPECT_EQ(p.host.rects.back().h, 25);
    const DrawOp* shown = paint().findText(c.warning);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->y1, m.gMaxY + 30);
  }
  // Just above -100% is accepted.
  p.app.choose("Annuities");
  annuity("10", "-99.99", "1", "10", "-99.99");
  EXPECT_EQ(w().gCheck, -1);
}

TEST_F(AnnuityScreens, TheLongestAnnuitiesAnswerAtOnce) {
  const char* const tooLarge = "The values of this annuity are too large to compute.";
  struct Case {
    const char *x, *growth, *perYear, *count, *rate;
    bool accepted;
  };
  const Case cases[] = {
      // 99,999,999 payments at no interest and no growth: n X.
      {"1", "0", "12", "99999999", "0", true},
      // At 5% a year the value at the last payment is beyond any number.
      {"1", "0", "12", "99999999", "5", false},
      // Payments growing much faster than interest.
      {"1", "99999999", "1", "1000", "0", false},
      // Interest near -100%: the present value of later payments explodes
      // (the value at the last payment is 1.00).
      {"1", "0", "1", "1000", "-99.9999", false},
      // Very many payments a year.
      {"1", "5", "99999999", "1", "5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    p.app.choose("Annuities");
    annuity(c.x, c.growth, c.perYear, c.count, c.rate);
    MainWindow& m = w();
    if (c.accepted) {
      ASSERT_EQ(m.gCheck, -1) << m.gWarning;
      EXPECT_TRUE(std::isfinite(m.gPV) && std::isfinite(m.gFV) && std::isfinite(m.gDuration));
    } else {
      expectReopened(m, 4, tooLarge);
    }
    EXPECT_FALSE(showsNonNumber(paint()));
  }
  p.app.choose("Annuities");
  annuity("1", "0", "12", "99999999", "0");
  RecordingContext& g = paint();
  EXPECT_EQ(shownLine(g, "Present value of this cash flow:").value, "$99,999,999.00");
  // (n + 1) / 2 payments of a month.
  EXPECT_EQ(shownLine(g, "Duration of this cash flow:").value, "4,166,666.67 years");
  EXPECT_EQ(shownLine(g, "Future value of this cash flow in 8,333,333.25 years:").value, "$99,999,999.00");
}

TEST_F(AnnuityScreens, EveryValueWithinTheRangeOfNumbersIsShown) {
  // Worked to 100 digits from r = (1 + R)^(1/m) - 1, g = (1 + G)^(1/m) - 1
  // and the sum of X (1 + g)^(i-1) / (1 + r)^i, the present value checked
  // payment by payment too.
  struct Case {
    const char *x, *growth, *perYear, *count, *rate;
    const char *pv, *fvLabel, *fv;
  };
  const Case cases[] = {
      {"1000", "3.333", "12", "99999", "7.125", "$331,560.24", "Future value of this cash flow in 8,333.25 years:",
       "$4.05847280e+254"},
      // .0001 (1.1^7450 - 1) / .1: 1.1^7450 itself is beyond any number.
      {".0001", "0", "1", "7450", "10", "$0.00", "Future value of this cash flow in 7450 years:",
       "$2.37412963e+305"},
      // .0001 (1.2^3900 - 1) / .2 at no interest: the sum of 1.2^(i-1) is
      // beyond any number, the payments' value is not.
      {".0001", "20", "1", "3900", "0", "$3.20501148e+305", "Future value of this cash flow in 3900 years:",
       "$3.20501148e+305"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fv);
    p.app.choose("Annuities");
    annuity(c.x, c.growth, c.perYear, c.count, c.rate);
    ASSERT_EQ(w().gCheck, -1) << w().gWarning;
    RecordingContext& g = paint();
    EXPECT_EQ(shownLine(g, "Present value of this cash flow:").value, c.pv);
    EXPECT_EQ(shownLine(g, c.fvLabel).value, c.fv);
    EXPECT_TRUE(std::isfinite(w().gDuration));
    EXPECT_FALSE(showsNonNumber(g));
  }
}

TEST(AnnuitySums, ClosedFormsMatchTheSumsTermByTerm) {
  // ln q over a range of ratios, with and without many payments.
  const double ratios[] = {-0.3, -1e-3, -1e-9, 1e-15, 2e-7, 0.05, 0.7};
  const double counts[] = {1, 2, 17, 240};
  for (double x : ratios) {
    for (double n : counts) {
      double s = 0, t = 0;
      for (int i = 1; i <= static_cast<int>(n); ++i) {
        const double term = std::exp(x * (i - 1));
        s += term;
        t += i * term;
      }
      EXPECT_NEAR(geometricSum(x, n), s, 1e-12 * s) << x << " " << n;
      EXPECT_NEAR(meanPaymentNumber(x, n), t / s, 1e-10 * (t / s)) << x << " " << n;
    }
  }
  EXPECT_EQ(geometricSum(0, 20), 20);
  EXPECT_EQ(meanPaymentNumber(0, 20), 10.5);
}

}  // namespace
