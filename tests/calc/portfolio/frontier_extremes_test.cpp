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

// The case's rows as the table shows them.
void expectCase(const ExtremeCase& c) {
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
      {"one mean a million below the others", {"-.53129", "-999363", ".21138", ".28405", ".88731", "-.23359", ".28404"}, {"9999729", "9999176", "9999586", "9999391", "7074350", "9999947", "3206962"}, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "", false, true,
       {{1, {"-999,363.000", "9,999,176.000", "0.0000", "1.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"}}, {26, {"-499,681.056", "5,156,162.497", "0.0318", "0.5000", "0.0318", "0.0318", "0.0635", "0.0318", "0.3092"}}, {46, {"-99,935.501", "2,480,312.500", "0.0572", "0.1000", "0.0573", "0.0573", "0.1144", "0.0572", "0.5566"}}, {51, {"0.887", "7,074,350.000", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000"}}},
       {}},
      {"5-decimal means 1e-5 apart, correlations of 1", {"-.33948", ".95838", ".95837"}, {"9999116", "9999073", "1575242"}, {"1", "1", "1"}, "", false, false,
       {{1, {"-0.339", "9,999,116.000", "1.0000", "0.0000", "0.0000"}}, {26, {"0.309", "5,787,146.547", "0.5000", "0.0000", "0.5000"}}, {51, {"0.958", "9,999,073.000", "0.0000", "1.0000", "0.0000"}}},
       {}},
      {"deviations of 1e-300 and 7e-300", {"5", "10", "15"}, {"1e-300", "2e-300", "7e-300"}, {".5", "0", "-.2"}, "2", false, false,
       {{1, {"5.000", "0.000", "1.0000", "0.0000", "0.0000"}}, {2, {"5.200", "0.000", "0.9785", "0.0031", "0.0185"}}, {26, {"10.000", "0.000", "0.1339", "0.7322", "0.1339"}}, {51, {"15.000", "0.000", "0.0000", "0.0000", "1.0000"}}},
       {"9.117", "0.000", "0.2892", "0.5981", "0.1127"}},
      {"equal deviations of 7e-300, means 1e+300 to 4e+100", {"1e+300", "4e+100", "1e+219"}, {"7e-300", "7e-300", "7e-300"}, {"0", "0", "0"}, ".71", false, true,
       {{6, {"1.00000000e+299", "0.000", "0.1000", "0.4500", "0.4500"}}, {26, {"5.00000000e+299", "0.000", "0.5000", "0.2500", "0.2500"}}, {46, {"9.00000000e+299", "0.000", "0.9000", "0.0500", "0.0500"}}, {51, {"1.00000000e+300", "0.000", "1.0000", "0.0000", "0.0000"}}},
       {"1.00000000e+300", "0.000", "1.0000", "0.0000", "0.0000"}},
      {"variances from 1e-300 to 1e+234", {"-3", "5.2", "31.1"}, {"1e+24", "1e+234", "1e-300"}, {"-.059", "-.1699", "-.9737"}, "", true, false,
       {{51, {"31.100", "0.000", "0.0000", "0.0000", "1.0000"}}},
       {}},
      {"a mean of -1e+72 beside means of 1e+99", {"-1e+72", "1e-170", "2e+99", "-1e+0", "7e-12", "1e+99"}, {"1e+14", "1.9e+13", "9.6e+12", "5.8e+13", "1e+14", "3.1e+13"}, {"-.5", "-.2", ".3648", "-.75", "0", "-.1", "-.8174", ".6", ".123442", "-.2", "-.15", "-.2", "-.52", ".26", "-.3945"}, "1.69", true, false,
       {{1, {"-1.00000000e+72", "10,000,000.000", "1.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"}}, {2, {"4.00000000e+97", "1,331,199.030", "0.1165", "0.5100", "0.0200", "0.2722", "0.0813", "0.0000"}}, {51, {"2.00000000e+99", "3,098,386.677", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000", "0.0000"}}},
       {"9.78750722e+98", "697,751.440", "0.1593", "0.0000", "0.3983", "0.0590", "0.2013", "0.1821"}},
      {"a deviation of 1e+300 beside 1e+100", {"20.18", "28.582", "20.18", "-1.755", "-1.754"}, {"1e+130", "1e+100", "3e+228", "7e+100", "1e+300"}, {"1e+230", "0", "7e+230", "0", "0", "7e+200", "0", "0", "0", "0"}, "", false, true,
       {{1, {"-1.755", "7.00000000e+100", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000"}}, {26, {"13.413|13.414", "4.00000000e+100", "0.0000", "0.5000", "0.0000", "0.5000", "0.0000"}}, {31, {"16.447", "3.40000000e+100", "0.0000", "0.6000", "0.0000", "0.4000", "0.0000"}}},
       {}},
      {"7-digit means 131 apart", {"1677305", "9999296", "9999427"}, {"1501725", "4797558", "9999363"}, {".6", ".2", ".9"}, "9999296", false, false,
       {{1, {"1,677,305.000", "1,501,725.000", "1.0000", "0.0000", "0.0000"}}, {26, {"5,838,366.000", "2,911,955.087", "0.5000", "0.5000", "0.0000"}}, {51, {"9,999,427.000", "9,999,363.000", "0.0000", "0.0000", "1.0000"}}},
       {"9,999,427.000", "9,999,363.000", "0.0000", "0.0000", "1.0000"}},
      // Six assets of variances 6e+237 to 8e+300 uncorrelated with all
      // else: the least variance holds weights of some 1e-64 on them, which
      // show as 0.0000 and move no other figure.
      {"variances 1e+200 to 8e+300 all but one pair uncorrelated", {"9999010", "724805", "8052324", "8052324", "9999329", "-284810", "6150855", "7375735"}, {"6e+237", "1e+240", "1e+300", "3e+300", "1e+300", "1e+200", "8e+300", "1e+300"}, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-5e+219", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "1.5e+7", true, true,
       {{1, {"-284,810.000", "1.00000000e+100", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000"}}, {6, {"743,603.900", "7.74598300e+117", "0.1000", "0.0001", "0.0000", "0.0000", "0.0000", "0.8999", "0.0000", "0.0000"}}, {26, {"4,857,259.500", "3.87299150e+118", "0.5000", "0.0003", "0.0000", "0.0000", "0.0000", "0.4997", "0.0000", "0.0000"}}, {46, {"8,970,915.100", "6.97138470e+118", "0.9000", "0.0005", "0.0000", "0.0000", "0.0000", "0.0995", "0.0000", "0.0000"}}, {51, {"9,999,329.000", "1.00000000e+150", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000", "0.0000"}}},
       {"9,999,329.000", "1.00000000e+150", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000", "0.0000"}},
      // The safe system borrows 2.9e+11 of the wealth to hold it in asset 4:
      // the budget's sum is rounded at 3e-8 of 1, which must not pass for a
      // miss (the steepest mix over every support then stood in, with a mean
      // of 7.58310478e+288). Either of the procedure's outcomes is accepted:
      // they differ in a weight of -5.8e-103 that no precision the program
      // keeps can see beside weights of 2.9e+11.
      {"2.9e+11 of the wealth borrowed", {"1e+300", "1e+100", "1e+100", "1e+100", "1e+300", "2e+300"}, {"1e+198", "250000", "2.5e+17", "6.4e-7", "9e+22", "1e+18"}, {".09", "-.4976", "0", "-.49", ".2436", "-.0949", ".7292", ".6024", "-.05503", ".32", "-.1", "-.1", ".4", "-.3136", "-.2909"}, "5e+99", true, false,
       {{1, {"1.00000000e+100", "0.001", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000"}}, {51, {"2.00000000e+300", "1,000,000,000.000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000"}}},
       {"5.67587202e+288|6.83636489e+288", "0.003", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000"}},
      // The procedure's systems end on asset 4 (excess 1e+99 over a
      // deviation of 1e+99, 5e-202 beside it on asset 1); asset 2 alone is
      // the steepest, its excess 12.404 over a deviation of 8e-9 (a squared
      // ratio of 2.404e+18 against 1.33 for the former, by hand).
      {"a tangency of one asset a billion times steeper than the procedure's end", {"25", "17.394", "1e+99", "1e+99", "-999778", "-1e+300"}, {"1e+300", "8e-9", "1e+300", "1e+99", "5e-7", "100"}, {".71", "-.2123", "-.5", ".06", "-.8091", ".509337", ".1555", "-.0295", "-.8", ".7848", "-.22", "-.2", "-.29", ".3", "-.1"}, "4.99", false, false,
       {},
       {"17.394", "0.000", "0.0000", "1.0000", "0.0000", "0.0000", "0.0000", "0.0000"}},
      // Two mixes steeper than the procedure's that it never reaches: its
      // steps end on assets 1 and 2, either beside -2.85e-99 on asset 3
      // (squared ratio 7.667) or, that weight taken as negative, alone
      // (7.140), where 0.0224 on asset 4 beside them is long-only and
      // steeper than the latter (7.157); and on asset 5 beside 2.08e-9 on
      // asset 1 and 7e-245 on asset 6, where 0.0021 on asset 3 beside asset
      // 5 is steeper by 5.6e-10 of the ratio. The procedure's mixes are
      // shown (exact fractions by hand).
      {"a steeper support the procedure does not reach", {"28.881", "29.5", "5", "2.56"}, {"16.24", "13.039", "1e+99", "27"}, {".1431", ".2", "-.404", ".2", ".28", "-.18"}, ".28", false, false,
       {},
       {"29.269|29.272", "10.469|10.850", "0.3730|0.3677", "0.6270|0.6323", "0.0000", "0.0000"}},
      {"a steeper support by 5.6e-10 of the ratio the procedure does not reach", {"-.81527", "-6e-153", "-.6", "28", "6133784", "9404132"}, {"21.3", "26", ".02238", "3", "2e+0", "1e+236"}, {"-.0523", ".2963", ".27", "0", "-.162", ".1658", ".228", ".458786", ".247109", "-.316", "0", ".102361", ".483691", "-.2", "0"}, "-2.2229", false, false,
       {},
       {"6,133,783.987", "2.000", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000"}},
      // Covariances that span 1e+341: the procedure's long double solve held
      // 4.4e-15 less than the whole wealth at point 6 (0.88 and 0.12 on
      // assets 3 and 4, 7.1e-160 and 4.5e-89 on assets 7 and 8), and its
      // deviation came out 609,378,378,679.931. By hand, exact fractions
      // over those four assets.
      {"a budget missed by 4.4e-15 over covariances that span 1e+341", {"8126394", "8126393", "-703984", "8126395", "9999165", "1751649", "9999593", "2871509"}, {"3e+300", "5e+300", "9e+11", "1e+6", "1.1e+1", "8e+300", "7e+170", "1e+99"}, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-9e+16", "-3e+12", "0", "-4e+182", "-1e+110", "-5.2e+6", "0", "5e+175", "7e+104", "0", "0", "2.1e+97", "0", "0", "6e+268"}, "", false, true,
       {{2, {"-489,912.460", "676,620,757,068.987", "0.0000", "0.0000", "0.9758", "0.0242", "0.0000", "0.0000", "0.0000", "0.0000"}}, {6, {"366,373.700", "609,378,378,679.934", "0.0000", "0.0000", "0.8788", "0.1212", "0.0000", "0.0000", "0.0000", "0.0000"}}, {7, {"580,445.240", "592,567,784,082.672", "0.0000", "0.0000", "0.8545", "0.1455", "0.0000", "0.0000", "0.0000", "0.0000"}}, {12, {"1,650,802.940", "508,514,811,096.375", "0.0000", "0.0000", "0.7333", "0.2667", "0.0000", "0.0000", "0.0000", "0.0000"}}},
       {}},
      // At the mean 0 the search began from the last point's assets 2 and 3
      // (6e-200 on a mean of -1e+300 beside 1 on one of 6e+100, a deviation
      // of 3e+101) and found them optimal: asset 6's reduced gradient,
      // formed from the multipliers, set 1.5e+402 against 1.5e+402 and lost
      // the -1e+203 by which it lowers the variance. The least holds asset 6
      // (mean -1e+100, deviation 5e-300) beside 1e-200 on a mean of 1e+300:
      // no deviation that shows. By hand, each point.
      {"two members' multipliers that cancel in an asset's reduced gradient", {"1e+300", "-1e+300", "6e+100", "1e+247", "1e+300", "-1e+100"}, {"1e-300", "5e+300", "7e-164", "1e+4", "1e-300", "5e-300"}, {"1", "0", "4e-297", "0", "0", "-3e+137", "0", "-.3265", "-6.5", "-3e-161", "0", "0", "-2e-297", "2e-296", "0"}, "-2e+300", false, true,
       {{25, {"-4.00000000e+298", "2.00000000e+299", "0.0000", "0.0400", "0.9600", "0.0000", "0.0000", "0.0000"}}, {26, {"0.000", "0.000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000"}}, {27, {"4.00000000e+298", "0.000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0400", "0.9600"}}},
       {}},
      // The procedure's second run (scaled symmetrically) holds 2e-15 less
      // than the whole wealth, which lowers the variance by 2e-13 of it:
      // its lesser variance is no better portfolio, and the first run's
      // stands (617,916,735,999.913 shown before).
      {"a weight of 1e-277 on a variance of 1e+300 beside two of 8.1e+25 and 5.8e+10", {"37", "37.131", "17.2", "27", "28", "37.317", "34.7"}, {"7e+300", "2e+300", "8.1e+25", "1e+300", "5.8e+10", "9e+16", "1e+300"}, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "6.7e+17", "-5e+20", "0", "0", "0", "0", "3.6e+13", "0", "0"}, "-.57", true, true,
       {{26, {"27.259", "617,916,735,999.985|617,916,735,999.986", "0.0000", "0.0000", "0.0687", "0.0000", "0.9313", "0.0000", "0.0000"}}},
       {"28.000", "240,831.892", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000"}},
      // The procedure's solve left weights of 5e-35 on assets 1 and 3, the
      // rounding of the others: a deviation of 1.37e+64 at point 6.
      {"two assets of deviation 1e+99 hedged at -.9644 beside a mix of deviation 1e+7", {"31.51", "31.5", "31.51", "18.9", "9.1"}, {"1e+99", "1e+3", "1e+99", "14", "9999407"}, {".9", "-.9644", "-.2983", ".282601", "-.9425", "-.45", ".29", ".464175", "-.2273", ".6"}, "", false, false,
       {{6, {"11.341", "7,279,805.959", "0.0000", "0.0000", "0.0000", "0.2287", "0.7713"}}, {11, {"13.582", "5,121,580.505", "0.0000", "0.0000", "0.0000", "0.4573", "0.5427"}}},
       {}},
      // A tiny weight the solve gets right: worked again in the wide
      // arithmetic at the precision its terms suggest, it lost the hedge
      // (0.000).
      {"a weight of 1e-100 on a deviation of 1e+99 hedging one of .37974", {"1e+300", "1e+300", "2e+300", "3e+107", "1e+300"}, {"27", "33", "9261929", "1e+99", ".37974"}, {".5966", ".29", ".7651", ".1", ".85", ".4763", ".1", "0", ".1", "-.23"}, "", false, false,
       {{26, {"1.00000000e+300", "0.370", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000"}}},
       {}},
      // The procedure's tangency mix held 1 on asset 2 (excess 7e+100,
      // deviation 8.7e+23) beside 3e-55 on asset 6: a ratio that ties the
      // tangency's to long double's digits, and a mean of 3.38e+245.
      {"a whole weight beside the tangency's that cannot move its ratio", {"9e+100", "8e+100", "-1e+100", "3e+100", "1e+100", "1e+300"}, {"1e+2", "8.7e+23", "1e+300", "3e+300", "1e+99", "1e+99"}, {"-6e+25", "0", "0", "4e+100", "1e+100", "0", "0", "1e+122", "-4e+121", "0", "0", "0", "0", "0", "-4e+197"}, "1e+100", false, true,
       {{51, {"1.00000000e+300", "1.00000000e+99", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000"}}},
       {"7.14285714e+299", "6.54653671e+98", "0.0000", "0.0000", "0.0000", "0.0000", "0.2857", "0.7143"}},
      // A correlation of exactly 1 between assets of one mean: all on the
      // second. Compared in long double, the covariance fell below the
      // square of the deviation in its last bits, and the wealth was shared.
      {"two assets of one mean, the covariance typed as the product of the deviations", {"27.141", "27.141"}, {"1e-120", "1e-120"}, {"1e-240"}, "27.141", false, true,
       {{1, {"27.141", "0.000", "0.0000", "1.0000"}}},
       {"27.141", "0.000", "0.0000", "1.0000"}},
      // The tangency is a whole hedge, 0.2 and 0.8 on assets 2 and 4, with
      // no variance; the procedure left some 1e-98 on assets 1 and 3 beside
      // it, and long double a deviation of 2.37698440e+202.
      {"a whole hedge of deviations 4e+100 and 1e+100 beside deviations of 1e+300", {"8751887", "-999033", "8751887", "-559771", "-999194"}, {"1e+300", "4e+100", "1e+300", "1e+100", "1e+241"}, {"0", "0", "0", "0", "0", "-4e+200", "0", "0", "0", "0"}, "-767937", false, true,
       {{51, {"8,751,887.000", "7.07106781e+299", "0.5000", "0.0000", "0.5000", "0.0000", "0.0000"}}},
       {"-647,623.400", "0.000", "0.0000", "0.2000", "0.0000", "0.8000", "0.0000"}},
      // Worked wide at the precision of the tangency's own terms, its
      // support's variance (from the end all on asset 2, of 1e+300) kept a
      // deviation of 6.8e+24 for 0.
      {"1e-50 of the wealth on a deviation of 1e+150 hedging one of 4.5e+100", {"9999305", "7598635"}, {"2e+201", "1e+300"}, {"-1"}, "7598635", true, false,
       {{1, {"7,598,635.000", "1.00000000e+150", "0.0000", "1.0000"}}, {51, {"9,999,305.000", "4.47213595e+100", "1.0000", "0.0000"}}},
       {"9,999,305.000", "0.000", "1.0000", "0.0000"}},
      // The procedure stops early; the search over supports held the
      // excesses of 1e+300 beside covariances of .6, found every support of
      // two assets singular and kept asset 4 alone (weights worked by hand:
      // C^-1 e for a correlation of .4 is 6 - 2.8 and 7 - 2.4).
      {"excess means of 6e+300 and 7e+300 beside deviations of .79725", {"1e-185", "9e+300", "5e-300", "1e+301", "2e-4", "7e-300"}, {".79725", ".79725", ".79725", ".79725", ".79725", ".79725"}, {"-.0398", "-.13", ".1672", ".576443", "-.365", "-.4", ".4", "-.42", "-.54", ".2449", ".14", ".61872", ".058337", ".3", "-.1"}, "3e+300", false, false,
       {{51, {"1.00000000e+301", "0.797", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000"}}},
       {"9.58974359e+300", "0.672", "0.0000", "0.4103", "0.0000", "0.5897", "0.0000", "0.0000"}},
      // With the excesses scaled, the support of assets 1 and 2 solved at
      // the rows' scaling holds 3e-39 of rounding on asset 1 beside 1.5e+98;
      // the solve's own multiplier passed it for the tangency, its variance
      // does not.
      {"a tangency of deviation 7e-300 beside a mix of 1e-158 and 1e-6", {"1e+99", "6.996", "9999674", "-999070"}, {"1e-6", "1e-158", "7e-300", "1e-6"}, {".6", ".85", ".1606", ".1832", "-.62908", ".627664"}, ".5", false, false,
       {{1, {"-999,070.000", "0.000", "0.0000", "0.0000", "0.0000", "1.0000"}}},
       {"9,999,674.000", "0.000", "0.0000", "0.0000", "1.0000", "0.0000"}},
      // The excesses scaled by asset 6's, -1e+300, leave a reach of 1e-201:
      // solved beside the safe weight near 1, the first risky weights came
      // out as its rounding, asset 7 was fixed at zero for a sign of
      // rounding, and the mix held assets 2 to 5 (mean 3,513,309.249).
      {"a safe return 1e+300 above the lowest mean, 1e+99 below the largest", {"6e-2", "9e+6", "1e-300", "1e-2", "-1e-185", "-1e+300", "1e+99"}, {"5048657", "9999976", "9999880", "8734992", "9999316", "9999032", "9999143"}, {".0543", "-.5581", ".3", ".2563", "-.4308", ".39", "-.2636", "-.8", ".3", "-.4086", ".082557", "-.2", "0", ".35", "-.44", "-.4", ".2568", ".36", "-.31", "-.6584", ".153855"}, ".69", false, false,
       {{51, {"1.00000000e+99", "9,999,143.000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000"}}},
       {"4.76563516e+98", "2,909,948.210", "0.0000", "0.0000", "0.2097", "0.0000", "0.3138", "0.0000", "0.4766"}},
      // The procedure's mix (0.98 on assets of excess 2e-300 beside 1.7e-94
      // on asset 5) and asset 5 alone tie in long double by their ratios,
      // some 1e-200 apart; asset 5 alone was kept (mean 88,000,000.000).
      // The deviation depends on weights of 1e-111 and 1e-90 that have no
      // sign to trust; the steepest mix's is 8.60630435e+206.
      {"a tangency of 1.7e-94 on an excess of 8.8e+7 beside excesses of 2e-300", {"1e-10", "1e-300", "1e-300", "-1e+11", "8.8e+7", "1e-300"}, {"1e+300", "6e+100", "1e+300", "1e+300", "5e+300", "1e+100"}, {"0", "0", "0", "0", "0", "0", "0", "0", "1e+199", "0", "0", "0", "0", "0", "0"}, "-1e-300", false, true,
       {{51, {"88,000,000.000", "5.00000000e+300", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000", "0.0000"}}},
       {"0.000", "4.88994565e+189|4.88994565e+210|4.88994573e+210|8.60630435e+206|9.88933330e+99", "0.0000", "0.0245", "0.0000", "0.0000", "0.0000", "0.9755"}},
      // The least variance at mean 0 holds 7.9e-7 on asset 1, hedging asset
      // 2 (62.6 + 178.0 - 125.1 = 115.4 by hand), and 3e-191 on asset 4 to
      // meet the target; the search's long double left that weight at
      // 2e-44, missing the target by 2e+256, and showed 13.251 (assets 2 to
      // 5).
      {"a weight of 3e-191 on a mean of 1e+300 that meets the target beside -3e+109", {"-9e+100", "-3e+109", "-4e+300", "1e+300", "1e+300"}, {"9999851", "13.34", "12.1", "190166", "3e+6"}, {"-.5929", ".21", ".2", ".3539", "-.3024", "-.1", "0", ".18", "-.6822", "-.5"}, "", false, false,
       {{41, {"0.000", "10.742", "0.0000", "1.0000", "0.0000", "0.0000", "0.0000"}}},
       {}},
      // Asset 1 hedges the others wholly (correlations of -1 and 1): at the
      // mean 1,168,453.3, 0.08 on it and 0.02 on asset 2 beside 0.9 on
      // asset 4 hold no risk (1e+300 x 0.08 = 4e+300 x 0.02 + 1e+132 x
      // 0.9, to 2e-169 of a weight). Long double's rounding of that
      // portfolio's terms of some 2.6e+598 left it above the 8.0e+263 of
      // assets 4 and 5, which were shown (8.94929816e+131) once the wide
      // choices' budget was spent.
      {"a whole hedge of deviations 1e+300 beside 1e+132", {"9999157", "9999157", "9525682", "187264", "9525682"}, {"1e+300", "4e+300", "1e+300", "1e+132", "1e+100"}, {"-1", "-1", "-1", "-1", "1", "1", "1", "1", "1", "1"}, "", false, false,
       {{6, {"1,168,453.300", "0.000", "0.0800", "0.0200", "0.0000", "0.9000", "0.0000"}}},
       {}},
      // At the mean -1.2e+100 the least variance holds 0.4573 on asset 1,
      // of deviation 5e-300 (1 less the others' 0.1236, 0.4191 and 1.6e-30
      // on asset 5, of deviation 1e+30, which hedges); the search's long
      // double left asset 1's weight at 1, missing the budget by 0.54, and
      // showed 3.444 (assets 1 and 4).
      {"a deviation of 5e-300 beside one of 1e+30", {"-3e+100", "6e+100", "-2e+100", "1e+100", "-3e+100", "1e+100"}, {"5e-300", "1e+99", "11", "8.8", "1e+30", "19"}, {"-.7", ".37", "-.1", "-.2521", ".16", "-.2", "-.0234", ".6", ".4", "-.3", ".15", ".0906", "-.4938", ".066472", ".5544"}, "", false, false,
       {{11, {"-1.20000000e+100", "3.135", "0.4573", "0.0000", "0.1236", "0.4191", "0.0000", "0.0000"}}},
       {}},
      // The least variance at mean 0 mixes assets 3 and 4, of one mean
      // (variance (1600 x 9 - 45.6^2) / (1600 + 9 + 91.2) = 7.247 by hand,
      // 0.0321 on asset 3), with 1e-200 on asset 1 to meet the target; the
      // search's long double left that weight at -1e-19, the budget's
      // rounding, dropped the support as not long-only and showed 3.000
      // (asset 4 alone).
      {"a weight of 1e-200 on a mean of -1e+300 that meets the target beside 1e+100", {"-1e+300", "1e+300", "1e+100", "1e+100"}, {"25.651", "17.098", "40", "3"}, {"100.874", "222.445", "10.7734", "-223.09", "30.7764", "-45.6"}, "", false, true,
       {{26, {"0.000", "2.692", "0.0000", "0.0000", "0.0321", "0.9679"}}},
       {}},
      // At the mean 100,130.1 the least variance holds 3e-58 on asset 7
      // (variance 1e+122, covariance -9e+64 with asset 4) beside assets 4
      // and 5. The support's wide system has a scaled pivot of 2^-195 at
      // 256 bits, above rounding but within the margin the precision wants,
      // and was taken as singular: 31,378.149 on assets 3, 4 and 5.
      {"eight assets of variances 4e-300 to 1e+198, one of them hedging at 3e-58 of the wealth", {"3156188", "3156187", "7864477", "-999848", "603119", "9999933", "9999782", "5594087"}, {"4e-300", "7e-300", "1e+16", "1e+10", "9e-260", "1e+198", "1e+122", "2e-300"}, {"0", "7e-293", "-1e-295", "0", "-3e-201", "4e-239", "0", "-3e-292", "-8e-296", "0", "-9e-202", "-1e-241", "0", "-1e+11", "2e-123", "-3e+106", "3.1e+68", "-1e-292", "2e-125", "1e+103", "-9e+64", "1e-295", "1.2e-31", "-2e-70", "0", "-2e+159", "1e-202", "2e-241"}, "", true, true,
       {{2, {"-779,852.380", "85,925.597", "0.0000", "0.0000", "0.0000", "0.8628", "0.1372", "0.0000", "0.0000", "0.0000"}}, {6, {"100,130.100", "31,251.277", "0.0000", "0.0000", "0.0000", "0.3138", "0.6862", "0.0000", "0.0000", "0.0000"}}, {7, {"320,125.720", "17,582.697", "0.0000", "0.0000", "0.0000", "0.1765", "0.8235", "0.0000", "0.0000", "0.0000"}}},
       {}},
      // The wide choices' budget is spent at the first choice (variances of
      // 1e+600 beside 4.9e+201), and long double's own search finds the
      // system of assets 1, 2, 4 and 5 singular: asset 5's row holds
      // 4.9e+201 x 0.1 beside multipliers' terms of 1e+599. With the
      // constraints eliminated, asset 5 holds the share of the target and
      // the three means near 0 the rest, a third each (by hand: 0.9 of the
      // wealth at point 6, a variance of 3 x 0.3^2 x 1e+600); the old search
      // held 0.1 on asset 3 instead (5.29150262e+299) and 0.5 on asset 1
      // beside asset 5 at point 26 (5.00000000e+299).
      {"an asset of little risk weighed by long double alone beside variances of 1e+600", {"2e+279", "-2e+100", "1e+300", "3e+100", "1e+300"}, {"1e+300", "1e+300", "1e+300", "1e+300", "7e+100"}, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "-3e+100", false, true,
       {{6, {"1.00000000e+299", "5.19615242e+299", "0.3000", "0.3000", "0.0000", "0.3000", "0.1000"}}, {11, {"2.00000000e+299", "4.61880215e+299", "0.2667", "0.2667", "0.0000", "0.2667", "0.2000"}}, {26, {"5.00000000e+299", "2.88675135e+299", "0.1667", "0.1667", "0.0000", "0.1667", "0.5000"}}},
       {"1.00000000e+300", "7.00000000e+100", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000"}},
      // The same search: assets 3 and 4 share the lowest mean, and 9e-23 of
      // the wealth on asset 3 (variance 1e+198, correlated -.228 with asset
      // 4's 2e+155) takes 1 - .228^2 of asset 4's variance away (by hand:
      // 0.8999905 x 4.4721360e+77 x 0.973661 at point 6). Held as what is
      // left of asset 3's weight less asset 4's, that weight was the
      // rounding of 0.9 (4.02487987e+77 shown).
      {"a weight of 9e-23 on a variance of 1e+198 hedging one of 2e+155 of the same mean", {"9999188", "9999459", "7146506", "7146506", "9999376"}, {"1e-187", "1e-242", "1e+198", "2e+155", "9e-6"}, {".05", ".1288", "-.26", ".1", ".1", ".8", ".1", "-.228", ".8539", "0"}, "", true, false,
       {{6, {"7,431,801.300", "3.91886910e+77", "0.1000", "0.0000", "0.0000", "0.9000", "0.0000"}}, {26, {"8,572,982.500", "2.17696565e+77", "0.5000", "0.0000", "0.0000", "0.5000", "0.0000"}}, {46, {"9,714,163.700", "4.35062206e+76", "0.9001", "0.0000", "0.0000", "0.0999", "0.0000"}}},
       {}},
      // The pair hedges wholly at 1e+5 to 1; a departure from it of
      // 1e-195 of the wealth, correlated .9 with asset 3, hedges most of
      // asset 3's risk.
      {"a whole hedge of deviations 1e+295 and 1e+300 departed from to hedge a third asset", {"5", "28.59", "8.662"}, {"1e+295", "1e+300", "8e+100"}, {"-1", ".9", "-.9"}, "", false, false,
       {{2, {"5.472", "4.49073225e+99", "0.8712", "0.0000", "0.1288"}}, {6, {"7.359", "2.24626471e+100", "0.3558", "0.0000", "0.6442"}}, {8, {"8.303", "3.14486045e+100", "0.0981", "0.0000", "0.9019"}}, {9, {"8.774", "5.64030510e+297", "0.0000", "0.0056", "0.9944"}}},
       {}},
      // At the highest mean only assets 2 and 3 can be held, and asset 3
      // alone is the least (3e-4). Assets 1 and 4 hedge asset 2 wholly only
      // at -1e-53 and 1e-53 of the wealth, the first held short to make up
      // the mean: that portfolio, taken for long-only because the short
      // weight's part of the deviation is below rounding, showed
      // 1.00000000e+46 on asset 2.
      {"two assets of the highest mean correlated 1, hedged wholly by two of lower means", {"1e+100", "1e+300", "1e+300", "1e+259"}, {"8e-300", "1e+46", "3e-4", "1e+99"}, {"-1", "-1", "1", "1", "-1", "-1"}, "", false, false,
       {{51, {"1.00000000e+300", "0.000", "0.0000", "0.0000", "1.0000", "0.0000"}}},
       {}},
      // Beside variances of 1377.89 and 958.522, asset 2's variance of
      // 6e-300 holds both the budget row and the mean row, and what tells
      // them apart lies at 1e-151 of their entries: long double finds every
      // system that holds it singular, and so did the wide solve, at the
      // precision the variance's terms ask for. The least variance holds
      // asset 3 (8e+251) at 1e-125 of the wealth; without it the frontier
      // showed 9.821 at point 26.
      {"an asset of variance 6e-300 holding the budget and the mean beside variances of 1377 and 8e+251", {"-.60651", ".16779", "-.60651", ".47771"}, {"1377.89", "6e-300", "8e+251", "958.522"}, {"-.1285", "-.87", "-.8", ".15", ".4062", ".8068"}, "", true, false,
       {{6, {"-0.498", "15.739", "0.8600", "0.1400", "0.0000", "0.0000"}}, {26, {"-0.064", "5.488", "0.2999", "0.7001", "0.0000", "0.0000"}}, {36, {"0.152", "0.363", "0.0198", "0.9802", "0.0000", "0.0000"}}},
       {}},
      // The set holding the least (0.875 and 0.125 on two means of 1000,
      // 2.5e-298 on a mean of -4e+300) is one long double solves only with
      // its constraints eliminated; the set kept beside the referee, asset 1
      // hedged by 1e-93 of asset 4, meets its mean only in doubt
      // (9.94987437e+99).
      {"two means of 1000 whose least holds 2.5e-298 of a mean of -4e+300 beside a set long double solves in doubt", {"1e+3", "1e+3", "2000", "-4e+300", "1e+3", "4e+300", "1e-300", "-3e-300"}, {"1e+100", "2e+100", "1e+300", "1e+192", "4e+300", "1e+100", "1e+243", "1e+288"}, {"5e+199", "0", "-1e+291", "0", "2e+199", "0", "0", "0", "1e+292", "0", "1e+199", "0", "0", "0", "0", "0", "0", "0", "0", "-2e+290", "0", "0", "0", "0", "0", "0", "0", "0"}, "", false, true,
       {{26, {"0.000", "1.00000000e+243|1.00000000e+288|2.50000000e+287|9.67204152e+99|9.68245837e+99", "0.0000|0.8602|0.8750", "0.0000|0.1250|0.1398", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000|0.7500|1.0000", "0.0000|0.2500|1.0000"}}},
       {}},
  };
  for (const ExtremeCase& c : cases) expectCase(c);
}

// Points the procedure cannot be trusted with, checked against the least
// variance over all supports by exact fractions (the exact procedure, taking
// weights within rounding of zero as not negative, can end elsewhere, on a
// portfolio that holds one of them short).
TEST(FrontierExtremes, ShowsTheLeastOverEverySupportWhereTheProcedureCannotBeTrusted) {
  const ExtremeCase cases[] = {
      // The wide choices' budget is spent. At asset 6's own mean,
      // 1.1285714e-28 of the wealth on asset 1 (deviation 7e+127,
      // correlated -.79 with asset 6) and 2.6333333e-28 on asset 5 (mean
      // 1e+301) beside asset 6 give the least (a deviation of
      // 6.131068422e+99). Long double solves that support's system to
      // weights of 1.1e-28 and 2.2e-19, the rounding of the whole left on a
      // mean 3e+300 from the target, which it cannot take: 9.80190013e+99
      // was shown. (The exact procedure ends at 8.66936612e+99.)
      {"weights of 1e-28 beside the whole wealth", {"1e+99", "2e+99", "1e+99", "9e+300", "1e+301", "7e+300"}, {"7e+127", "6e+100", "1e+300", "1e+300", "9e+100", "1e+100"}, {"-.1", ".172784", "-.2", ".1706", "-.79", "-.0423", "-.3", "-.0468", ".18", ".186218", ".9999", "-.1", ".19", ".461121", "-.1"}, "2e+99", false, false,
       {{36, {"7.00000000e+300", "6.13106842e+99", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "1.0000"}}},
       {}},
      // The wide choices took assets 2, 3 and 6 for the least (6 at 2e-90
      // of the wealth) where asset 4's reduced gradient lies within the
      // rounding of terms of 1e+108 beside a variance of 6e+17: 3.3e-18 of
      // the wealth on asset 4 (deviation 3.7e+26, correlated -.06 and
      // -.2642 with assets 3 and 6) lowers the variance by some 2%, to
      // 7,952,657,183.682 at point 6 (target -1.0093) and
      // 16,963,706,760.426 at point 11 (2.4814); shown were
      // 8,030,134,782.096 and 17,128,973,190.205.
      {"an asset held at 3.3e-18 of the wealth beside terms of 1e+108", {"30.407", "-4.09", "29.3", "6", "25.21", "-4.5"}, {"1e+99", "7e-17", "9e+10", "3.7e+26", "1e+99", "1e+99"}, {".5027", ".7", ".1741", "-.2", ".192846", ".4231", "-.27", "-.65", ".1672", "-.06", "0", "-.2546", "-.3343", "-.2642", ".0815"}, "30.407", false, false,
       {{6, {"-1.009", "7,952,657,183.682", "0.0000", "0.9077", "0.0923", "0.0000", "0.0000", "0.0000"}}, {11, {"2.481", "16,963,706,760.426", "0.0000", "0.8032", "0.1968", "0.0000", "0.0000", "0.0000"}}},
       {}},
      // The wide choices' budget is spent. The least holds 2.8e-38 of the
      // wealth on asset 3 (mean 37, variance 1e+271) and 1.2e-53 on asset 4
      // (variance 1e+300) beside 0.82 on a mean of 21 and 0.18 on 35.199
      // (variance 1e+198). With the constraints eliminated and held by the
      // least risky member and asset 3 (the mean farthest from it), asset
      // 3's weight was what is left of the others', the rounding of 0.82:
      // 1.54788321e+98 at point 26 without asset 4. The pair is now the two
      // members of the largest weights. Worked at 60 digits by the
      // portfolio oracle; assets 1 and 2 (variances 1.2e-23 and 2e+13, mean
      // 21) tie beside terms of 1e+196.
      {"weights of 1e-38 and 1e-53 beside 0.82 and 0.18", {"21", "21", "37", "9.98", "35.199"}, {"1.2e-23", "2e+13", "1e+271", "1e+300", "1e+198"}, {"-.479", "-.8", ".2", ".7", ".02", ".2", "-.8", "-.6", "-.47", ".24"}, "", true, false,
       {{26, {"23.490", "1.54514279e+98", "0.8246|0.0000", "0.0000|0.8246", "0.0000", "0.0000", "0.1754"}}, {31, {"26.192", "3.22183990e+98", "0.6343|0.0000", "0.0000|0.6343", "0.0000", "0.0000", "0.3657"}}},
       {}},
  };
  for (const ExtremeCase& c : cases) expectCase(c);
}

}  // namespace
