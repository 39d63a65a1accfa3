/*
 * Checks how typed portfolio entries are read into asset data. Each bad deviation, variance,
 * correlation or covariance must be refused with its exact box and message. Checks run in box
 * order, and computeFrontier must refuse the same box as readAssetData. Accepted entries must give
 * a symmetric covariance matrix. positiveSemiDefinite is also tested directly on exact matrices at
 * extreme scales. Each case is a PortfolioData turned into entries by entriesOf, so both readers
 * see the same entries.
 */
#include "calc/portfolio/asset_data.h"
#include "core/typed_rational.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/portfolio/mean_var_results.h"
#include "portfolio_data.h"

namespace {

const char* const kSdNegative = "A standard deviation cannot be negative!";
const char* const kSdZero = "A risky asset cannot have a zero standard deviation.";
const char* const kVarNegative = "A variance cannot be negative!";
const char* const kVarZero = "A risky asset cannot have a zero variance.";
const char* const kCorrHigh = "A correlation coefficient cannot be greater than 1";
const char* const kCorrLow = "A correlation coefficient cannot be less than -1.";
const char* const kCovBound =
    "A covariance's absolute value cannot be greater than the product of the standard deviations.";
const char* const kCorrInconsistent = "These correlation coefficients are not consistent with one another.";
const char* const kCovInconsistent = "These covariances are not consistent with one another.";

// A box of -1 marks an accepted case, whose warning is left empty and not compared.
struct CheckCase {
  const char* what;
  PortfolioData data;
  Int64 box;  // -1 accepted
  const char* warning;
};

TEST(AssetData, ChecksInBoxOrderWithTheirMessages) {
  // Eight assets have 8 x 7 / 2 = 28 pairs. The boxes run 1 to 8 for means, 9 to 16 for deviations
  // and 17 to 44 for pairs. Making only the last pair 1.5 shows the checks reach box 44.
  const std::vector<double> eightMeans(8, 10), eightSds(8, 20);
  std::vector<double> eightPairs(28, 0.1);
  eightPairs.back() = 1.5;  // pair (7, 8), box 44
  // As the cases show, the fourth value is a safe return. A fifth of 2 reads variances, and a
  // sixth of 2 reads covariances. The covariance bound is the product of the deviations: 20 x 20 =
  // 400 passes and 401 fails. Variances 400 and 100 give a bound of 20 x 10 = 200. Three
  // correlations of -1 pass each bound but are inconsistent together, so they are refused at box
  // 7, the first pair box. The covariances -200, -300 and -600 are the same case, as 10 x 20, 10 x
  // 30 and 20 x 30 times -1.
  const CheckCase cases[] = {
      {"correlation exactly 1", {{10, 12}, {20, 20}, {1}}, -1, ""},
      {"correlation exactly -1", {{10, 12}, {20, 20}, {-1}}, -1, ""},
      {"correlation 1.01", {{10, 12}, {20, 20}, {1.01}}, 5, kCorrHigh},
      {"correlation -1.01", {{10, 12}, {20, 20}, {-1.01}}, 5, kCorrLow},
      {"covariance 400", {{10, 12}, {20, 20}, {400}, {}, 1, 2}, -1, ""},
      {"covariance -400", {{10, 12}, {20, 20}, {-400}, {}, 1, 2}, -1, ""},
      {"covariance 401", {{10, 12}, {20, 20}, {401}, {}, 1, 2}, 5, kCovBound},
      {"covariance -401", {{10, 12}, {20, 20}, {-401}, {}, 1, 2}, 5, kCovBound},
      {"variance -400", {{10, 12}, {400, -400}, {0}, {}, 2, 1}, 4, kVarNegative},
      {"variance 0", {{10, 12}, {0, 100}, {0}, {}, 2, 1}, 3, kVarZero},
      {"empty deviation", {{10, 12}, {20, 0}, {0}}, 4, kSdZero},
      {"negative deviation first", {{10, 12, 8}, {-5, 0, 10}, {0, 0, 0}}, 4, kSdNegative},
      {"asset checks before pairs", {{10, 12, 8}, {20, 10, 0}, {2, 0, 0}}, 6, kSdZero},
      {"variances 400 and 100, covariance 200", {{10, 12}, {400, 100}, {200}, {}, 2, 2}, -1, ""},
      {"variances 400 and 100, covariance -200", {{10, 12}, {400, 100}, {-200}, {}, 2, 2}, -1, ""},
      {"variances 400 and 100, covariance 201", {{10, 12}, {400, 100}, {201}, {}, 2, 2}, 5, kCovBound},
      {"negative means and safe return", {{-10, -2}, {20, 10}, {0.3}, -5}, -1, ""},
      {"eight assets, last pair", {eightMeans, eightSds, eightPairs}, 44, kCorrHigh},
      {"every correlation -1", {{5, 10, 15}, {10, 20, 30}, {-1, -1, -1}}, 7, kCorrInconsistent},
      {"covariances of every correlation -1", {{5, 10, 15}, {10, 20, 30}, {-200, -300, -600}, {}, 1, 2}, 7,
       kCovInconsistent},
      {"bounds pass, matrix indefinite", {{5, 10, 15, 8}, {10, 10, 10, 10}, {0.9, 0.9, 0, -0.9, 0.9, 0}}, 9,
       kCorrInconsistent},
      {"correlation 1 between equal assets", {{10, 10, 6}, {20, 20, 10}, {1, 0.3, 0.3}}, -1, ""},
      {"singular but consistent", {{10, 11, 12}, {10, 10, 10}, {0.5, 0.5, -0.5}}, -1, ""},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Only a refused outcome has a refusal to read, so box and message are compared only on that
    // branch.
    const Outcome<AssetData> read = readAssetData(entriesOf(c.data));
    EXPECT_EQ(read.refused(), c.box != -1);
    if (read.refused()) {
      EXPECT_EQ(read.refusal().box, c.box);
      EXPECT_EQ(read.refusal().message, c.warning);
    }
    // The whole computation refuses the same box.
    const Outcome<MeanVarFrontier> computed = computeFrontier(entriesOf(c.data));
    EXPECT_EQ(computed.refused(), c.box != -1);
    if (computed.refused()) {
      EXPECT_EQ(computed.refusal().box, c.box);
      EXPECT_EQ(computed.refusal().message, c.warning);
    }
  }
}

TEST(AssetData, ReadsDeviationsOrVariancesAndBuildsTheMatrix) {
  // Typed variances 400, 100 and 225 are read as deviations 20, 10 and 15. Covariance (1, 3) is
  // then 20 x -0.2 x 15 = -60.
  const Outcome<AssetData> read = readAssetData(entriesOf({{9.5, -3, 12}, {400, 100, 225}, {0.5, -0.2, 0}, 6.25, 2, 1}));
  ASSERT_FALSE(read.refused());
  const AssetData& a = read.result();
  EXPECT_EQ(a.assets, 3);
  EXPECT_EQ(a.means(2), -3);
  EXPECT_EQ(a.deviations(1), 20);
  EXPECT_EQ(a.deviations(3), 15);
  EXPECT_EQ(a.covariance(1, 1), 400);
  EXPECT_EQ(a.covariance(1, 2), 100);  // 20 x 0.5 x 10
  EXPECT_EQ(a.covariance(2, 1), 100);
  EXPECT_EQ(a.covariance(1, 3), -60);
  EXPECT_EQ(a.covariance(2, 3), 0);

  // Deviations are squared onto the diagonal; covariances are taken as typed.
  const Outcome<AssetData> typed = readAssetData(entriesOf({{9.5, -3}, {20, 10}, {-150}, {}, 1, 2}));
  ASSERT_FALSE(typed.refused());
  EXPECT_EQ(typed.result().covariance(2, 2), 100);
  EXPECT_EQ(typed.result().covariance(2, 1), -150);
}

TEST(AssetData, SemiDefiniteTest) {
  struct Case {
    std::vector<std::vector<double>> c;
    bool psd;
  };
  // An off-diagonal 2.0000001 makes 4 x 1 - 2.0000001 squared slightly negative, so that matrix is
  // not semi-definite. A zero diagonal beside a nonzero entry fails for the same reason.
  const Case cases[] = {
      {{{4, 2}, {2, 1}}, true},                              // rank one
      {{{4, 2.0000001}, {2.0000001, 1}}, false},
      {{{1e-198, 1e-100}, {1e-100, 1e-2}}, true},           // correlation 1 at scales 1e-99 and 0.1
      {{{1, 0}, {0, -1e-6}}, false},
      {{{0, 1}, {1, 0}}, false},                             // zero diagonal beside an entry
      {{{100, -200, -300}, {-200, 400, -600}, {-300, -600, 900}}, false},
      {{{187.69, 100.01}, {100.01, 53.29}}, true},           // deviations 13.7 and 7.3 correlated 1
      {{{1e14, 1e14}, {1e14, 1e14}}, true},
      {{{1e300, 5e300}, {5e300, 1e300}}, false},             // correlation 5, beyond the range of doubles
      {{{1e-300, 0.5}, {0.5, 1e300}}, true},                 // correlation 0.5 at scales 1e-150 and 1e150
  };
  for (const Case& c : cases) {
    // Indices are 1-based, as in the code under test. Each entry goes through typedRational, so
    // the scales of 1e-300 and 1e300 are decided without any double product.
    ExactCovariances m;
    const auto n = static_cast<Int64>(c.c.size());
    for (Int64 i = 1; i <= n; ++i) {
      for (Int64 j = 1; j <= n; ++j) m(i, j) = typedRational(c.c[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]);
    }
    // The off-diagonal entry is printed so a failing case can be told apart.
    EXPECT_EQ(positiveSemiDefinite(m, n), c.psd) << c.c[0][1];
  }
}

}  // namespace
