// The Loan Shopper computation: horizon lists, the level payment, balances
// and implicit rates against a script that follows the same steps (Newton's
// method stopped within 0.1% of the net amount), each rate also within 0.1
// point of the exact rate of the flows shown; refusals; guarded inputs.
// Reference values: tests/oracles/loan_shop.py

#include "calc/loans/loan_shop_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "support/last_outcome.h"

namespace {

// Boxes 1..6: amount, annual rate %, years, payments a year, fees, penalty;
// the outcome kept as the flow keeps it.
struct Shop : LastOutcome<LoanShopTable> {
  // Runs shopLoan once on the six boxes and keeps the outcome through take, the way the flow keeps
  // it.
  explicit Shop(const std::vector<double>& boxes) { take(shopLoan(entries(boxes))); }
  // Boxes are read by position, 0 to 5, so the vector must hold all six.
  static LoanShopEntries entries(const std::vector<double>& b) {
    return {.amount = b[0], .ratePercent = b[1], .years = b[2], .perYear = b[3], .fees = b[4], .penalty = b[5]};
  }
  // Rows are numbered from 1; at() throws for a row past the table.
  const LoanShopRow& row(Int64 k) const { return v.rows.at(static_cast<std::size_t>(k - 1)); }
  Int64 rows() const { return static_cast<Int64>(v.rows.size()); }
  // A horizon's years come from its payment count: 511 payments at 365 a year give 1.4.
  double years(Int64 k) const { return static_cast<double>(row(k).payments) / static_cast<double>(v.perYear); }
  double annual(Int64 k) const { return row(k).annualPayment; }
  double balance(Int64 k) const { return row(k).balance; }
  bool rated(Int64 k) const { return row(k).ratePercent.has_value(); }
  // An unrated row reads as 0 here, so rated() must be checked before a rate is trusted.
  double rate(Int64 k) const { return row(k).ratePercent.value_or(0); }
};

// m is payments a year and n the total number of payments. Terms of up to 20 years get every year.
// Longer ones get 1 to 5, odd years to 15, then fives, or tens once fives would pass twenty rows
// (66 years), and always the full term last.
TEST(LoanShop, HorizonListsRunEveryYearOrWidenAfterYear15) {
  struct Case {
    Int64 m, n;
    std::vector<double> years;
  };
  const Case cases[] = {
      {12, 360, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 20, 25, 30}},
      {12, 60, {1, 2, 3, 4, 5}},
      {1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {4, 60, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {12, 240, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {12, 252, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 20, 21}},
      {12, 780, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65}},
      {12, 792, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 25, 35, 45, 55, 65, 66}},
      {12, 1200, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 25, 35, 45, 55, 65, 75, 85, 95, 100}},
      {12, 30, {1, 2, 2.5}},
      {12, 6, {0.5}},
      {12, 0, {}},
      // Ten digits of payments: ten widening steps at most.
      {99999999, 9999999900, {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 25, 35, 45, 55, 65, 75, 85, 95, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // A term shorter than a year yields only itself (6 payments give 0.5), and zero payments yield
    // an empty list.
    const std::vector<Int64> h = repaymentHorizons(c.m, c.n);
    ASSERT_EQ(h.size(), c.years.size());
    for (std::size_t k = 0; k < h.size(); ++k) {
      EXPECT_DOUBLE_EQ(static_cast<double>(h[k]) / static_cast<double>(c.m), c.years[k]);
    }
  }
}

// One expected row: years, annual payment, balance, the rate the oracle's steps stop at, and the
// exact rate of the flows shown.
struct Row {
  double years, annual, balance, rate, exactRate;
};

void expectTable(const Shop& s, const std::vector<Row>& rows) {
  // Any refusal stops the table check at once and prints the warning.
  ASSERT_EQ(s.check, -1) << s.warning;
  ASSERT_EQ(s.rows(), static_cast<Int64>(rows.size()));
  for (Int64 k = 1; k <= s.rows(); ++k) {
    const Row& r = rows[static_cast<std::size_t>(k - 1)];
    SCOPED_TRACE(r.years);
    EXPECT_DOUBLE_EQ(s.years(k), r.years);
    EXPECT_NEAR(s.annual(k), r.annual, 1e-9);
    EXPECT_NEAR(s.balance(k), r.balance, 1e-8);
    ASSERT_TRUE(s.rated(k));
    // The rate must match the oracle's iterate closely. It need only lie within 0.1 point of the
    // exact rate, the stop tolerance's reach: year 3 of the mortgage gives 10.9146 against
    // 10.9514.
    EXPECT_NEAR(s.rate(k), r.rate, 1e-7);
    EXPECT_NEAR(s.rate(k), r.exactRate, 0.1);
  }
}

TEST(LoanShop, FeesAndPenaltyRaiseTheEarlyRates) {
  // Payment 7.16; 9.69% after 5 years, 8.49% after 15, 8.23% after 30.
  expectTable(Shop({1000, 7.75, 30, 12, 45, 50}),
              {{1, 85.92, 990.6527362004225, 17.276392195242853, 17.277487254971412},
               {2, 85.92, 981.1764108269733, 12.526509107396366, 12.527050864424936},
               {3, 85.92, 970.9390133549124, 10.914566490420617, 10.951377830623123},
               {4, 85.92, 959.8794198024788, 10.156346877694792, 10.167105476735138},
               {5, 85.92, 947.9315971377008, 9.694126858743735, 9.699051931331189},
               {7, 85.92, 921.080189864692, 9.160514971871205, 9.16929315128528},
               {9, 85.92, 889.7425522206344, 8.877219222899699, 8.880308424628316},
               {11, 85.92, 853.1691420032333, 8.699381805742162, 8.700819734408713},
               {13, 85.92, 810.4851863674155, 8.57961317746087, 8.580356015931955},
               {15, 85.92, 760.6697587687706, 8.494956254800417, 8.495367911316176},
               {20, 85.92, 596.6138109120703, 8.367450667113308, 8.36855570168741},
               {25, 85.92, 355.2122983053058, 8.305513805526324, 8.305801807892875},
               {30, 85.92, 0, 8.227790117759586, 8.22825163376172}});
  // Quarterly over 15 years: one row a year. In year 14 the start (year 13's
  // rate) already lies within 0.1%.
  expectTable(Shop({100000, 6.5, 15, 4, 3000, 2000}),
              {{1, 10486.56, 95915.02609355346, 11.713622554167651, 11.713771788080056},
               {2, 10486.56, 91558.17088191496, 9.174274193702212, 9.174325762276608},
               {3, 10486.56, 86911.14210390969, 8.324878479867046, 8.335578481066399},
               {4, 10486.56, 81954.61373318887, 7.9171046258026205, 7.920287561741099},
               {5, 10486.56, 76667.97259895728, 7.672914402757519, 7.674297786231408},
               {6, 10486.56, 71029.23266008253, 7.5123940577810036, 7.513090102292466},
               {7, 10486.56, 65014.94356972185, 7.400123229585204, 7.400508514049263},
               {8, 10486.56, 58600.09315020591, 7.318286278520611, 7.318512920832109},
               {9, 10486.56, 51758.00337259336, 7.256972800795751, 7.2571111949850415},
               {10, 10486.56, 44460.21940829592, 7.210250221789975, 7.210336358340926},
               {11, 10486.56, 36676.39129136343, 7.174366166752703, 7.174419919525405},
               {12, 10486.56, 28374.14769928669, 7.146846699085035, 7.146879747451251},
               {13, 10486.56, 19518.961327398665, 7.1260103743449985, 7.126029955107506},
               {14, 10486.56, 10074.005296994294, 7.1260103743449985, 7.11070187001469},
               {15, 10486.56, 0, 6.983577067917546, 6.984504480295067}});
}

// Horizons are searched in order, each from the rate the one before found.
TEST(LoanShop, EachHorizonStartsFromThePreviousRate) {
  // A rebate of 100 on early repayment: the first year's rate is negative
  // although the start rate is not; Newton's steps from it give -8.40%.
  expectTable(Shop({1000, 2, 30, 12, 0, -100}),
              {{1, 44.40, 976.4253770799074, -8.402393738205543, -8.4004936399600265},
               {2, 44.40, 951.3246245743986, -3.226912197977803, -3.2261806921948245},
               {3, 44.40, 925.7172295524456, -1.4972801660984592, -1.4972505014446265},
               {4, 44.40, 899.5929657612927, -0.6471315329659347, -0.63250154153655292},
               {5, 44.40, 872.9414005378616, -0.12077586949471256, -0.11389969696085841},
               {7, 44.40, 818.0135780085889, 0.46602549082217803, 0.47781360116150474},
               {9, 44.40, 760.8460120197428, 0.8004932235157283, 0.80526354376026811},
               {11, 44.40, 701.3473745241938, 1.0101893466229983, 1.012414170205583},
               {13, 44.40, 639.4226134714405, 1.153457156452161, 1.1546488802091733},
               {15, 44.40, 574.9728009572059, 1.2571060185061549, 1.2578039482580269},
               {20, 44.40, 402.1151087677841, 1.418778692049638, 1.4208773094812117},
               {25, 44.40, 211.09371584050254, 1.5111424080835805, 1.5118997105862963},
               {30, 44.40, 0, 2.00755711130058, 2.0076071834889327}});
}

TEST(LoanShop, WithoutFeesTheRateIsTheLoanRateAfterOneEvaluation) {
  const Shop plain({1000, 7.75, 30, 12, 0, 0});
  ASSERT_EQ(plain.rows(), 13);
  // With no fees or penalty the net amount equals the loan, so the loan rate is returned to 1e-12
  // for every horizon.
  for (Int64 k = 1; k <= 13; ++k) EXPECT_NEAR(plain.rate(k), 7.75, 1e-12);
  // At 0%: payment 8.33 (1000 / 120), balance 1000 - 12 x 8.33 after a year.
  const Shop zero({1000, 0, 10, 12, 0, 0});
  ASSERT_EQ(zero.rows(), 10);
  // The payment is rounded to cents before the year's total: 1000 / 120 is 8.333, kept as 8.33, so
  // a year pays 99.96.
  EXPECT_NEAR(zero.annual(1), 99.96, 1e-9);
  EXPECT_NEAR(zero.balance(1), 900.04, 1e-9);
  // After nine years 108 payments of 8.33 are 899.64, leaving 100.36.
  EXPECT_NEAR(zero.balance(9), 100.36, 1e-9);
  // The full term leaves exactly 0, not the rounding remainder.
  EXPECT_EQ(zero.balance(10), 0);
  // At 0% every rate is exactly zero.
  for (Int64 k = 1; k <= 10; ++k) EXPECT_EQ(zero.rate(k), 0);
}

TEST(LoanShop, CountsPaymentsWithoutLosingOneToRounding) {
  // 365 x 1.4 is 510.99999999999994 in doubles: still 511 payments.
  const Shop s({1000, 5, 1.4, 365, 10, 5});
  ASSERT_EQ(s.check, -1);
  ASSERT_EQ(s.rows(), 2);
  EXPECT_EQ(s.row(2).payments, 511);
  // 93,031,800 x 22.4 is 2,083,912,320, but 2,083,912,319.9999998 in
  // doubles, and adding 1e-9 before truncating does not reach the whole
  // number at that size.
  const Shop u({99999999, 7.75, 22.4, 93031800, 0, 0});
  ASSERT_EQ(u.check, -1);
  EXPECT_EQ(u.row(u.rows()).payments, 2083912320);
  // 12.9 payments a year count as 12.
  const Shop t({1000, 7.75, 30, 12.9, 0, 0});
  // Payments a year are truncated to a whole count, so 30 years of 12.9 hold 360 payments.
  EXPECT_EQ(t.v.perYear, 12);
  EXPECT_EQ(t.row(13).payments, 360);
}

TEST(LoanShop, RefusesTheFirstBadBoxOnly) {
  struct Refusal {
    std::vector<double> boxes;
    Int64 box;
    const char* warning;
  };
  const char* kPerYear = "Please choose a positive value for the number of payments each year.";
  const char* kYears = "Please choose a positive value for the length of the mortgage.";
  const Refusal cases[] = {
      {{0, 7.75, 30, 12, 0, 0}, 1, "The size of the loan must be a positive number."},
      {{1000, -100, 30, 12, 0, 0}, 2, "Please choose a loan rate larger than -100%."},
      {{1000, 7.75, 0, 12, 0, 0}, 3, kYears},
      {{1000, 7.75, 100.01, 12, 0, 0}, 3, "Please choose a mortgage of no more than 100 years."},
      {{1000, 7.75, 30, 0.5, 0, 0}, 4, kPerYear},
      {{1000, 7.75, 30, -3, 0, 0}, 4, kPerYear},
      {{1000, 7.75, 30, 100000000, 0, 0}, 4, "Please choose at most 99,999,999 payments each year."},
      {{-5, -200, -1, 0, 0, 0}, 1, "The size of the loan must be a positive number."},
      // 0.05 years of monthly payments holds none.
      {{1000, 7.75, 0.05, 12, 0, 0}, 3, "Please choose a loan that lasts at least one payment period."},
      // Nothing is left to repay: the search could never end.
      {{1000, 7.75, 30, 12, 1000, 0}, 5, "The fees must be smaller than the amount borrowed."},
      {{1000, 7.75, 30, 12, 1500, 0}, 5, "The fees must be smaller than the amount borrowed."},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.warning);
    // Seven years of monthly payments give seven horizons, one a year, which every refusal below
    // must leave in place.
    Shop s({1000, 7.75, 7, 12, 0, 0});  // a table from before: seven years
    ASSERT_EQ(s.rows(), 7);
    // take is given the refused outcome directly. check then holds the 1-based number of the first
    // bad box, warning its message, and the previous table stays.
    s.take(shopLoan(Shop::entries(c.boxes)));
    EXPECT_EQ(s.check, c.box);
    EXPECT_EQ(s.warning, c.warning);
    EXPECT_EQ(s.rows(), 7);
  }
  // The edges that pass: 100 years, -99.9%, negative fees and penalty.
  for (const std::vector<double>& ok : {std::vector<double>{1000, 7.75, 100, 12, 0, 0},
                                        std::vector<double>{1000, -99.9, 30, 12, 0, 0},
                                        std::vector<double>{1000, 7.75, 30, 12, -50, -20}}) {
    // An accepted outcome sets check to -1.
    EXPECT_EQ(Shop(ok).check, -1);
  }
}

TEST(LoanShop, AHorizonWithoutARateIsMarked) {
  // A rebate of 2,000 on early repayment exceeds every balance: no rate makes
  // those flows worth the amount received; the full term pays no penalty.
  const Shop s({1000, 7.75, 30, 12, 0, -2000});
  // The rebate leaves the entries valid, so a table is still produced.
  ASSERT_EQ(s.check, -1);
  ASSERT_EQ(s.rows(), 13);
  for (Int64 k = 1; k <= 12; ++k) EXPECT_FALSE(s.rated(k)) << k;
  EXPECT_TRUE(s.rated(13));
  // The full-term rate is only held within the 0.1 stop tolerance of the loan rate, since that
  // search starts from a lower rate.
  EXPECT_NEAR(s.rate(13), 7.75, 0.1);
}

// Boxes at or past the edges of what they hold: each must end either in a refusal with a message
// or in a finite table.
TEST(LoanShop, ExtremeInputsEndWithATableOrARefusal) {
  const std::vector<double> cases[] = {
      {99999999, 99999999, 100, 99999999, 99999998, 99999999},
      {99999999, -99.99999, 100, 99999999, -99999999, -99999999},
      {1000, -99.9, 2, 1, 0, 0},
      {.01, 99999999, 100, 1, 0, 0},
      {99999999, .000001, 100, 99999999, 0, 99999999},
      {1e308, 5, 30, 12, 0, 0},
      {1000, 5, 30, 12, -1e308, 1e308},
  };
  for (const std::vector<double>& c : cases) {
    SCOPED_TRACE(testing::Message() << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3] << ", " << c[4] << ", "
                                    << c[5]);
    const Shop s(c);
    // A refusal counts as a valid end, provided it carries a warning.
    if (s.check >= 0) {
      EXPECT_FALSE(s.warning.empty());
      continue;
    }
    ASSERT_GE(s.rows(), 1);
    // An accepted table holds between one and kMaxHorizons rows.
    ASSERT_LE(s.rows(), kMaxHorizons);
    for (Int64 k = 1; k <= s.rows(); ++k) {
      EXPECT_TRUE(std::isfinite(s.years(k)) && std::isfinite(s.annual(k)) && std::isfinite(s.balance(k)));
      // An unrated row reads as 0 through rate(), so this only tests the rows that have a rate.
      EXPECT_TRUE(std::isfinite(s.rate(k)));
    }
  }
}

}  // namespace
