// The geometric and time-weighted series sums: a table of exact values, the
// term-by-term sums, counts no loop could take, and infinite ratios.

#include "calc/common/geometric_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Within `digits` parts in 1e15 of the exact value; a log within that many
// parts of the larger of 1 and itself (a log near 0 is an absolute error).
// The sums are long doubles; a sum beyond the double range counts as the
// infinity it becomes in the callers' doubles.
::testing::AssertionResult near(long double wide, double exact, double digits, bool isLog) {
  const double got = static_cast<double>(wide);
  if (std::isinf(exact) && got == exact) return ::testing::AssertionSuccess();
  const double scale = isLog ? std::max(1.0, std::abs(exact)) : std::abs(exact);
  if (std::abs(got - exact) <= digits * 1e-15 * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " is not within " << digits << "e-15 of " << exact;
}

// Exact values from tests/oracles/geometric_series.py (120-digit decimal
// arithmetic on the exact binary arguments). kInf: beyond the double range.
struct SeriesCase {
  double x;
  double n;
  double geometric;      // G = sum over t < n of e^(t x)
  double logGeometric;   // ln G
  double meanTerm;       // W / G
  double weighted;       // W = sum over t < n of (t + 1) e^(t x)
  double logWeighted;    // ln W
};

TEST(GeometricSeries, MatchesExactValues) {
  const SeriesCase cases[] = {
      {0.0, 1, 1, 0, 1, 1, 0},
      {0.0, 7, 7, 1.9459101490553132, 4, 28, 3.3322045101752038},
      {0.0, 99999999, 99999999, 18.420680733952366, 50000000, 4999999950000000, 36.148214297344786},
      {0.3, 1, 1, 0, 1, 1, 0},
      {-0.3, 1, 1, 0, 1, 1, 0},
      {0.3, 2, 2.3498588075760032, 0.85435524446852706, 1.5744425168116589, 3.6997176151520064, 1.3082564965084544},
      {-0.3, 2, 1.7408182206817178, 0.55435524446852713, 1.4255574831883411, 2.4816364413634355, 0.90891819795652773},
      {-0.5, 3, 1.9744101008840758, 0.6802696706417346, 1.6798433321701935, 3.3166996429395939, 1.1989702050478168},
      {0.3, 7, 20.483034176611021, 3.0195969423525471, 5.1185159797892616, 104.84273774755307, 4.6524614916925913},
      {-0.07, 20, 11.143996525321811, 2.4109009246793414, 8.245330784688008, 91.885937614692111, 4.520547999314644},
      {0.07, 20, 42.135934373157504, 3.7409009246793414, 12.754669215311992, 537.42990500771839, 6.2867983422098215},
      {-1e-12, 99999999, 99994999.166812494, 18.420630734370032, 49999166.666683473, 4999666629176333, 36.148147630957233},
      {1e-12, 99999999, 100004999.16652082, 18.420730734368032, 50000833.333316527, 5000333295823666, 36.148280964287892},
      {-1e-09, 99999999, 95162581.106784299, 18.371097366893988, 49166805.539156154, 4678840119881439, 36.08182663649125},
      {1e-09, 99999999, 105170916.91789125, 18.471097364893989, 50833194.460843846, 5346173671312418, 36.21515749831606},
      {0.0009765625, 1024, 1758.6615912619638, 7.4723083392259415, 596.44406645398317, 1048943.2710087185, 13.863293806801444},
      {-0.0009765625, 1024, 647.60756396195927, 6.4732849017259415, 428.55593354601677, 277536.06414517923, 12.53370616460797},
      {0.001, 1000, 1717.4228307349658, 7.4485800919283891, 582.47662353599446, 1000358.6516301326, 13.815869145294284},
      {-0.001, 1001, 632.80455122585579, 6.4501616086302604, 418.86199788249365, 265057.77859559673, 12.487703113638956},
      {0.004, 360, 803.56467990562601, 6.6890576796423762, 222.27675474200154, 178613.74927471779, 12.09298092808249},
      {-0.004, 360, 191.14985080747445, 5.2530576796423762, 138.72324525799846, 26516.927634595093, 10.185538586706029},
      {0.0040741237836483535, 600, 2577.9935312994312, 7.8547666743025912, 412.05800238861281, 1062282.8646780094, 13.875930796239825},
      {-0.01, 99999999, 100.50083333194445, 4.6101660193248968, 100.50083333194445, 10100.417500415275, 9.2203320386497936},
      {-50.0, 99999999, 1, 1.9287498479639178e-22, 1, 1, 3.8574996959278356e-22},
      {0.01, 99999999, kInf, 1000004.5901660194, 99999899.499166667, kInf, 1000023.0108457583},
      {0.7, 2000, kInf, 1399.9863410028083, 1999.0135661363656, kInf, 1407.5867501237472},
      {1e-15, 240, 240.00000000002868, 5.4806389233421111, 120.5000000000048, 28920.000000004609, 10.27228867627286},
      {-2e-07, 17, 16.999972800029919, 2.8332117440566962, 8.9999952000000008, 152.99967360039983, 5.0304357880594397},
  };
  for (const SeriesCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.x << ", n " << c.n);
    EXPECT_TRUE(near(geometricSum(c.x, c.n), c.geometric, 8, false));
    EXPECT_TRUE(near(logGeometricSum(c.x, c.n), c.logGeometric, 4, true));
    EXPECT_TRUE(near(meanTermNumber(c.x, c.n), c.meanTerm, 8, false));
    EXPECT_TRUE(near(weightedSum(c.x, c.n), c.weighted, 16, false));
    EXPECT_TRUE(near(logWeightedSum(c.x, c.n), c.logWeighted, 4, true));
  }
}

TEST(GeometricSeries, LogRatioMatchesExactValues) {
  struct Case {
    double b;
    double a;
    double logRatio;  // ln((1 + b) / (1 + a)), from the same script
  };
  const Case cases[] = {
      {0.05, 0.05, 0},
      {0.0500000001, 0.05, 9.523808989665466e-11},
      {0.004074123783648, 0.004074123783649, -9.9601021499496149e-16},
      {0.01, 0.004, 0.0059583095836306301},
      {-0.004, 0.01, -0.013958352250706902},
      {1.0, 0.0, 0.69314718055994529},
      {0.0, 1.0, -0.69314718055994529},
      {0.0, 1.0000000001, -0.69314718060994529},
      {0.0, 0.9999999999, -0.69314718050994528},
      {-0.99, 10.0, -7.0030654587864607},
      {515.16, 1.403604e+300, -684.86815431781451},
      {1000000.0, -0.999999, 27.631022115899292},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "b " << c.b << ", a " << c.a);
    EXPECT_TRUE(near(logRatio(c.b, c.a), c.logRatio, 2, false));
  }
}

TEST(GeometricSeries, AgreeWithTermByTermSums) {
  for (double n : {1, 2, 3, 7, 17, 20, 64, 99, 240, 360, 1001}) {
    for (double x : {-0.5, -0.3, -0.07, -1e-3, -1e-9, 0.0, 1e-15, 1e-9, 2e-7, 0.004, 0.05, 0.3, 0.7}) {
      long double g = 0, w = 0;
      for (int t = 0; t < static_cast<int>(n); ++t) {
        const long double term = std::exp(static_cast<long double>(t) * x);
        g += term;
        w += (t + 1) * term;
      }
      SCOPED_TRACE(::testing::Message() << "x " << x << ", n " << n);
      EXPECT_TRUE(near(geometricSum(x, n), static_cast<double>(g), 100, false));
      EXPECT_TRUE(near(meanTermNumber(x, n), static_cast<double>(w / g), 100, false));
      EXPECT_TRUE(near(weightedSum(x, n), static_cast<double>(w), 100, false));
    }
  }
}

TEST(GeometricSeries, HugeCountsMatchTheClosedForms) {
  // Ratio 1: n and n (n + 1) / 2 exactly.
  EXPECT_EQ(geometricSum(0, 99999999), 99999999.0);
  EXPECT_EQ(weightedSum(0, 99999999), 99999999.0 * 100000000.0 / 2);
  // A ratio r below 1, far out: 1 / (1 - r) and 1 / (1 - r)^2, which lose
  // some digits of their own in doubles.
  const double x = -0.01, r = std::exp(x);
  EXPECT_TRUE(near(geometricSum(x, 99999999), 1 / (1 - r), 1000, false));
  EXPECT_TRUE(near(weightedSum(x, 99999999), 1 / ((1 - r) * (1 - r)), 1000, false));
}

TEST(GeometricSeries, EndsOfTheRangeAreInfinitiesNeverNaN) {
  // Growth past the double range.
  EXPECT_EQ(geometricSum(0.01, 99999999), kInf);
  EXPECT_EQ(weightedSum(0.01, 99999999), kInf);
  // An infinite ratio: every term after the first is infinite.
  EXPECT_EQ(logGeometricSum(kInf, 1), 0);
  EXPECT_EQ(logGeometricSum(kInf, 5), kInf);
  EXPECT_EQ(meanTermNumber(kInf, 5), 5);
  EXPECT_EQ(logWeightedSum(kInf, 5), kInf);
  // A ratio of 0: the first term alone.
  EXPECT_EQ(geometricSum(-kInf, 5), 1);
  EXPECT_EQ(logGeometricSum(-kInf, 5), 0);
  EXPECT_EQ(meanTermNumber(-kInf, 5), 1);
  // No terms: the empty sum, whose log is -infinity.
  for (double x : {-3.0, -1e-9, 0.0, 1e-9, 3.0}) {
    EXPECT_EQ(geometricSum(x, 0), 0) << x;
    EXPECT_EQ(logGeometricSum(x, 0), -kInf) << x;
    EXPECT_EQ(logWeightedSum(x, 0), -kInf) << x;
  }
}

}  // namespace
