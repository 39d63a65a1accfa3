// Frontier rows and the portfolio to hold with a safe asset at the extremes
// the grid's boxes accept, as the table shows them, against their values
// worked out at 60 digits from the typed entries (where a value lies within
// 1e-15 of a rounding boundary, "a|b" accepts either neighbour).
// Reference values: tests/oracles/frontier_extremes.py

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/portfolio/mean_var_results.h"
#include "render/number_format.h"

namespace {

struct ShownPoint {
  Int64 k;
  std::vector<std::string> texts;  // mean, deviation, weights
};

struct ExtremeCase {
  const char* what;
  std::vector<std::string> means, spreads, pairs;
  std::string safeReturn;  // empty: no safe asset
  bool variances, covariances;
  std::vector<ShownPoint> points;
  std::vector<std::string> safeRow;
};

double typed(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

MeanVarEntries entriesOf(const ExtremeCase& c) {
  MeanVarEntries e;
  const auto n = static_cast<Int64>(c.means.size());
  e.assets = n;
  e.safeAsset = !c.safeReturn.empty();
  e.deviations = !c.variances;
  e.correlations = !c.covariances;
  for (Int64 i = 1; i <= n; ++i) {
    e.means(i) = typed(c.means[static_cast<std::size_t>(i - 1)]);
    e.spreads(i) = typed(c.spreads[static_cast<std::size_t>(i - 1)]);
  }
  std::size_t pair = 0;
  for (Int64 i = 1; i <= n; ++i) {
    for (Int64 j = i + 1; j <= n; ++j) e.pairs(i, j) = typed(c.pairs[pair++]);
  }
  if (e.safeAsset) e.safeReturn = typed(c.safeReturn);
  return e;
}

// The row as the table shows it: mean and deviation to 3 decimals, weights to 4.
std::vector<std::string> shown(const FrontierPortfolio& p, Int64 n) {
  std::vector<std::string> texts = {formatNumber(p.mean, 3), formatNumber(p.deviation, 3)};
  for (Int64 i = 1; i <= n; ++i) texts.push_back(formatNumber(p.weights(i), 4));
  return texts;
}

// Whether `text` is one of the "|"-separated accepted texts.
bool accepts(const std::string& accepted, const std::string& text) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = accepted.find('|', start);
    if (accepted.substr(start, bar - start) == text) return true;
    if (bar == std::string::npos) return false;
    start = bar + 1;
  }
}

void expectRow(const std::vector<std::string>& expected, const std::vector<std::string>& got, const std::string& what) {
  ASSERT_EQ(expected.size(), got.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_TRUE(accepts(expected[i], got[i])) << what << " column " << i + 1 << ": " << got[i] << ", expected "
                                              << expected[i];
  }
}

TEST(FrontierExtremes, ShowsTheExactFiguresOfTypedEntries) {
  const ExtremeCase cases[] = {
      // {name, {means}, {spreads}, {pairs}, safe return ("" for none), variances, covariances,
      //  {{point, {mean, deviation, weights...}}, ...}, {safe portfolio's mean, deviation, weights...}}
      {"close 7-digit means", {"1854245", "1854244", "1854244"}, {"551.076", "1.15", "38"}, {".969", "-.4306", "-.4"}, "", false, false,
       {{1, {"1,854,244.000", "1.041", "0.0000", "0.9873", "0.0127"}}, {26, {"1,854,244.500", "267.906", "0.5000", "0.0000", "0.5000"}}, {31, {"1,854,244.600", "324.391", "0.6000", "0.0000", "0.4000"}}, {51, {"1,854,245.000", "551.076", "1.0000", "0.0000", "0.0000"}}},
       {}},
      {"7-digit deviations, correlations near -1", {"9.78", "11", "9.75"}, {"9999593", "9999387", "2459715"}, {"-.99999", "-.9999", ".9999"}, "2.5", false, false,
       {{1, {"9.750", "2,459,715.000", "0.0000", "0.0000", "1.0000"}}, {16, {"10.125", "18,802.680", "0.3735", "0.2910", "0.3354"}}, {36, {"10.625", "3,852,214.802", "0.3074", "0.6926", "0.0000"}}, {51, {"11.000", "9,999,387.000", "0.0000", "1.0000", "0.0000"}}},
       {"10.172", "18,759.643", "0.3959", "0.3280", "0.2761"}},
      {"riskless mix of 7-digit deviations", {"4553991", "-.27739", "-.27738"}, {"9999814", "9999582", "9999687"}, {"1", "-1", "-1"}, "", false, false,
       {{11, {"910,797.978", "0.000", "0.2000", "0.3000", "0.5000"}}, {21, {"1,821,596.234", "0.000", "0.4000", "0.1000", "0.5000"}}, {31, {"2,732,394.489", "2,000,013.600", "0.6000", "0.0000", "0.4000"}}, {51, {"4,553,991.000", "9,999,814.000", "1.0000", "0.0000", "0.0000"}}},
       {}},
      {"deviations of 1e+300", {"5", "10", "15"}, {"1e+300", "2e+300", "3e+300"}, {".5", "0", "-.2"}, "2", false, false,
       {{1, {"5.000", "1.00000000e+300", "1.0000", "0.0000", "0.0000"}}, {2, {"5.200", "9.81835017e+299", "0.9800", "0.0000", "0.0200"}}, {26, {"10.000", "1.22108344e+300", "0.3060", "0.3881", "0.3060"}}, {51, {"15.000", "3.00000000e+300", "0.0000", "0.0000", "1.0000"}}},
       {"11.188", "1.38928035e+300", "0.1321", "0.4980", "0.3698"}},
      {"deviations of 1e+150 with a safe asset", {"10", "6"}, {"1e+150", "5e+149"}, {"0"}, "2", false, false,
       {{1, {"6.000", "5.00000000e+149", "0.0000", "1.0000"}}, {26, {"8.000", "5.59016994e+149", "0.5000", "0.5000"}}, {51, {"10.000", "1.00000000e+150", "1.0000", "0.0000"}}},
       {"7.333", "4.71404521e+149", "0.3333", "0.6667"}},
      {"means of 1e+307 of both signs", {"-9e+307", "9e+307", "1e+307"}, {"20", "30", "25"}, {".3", ".1", "-.2"}, "", false, false,
       {{1, {"-9.00000000e+307", "20.000", "1.0000", "0.0000", "0.0000"}}, {26, {"0.000", "14.925", "0.3216", "0.2770", "0.4014"}}, {46, {"7.20000000e+307", "22.801", "0.0000", "0.7750", "0.2250"}}, {51, {"9.00000000e+307", "30.000", "0.0000", "1.0000", "0.0000"}}},
       {}},
      {"5-decimal means", {".02332", ".4589", ".20415"}, {"9999927", "9999695", "1369448"}, {"-.2862", "-.8851", ".62021"}, ".02332", false, false,
       {{1, {"0.023", "9,999,927.000", "1.0000", "0.0000", "0.0000"}}, {6, {"0.067", "7,300,809.113", "0.7591", "0.0000", "0.2409"}}, {26, {"0.241", "2,338,796.819", "0.0287", "0.1655", "0.8058"}}, {51, {"0.459", "9,999,695.000", "0.0000", "1.0000", "0.0000"}}},
       {"0.185", "568,441.155", "0.1081", "0.0000", "0.8919"}},
      {"covariance at the product of the deviations", {"6", "-2", "3"}, {"20", "37.8", "9.6"}, {"-756", "-192", "362.88"}, "1", false, true,
       {{1, {"-2.000", "37.800", "0.0000", "1.0000", "0.0000"}}, {26, {"2.000", "8.900", "0.5000", "0.5000", "0.0000"}}, {51, {"6.000", "20.000", "1.0000", "0.0000", "0.0000"}}},
       {"3.232", "0.000", "0.6540", "0.3460", "0.0000"}},
      {"variances with correlations", {"8.73", "11.87", "36.7", "4.2"}, {"1003.31", "17.3056", "67.24", "2e+9"}, {"-.80264", ".3", ".1", "-.2", ".05", "0"}, "4", true, false,
       {{1, {"4.200", "44,721.360", "0.0000", "0.0000", "0.0000", "1.0000"}}, {11, {"10.700", "9.832", "0.3726", "0.6274", "0.0000", "0.0000"}}, {41, {"30.200", "5.932", "0.0000", "0.2618", "0.7382", "0.0000"}}, {51, {"36.700", "8.200", "0.0000", "0.0000", "1.0000", "0.0000"}}},
       {"18.440", "2.799", "0.0527", "0.6760", "0.2713", "0.0000"}},
      {"eight assets, correlations of .999999", {"5", "6", "7", "8", "9", "10", "11", "12"}, {"10", "11", "12", "13", "14", "15", "16", "17"}, {".999999", ".3", ".3", ".3", ".3", ".3", ".3", ".3", ".3", ".3", ".3", ".3", ".3", ".999999", ".3", ".3", ".3", ".3", ".3", ".3", ".3", ".3", ".999999", ".3", ".3", ".3", ".3", ".999999"}, "3", false, false,
       {{1, {"5.000", "10.000", "1.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"}}, {6, {"5.700", "8.674", "0.6911", "0.0000", "0.2679", "0.0000", "0.0411", "0.0000", "0.0000", "0.0000"}}, {26, {"8.500", "9.304", "0.0000", "0.3068", "0.0368", "0.2256", "0.0544", "0.1742", "0.0608", "0.1413"}}, {46, {"11.300", "13.582", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.3500", "0.0000", "0.6500"}}, {51, {"12.000", "17.000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000"}}},
       {"10.208", "11.223", "0.0000", "0.0265", "0.0000", "0.2373", "0.0000", "0.3422", "0.0000", "0.3941"}},
      {"ten points 0.01 apart", {"99999.8", "99999.9", "99999.84"}, {"20", "25", "15"}, {"-.3", ".2", "0"}, "99999.85", false, false,
       {{1, {"99,999.800", "20.000", "1.0000", "0.0000", "0.0000"}}, {2, {"99,999.810", "16.173", "0.7500", "0.0000", "0.2500"}}, {5, {"99,999.840", "10.728", "0.3489", "0.2326", "0.4185"}}, {10, {"99,999.900", "25.000", "0.0000", "1.0000", "0.0000"}}},
       {"99,999.900", "25.000", "0.0000", "1.0000", "0.0000"}},
      {"safe return above every mean", {"-999999", "9999999"}, {"1e-5", "9999999"}, {"-.99999"}, "9999999.", false, false,
       {{1, {"-999,999.000", "0.000", "1.0000", "0.0000"}}, {26, {"4,500,000.000", "4,999,999.500", "0.5000", "0.5000"}}, {51, {"9,999,999.000", "9,999,999.000", "0.0000", "1.0000"}}},
       {"9,999,999.000", "9,999,999.000", "0.0000", "1.0000"}},
  };
  for (const ExtremeCase& c : cases) {
    const Outcome<MeanVarFrontier> out = computeFrontier(entriesOf(c));
    ASSERT_FALSE(out.refused()) << c.what << ": " << out.refusal().message;
    const MeanVarFrontier& f = out.result();
    const auto n = static_cast<Int64>(c.means.size());
    for (const ShownPoint& p : c.points) {
      ASSERT_LE(p.k, f.points) << c.what;
      expectRow(p.texts, shown(f.frontier(p.k), n), std::string(c.what) + ", point " + std::to_string(p.k));
    }
    if (!c.safeRow.empty()) expectRow(c.safeRow, shown(f.tangency, n), std::string(c.what) + ", safe asset");
  }
}

}  // namespace
