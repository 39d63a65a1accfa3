/*
 * Holds the table of representative sessions that each calculator is measured with, and carries
 * their actions out on a main window as a user would. typicalInputs builds the table once, on its
 * first call, as a function-local static. Each entry pairs a calculator code with a name and a
 * list of actions made by the box, field, radio, press and scroll shorthands, and the builders
 * here produce the long action lists of the stress cases. enterTypical performs Box actions
 * through typeIntoBox, which clicks a box before typing into it, while Field and Radio act on the
 * window directly. Press and Scroll are left to the caller, which uses scrollTypical for the
 * latter.
 */
#include "typical_inputs.h"

#include <algorithm>
#include <string>

#include "app/window_events.h"
#include "flow/table_scroll.h"
#include "input/buttons.h"
#include "window/main_window.h"

namespace {

// Mean-Variance Analysis with eight assets and a safe asset, assets 1 and 2
// alike and correlated 1: the frontier is found over supports at every point.
// Means, then deviations, of eight assets whose first two are the same.
constexpr const char* kTwiceTheSame[16] = {"10", "10", "6", "7", "8", "9", "11", "12",
                                           "20", "20", "10", "12", "14", "16", "22", "25"};
// The same with deviations at both ends of the boxes' range.
constexpr const char* kTwiceTheSameFar[16] = {"10",      "10",      "6",       "7",       "8",      "9",       "11",      "12",
                                              "9999999", "9999999", ".000001", "1234567", ".00012", "5000000", "7654321", ".0345"};

// The same with means at both ends of the range too.
constexpr const char* kTwiceTheSameFarMeans[16] = {
    "9999999", "9999999", "-999999", ".000007", "8000000", "-.00009", "1000000", "12",
    "9999999", "9999999", ".000001",  "1234567", ".00012",  "5000000",  "7654321", ".0345"};

// Builds one Mean-Variance session from sixteen values taken in order: the asset count, then means
// and deviations, then the 28 correlations with only the first set to 1, then the safe return;
// each of the three tables above gives one variant.
std::vector<TypicalAction> eightAssetsTwiceTheSame(const char* const (&values)[16]) {
  // The count goes into the field where it stands, with no box clicked, and is pressed before any
  // box is typed; boxes 1 to 45 are typed only after that press.
  std::vector<TypicalAction> a = {field("8"), press()};
  // values[k - 1] maps box 1 to the first entry: the first eight entries are means, the last eight
  // deviations, so the two alike assets sit in boxes 1, 2, 9 and 10.
  for (Int64 k = 1; k <= 16; ++k) a.push_back(box(k, values[k - 1]));
  // Eight assets have 8·7/2 = 28 pairs, hence boxes 17 to 44; taken row by row, as in
  // eightAssetsInPairs, box 17 is the pair of assets 1 and 2, the one given 1, and every other
  // pair gets .3.
  for (Int64 k = 17; k <= 44; ++k) a.push_back(box(k, k == 17 ? "1" : ".3"));
  // Box 45 takes the safe asset's return; the final press runs the procedure on all these entries.
  a.push_back(box(45, "2"));
  a.push_back(press());
  return a;
}

// Implicit Return: twenty amounts C(19, k) (-1)^k times 10,000 a year
// apart (the largest 923,780,000, ten characters with a minus sign), which
// cancel to the 19th order at 0% (1e+4 r^19 / (1 + r)^20), and a price.
// Against 1 the rate (186.47%) lies far from 0%; against 0 it is 0% itself,
// a root of order 19, whose sides are settled exactly at every rate near it.
std::vector<TypicalAction> cancellingTwentyFlows(const char* price) {
  std::vector<TypicalAction> a;
  // c starts at C(19, 0) = 1; each pass writes term k and then steps c on to the next binomial
  // coefficient.
  long long c = 1;
  for (Int64 k = 0; k < 20; ++k) {
    // Years 1 to 20 go in boxes 1 to 20, one year apart.
    const std::string years = std::to_string(k + 1);
    // Even k gives a positive amount, odd k a negative one: k = 0 gives 10000, k = 1 gives
    // -190000, k = 2 gives 1710000.
    const std::string amount = std::to_string((k % 2 == 0 ? c : -c) * 10000);
    a.push_back(box(k + 1, years.c_str()));
    a.push_back(box(k + 21, amount.c_str()));
    // C(19, k)·(19 - k) equals C(19, k + 1)·(k + 1), so the integer division is exact: 1 → 19 →
    // 171 → 969. The largest product, 92378·10, stays far inside long long; at k = 19 c becomes 0
    // and is not used again.
    c = c * (19 - k) / (k + 1);
  }
  // The price goes in box 41, after the forty boxes of years and amounts; the table calls this
  // builder with "1" and with "0".
  a.push_back(box(41, price));
  a.push_back(press());
  return a;
}

// Implicit Return: twenty flows half a year apart, alternating in sign:
// 22,025,000 and -12,127,515 first, which alone cross a price of 1e+7 at
// 21.2201% and 21.330225%, then 1,000 each; with them the crossings lie
// at 19.91% and 22.67%. The coefficients change sign 19 times: every level
// of the present value's derivative sums is worked out.
std::vector<TypicalAction> closeTwentyFlows() {
  std::vector<TypicalAction> a;
  for (Int64 k = 1; k <= 20; ++k) {
    // k / 2 is integer division and odd k add ".5": k = 1 gives "0.5", k = 2 gives "1", k = 3
    // gives "1.5", up to k = 20 giving "10".
    const std::string years = std::to_string(k / 2) + (k % 2 == 1 ? ".5" : "");
    // The first two amounts are the large pair; from k = 3 on, odd k get 1000 and even k -1000, so
    // the sign changes at every step.
    const std::string amount = k == 1 ? "22025000" : k == 2 ? "-12127515" : (k % 2 == 1 ? "1000" : "-1000");
    // Times go in boxes 1 to 20 and their amounts in the matching boxes 21 to 40.
    a.push_back(box(k, years.c_str()));
    a.push_back(box(k + 20, amount.c_str()));
  }
  // The price is typed in exponent form, "1e7", into box 41.
  a.push_back(box(41, "1e7"));
  a.push_back(press());
  return a;
}

// Eight assets in four pairs correlated `pair` within and 0 across, and a
// safe asset. With a correlation of -1 and equal deviations each pair holds
// a portfolio of no variance; with a correlation of 1 the systems of the
// procedure that hold a pair are singular.
std::vector<TypicalAction> eightAssetsInPairs(const char* const (&deviations)[8], const char* pair) {
  std::vector<TypicalAction> a = {field("8"), press()};
  // The means are fixed; only the deviations and the within-pair correlation vary between calls.
  const char* means[8] = {"1", "2.5", "3", "4.75", "5", "6.125", "7", "8"};
  for (Int64 k = 1; k <= 8; ++k) a.push_back(box(k, means[k - 1]));
  // deviations[k - 9] puts the first deviation in box 9, right after the eight means.
  for (Int64 k = 9; k <= 16; ++k) a.push_back(box(k, deviations[k - 9]));
  // k walks boxes 17 to 44, one per pair i < j, row by row.
  Int64 k = 17;
  for (Int64 i = 1; i <= 8; ++i) {
    // Only pairs with odd i and j = i + 1, that is (1, 2), (3, 4), (5, 6) and (7, 8), get `pair`;
    // the other 24 boxes get 0.
    for (Int64 j = i + 1; j <= 8; ++j) a.push_back(box(k++, i % 2 == 1 && j == i + 1 ? pair : "0"));
  }
  // Safe return 2 in box 45, then the press that runs the procedure.
  a.push_back(box(45, "2"));
  a.push_back(press());
  return a;
}
// Eight assets, variances and covariances typed (the first page's radio
// buttons 3 and 5): means, variances, the 28 covariances by row, and the
// safe return, or no safe asset where it is null.
std::vector<TypicalAction> eightAssetsOfVariances(const char* const (&means)[8], const char* const (&variances)[8],
                                                  const char* const (&covariances)[28], const char* safe) {
  // The radio buttons are clicked before the count and its press, so they act on the first page;
  // with no safe return, radio button 1 is clicked too and box 45 is never typed.
  std::vector<TypicalAction> a = {radio(3), radio(5)};
  if (safe == nullptr) a.push_back(radio(1));
  a.push_back(field("8"));
  a.push_back(press());
  // Boxes 1 to 8 take the means, 9 to 16 the variances and 17 to 44 the covariances, in the same
  // row order as eightAssetsInPairs.
  for (Int64 k = 1; k <= 8; ++k) a.push_back(box(k, means[k - 1]));
  for (Int64 k = 9; k <= 16; ++k) a.push_back(box(k, variances[k - 9]));
  for (Int64 k = 17; k <= 44; ++k) a.push_back(box(k, covariances[k - 17]));
  if (safe != nullptr) a.push_back(box(45, safe));
  a.push_back(press());
  return a;
}
// Variances from .000001 to 9,999,999 with one covariance, the other assets
// uncorrelated with all else.
constexpr const char* kFarMeans[8] = {"9999010", "724805", "8052324", "8052324", "9999329", "-284810", "6150855",
                                      "7375735"};
constexpr const char* kFarVariances[8] = {"6", "1000", "9999999", "3000000", "9999999", ".000001", "8000000",
                                          "9999999"};
// The one nonzero entry, index 10, lands in box 27: row 1 holds the seven pairs (1, j), and row 2
// starts at index 7 with (2, 3), so index 10 is the covariance of assets 2 and 6.
constexpr const char* kFarCovariances[28] = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-.03", "0", "0", "0",
                                             "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};

// Equal deviations in every pair; used with a correlation of -1.
constexpr const char* kPairsAlike[8] = {"9999999", "9999999", "9999999", "9999999",
                                        "9999999", "9999999", "9999999", "9999999"};
// Deviations equal within each pair but different across pairs; used with a correlation of 1.
constexpr const char* kPairsApart[8] = {"9999999", "9999999", "2000000", "2000000",
                                        "3000000", "3000000", "1000000", "1000000"};

}  // namespace

// Built on the first call and returned by reference afterwards, so the reference stays valid and
// the builders above run only once; a code may appear in many entries, each entry being a separate
// session.
const std::vector<TypicalInput>& typicalInputs() {
  static const std::vector<TypicalInput> inputs = {
      {3, "50 years of saving grown to its wealth, then back to the data",
       {box(1, "50"), box(2, "100"), box(3, "5"), box(4, "7"), press(), press()}},
      {3, "the months to a million", {radio(0), box(2, "100"), box(3, "5"), box(4, "7"), box(5, "1000000"), press()}},
      {3, "the return that reaches a million",
       {radio(3), box(1, "50"), box(2, "100"), box(3, "5"), box(5, "1000000"), press()}},
      {4, "the spending half a million pays over 20 years",
       {box(1, "20"), box(2, "500000"), box(3, "7"), box(4, "2"), press()}},
      {4, "the return that pays 3,000 a month",
       {radio(2), box(1, "20"), box(2, "500000"), box(4, "2"), box(5, "3000"), press()}},
      {5, "a single filer's taxes, then a head of household's",
       {box(1, "45000"), press(), press(), radio(3), press()}},
      {6, "saving for college in 17 years",
       {box(1, "25000"), box(2, "5"), box(3, "17"), box(4, "7500"), box(5, "7"), press()}},
      {15, "a 10-year bond priced, then its horizon table",
       {box(1, "2"), box(2, "20"), box(3, "50"), box(4, "1000"), box(5, "8"), press(), field("8.25"), press()}},
      {15, "a 30-year bond's yield",
       {radio(0), box(1, "2"), box(2, "60"), box(3, "35"), box(4, "1000"), box(6, "950"), press()}},
      {11, "a dollar for 50 years at 10%", {box(1, "0"), box(11, "1"), box(21, "10"), box(22, "50"), press()}},
      {11, "ten flows valued in 2.5 years",
       {box(1, "1"), box(2, "2"), box(3, "3"), box(4, "4"), box(5, "5"), box(6, "6"), box(7, "7"), box(8, "8"),
        box(9, "9"), box(10, "10"), box(11, "-500"), box(12, "60"), box(13, "60"), box(14, "60"), box(15, "60"),
        box(16, "60"), box(17, "60"), box(18, "60"), box(19, "60"), box(20, "560"), box(21, "7.5"), box(22, "2.5"),
        press()}},
      {12, "three rates of return, then back to the data",
       {box(1, "1"), box(2, "2"), box(3, "3"), box(21, "-3600"), box(22, "4310"), box(23, "-1716"), box(41, "-1000"),
        press(), press()}},
      {12, "a ten-year bond's yield from twenty dated flows",
       {box(1, ".5"), box(2, "1"), box(3, "1.5"), box(4, "2"), box(5, "2.5"), box(6, "3"), box(7, "3.5"), box(8, "4"),
        box(9, "4.5"), box(10, "5"), box(11, "5.5"), box(12, "6"), box(13, "6.5"), box(14, "7"), box(15, "7.5"),
        box(16, "8"), box(17, "8.5"), box(18, "9"), box(19, "9.5"), box(20, "10"), box(21, "40"), box(22, "40"),
        box(23, "40"), box(24, "40"), box(25, "40"), box(26, "40"), box(27, "40"), box(28, "40"), box(29, "40"),
        box(30, "40"), box(31, "40"), box(32, "40"), box(33, "40"), box(34, "40"), box(35, "40"), box(36, "40"),
        box(37, "40"), box(38, "40"), box(39, "40"), box(40, "1040"), box(41, "950"), press()}},
      {12, "amounts of 1e+6 a year apart that cancel to fourth order near 10%",
       {box(1, "1"), box(2, "2"), box(3, "3"), box(4, "4"), box(5, "5"), box(21, "1000000"), box(22, "-4400000"),
        box(23, "7260000"), box(24, "-5324000"), box(25, "1464100"), box(41, ".05"), press()}},
      {12, "twenty amounts that cancel to the 19th order, a price of 1", cancellingTwentyFlows("1")},
      {12, "twenty amounts that cancel to the 19th order, a price of 0", cancellingTwentyFlows("0")},
      {12, "twenty flows half a year apart, alternating in sign", closeTwentyFlows()},
      {13, "a growing annual annuity, its table and back",
       {box(1, "10"), box(2, "5"), box(3, "1"), box(4, "20"), box(5, "7.25"), press(), press(), press()}},
      {13, "monthly payments for 30 years",
       {box(1, "1000"), box(2, "3"), box(3, "12"), box(4, "360"), box(5, "6"), press(), press()}},
      {16, "forward rate of 2- and 3-year zeros", {box(1, "2"), box(2, "5.25"), box(3, "3"), box(4, "4.65"), press()}},
      {7, "a projection from 25 to 80, its chart, its table again",
       {box(1, "100000"), box(2, "40000"), box(3, "30000"), box(4, "5"), box(5, "5"), box(6, "5"), box(7, "25"),
        box(8, "65"), box(9, "80"), box(10, "7"), press(), press(), press()}},
      {7, "300 years of projection, and its chart",
       {box(1, "-5000"), box(2, "40000"), box(3, "30000"), box(4, "3"), box(5, "2"), box(6, "4"), box(7, "0"),
        box(8, "65"), box(9, "299"), box(10, "7"), press(), press()}},
      {8, "a three-year monthly lease", {box(1, "25000"), box(2, "1000"), box(3, "12"), box(4, "36"), box(5, "500"),
                                        box(6, "12500"), press()}},
      {8, "a lease of 99,999,999 payments", {box(1, "25000"), box(3, "12"), box(4, "99999999"), box(5, "400"),
                                              box(6, "-900"), press()}},
      {17, "a quarterly dividend stock priced, then back to the data",
       {box(1, "4"), box(2, "2.65"), box(3, "4.5"), box(4, "9.25"), press(), press()}},
      {17, "the growth rate implied by a price",
       {radio(0), box(1, "4"), box(2, "2.65"), box(4, "9.25"), box(5, "56.75"), press()}},
      {19, "the return over 10 and 2.5 years",
       {box(1, "10"), box(2, "3"), box(3, "5"), box(4, "5"), box(5, "20"), box(6, "20"), press(), box(1, "2.5"),
        press()}},
      {19, "a return next to -100% over 0.01 and 0.0001 years",
       {box(1, "0.01"), box(2, "3"), box(3, "5"), box(4, "5"), box(5, "20"), box(6, "14.03"), press(),
        box(1, "0.0001"), press()}},
      {19, "the nearer of two returns round one peak",
       {box(1, "27"), box(2, "357387"), box(3, "-99.9"), box(4, "-332"), box(5, "15"), box(6, "511.26"), press()}},
      {22, "a one-year call valued", {box(1, "100"), box(2, "100"), box(3, "365"), box(4, "5"), box(5, "20"), press()}},
      {22, "the standard deviation implied by a 30-day call",
       {radio(0), box(1, "100"), box(2, "100"), box(3, "30"), box(4, "5"), box(6, "3"), press()}},
      {22, "a one-day call priced a cent below the stock's price",
       {radio(0), box(1, "100"), box(2, "100"), box(3, "1"), box(4, "5"), box(6, "99.99"), press()}},
      {18, "a three-stage quarterly stock priced",
       {radio(2), radio(7), press(), box(1, "0.5"), box(2, "8"), box(3, "12"), box(4, "12"), box(5, "8"), box(7, "5"),
        box(11, "10"), press()}},
      {18, "required return of five monthly stages of 99,999,999 months",
       {radio(4), radio(8), press(), radio(0), box(1, "1"), box(2, "99999999"), box(3, "20"), box(4, "99999999"),
        box(5, "15"), box(6, "99999999"), box(7, "10"), box(8, "99999999"), box(9, "5"), box(10, "3"),
        box(12, "40"), press()}},
      {18, "required return of 2,000 years at 50%",
       {radio(1), press(), radio(0), box(1, "1"), box(2, "2000"), box(3, "50"), box(5, "5"), box(12, "10"), press()}},
      {18, "required return 1e-15 above the growth rate, between two doubles",
       {radio(7), press(), radio(0), box(1, "0.0000001"), box(3, "5"), box(12, "99999999"), press()}},
      {18, "required return 1.2e-156 above a final rate of 71,439,315%",
       {radio(1), press(), radio(0), box(1, "271.52"), box(2, "28"), box(3, "21.00"), box(5, "71439315"),
        box(12, "339.78"), press()}},
      {21, "three assets and a safe asset: grid, table, chart, table",
       {field("3"), press(), box(1, "5"), box(2, "10"), box(3, "15"), box(4, "10"), box(5, "20"), box(6, "30"),
        box(7, ".2"), box(8, "0"), box(9, "-.1"), box(10, "2"), press(), press(), press()}},
      {21, "eight assets, two of them the same (every system singular)", eightAssetsTwiceTheSame(kTwiceTheSame)},
      {21, "the same, deviations .000001 to 9,999,999", eightAssetsTwiceTheSame(kTwiceTheSameFar)},
      {21, "the same, means -999,999 to 9,999,999 too", eightAssetsTwiceTheSame(kTwiceTheSameFarMeans)},
      {21, "eight assets of deviation 9,999,999 hedged in pairs", eightAssetsInPairs(kPairsAlike, "-1")},
      {21, "eight assets correlated 1 in pairs", eightAssetsInPairs(kPairsApart, "1")},
      {21, "eight assets of variances .000001 to 9,999,999, six uncorrelated with all else",
       eightAssetsOfVariances(kFarMeans, kFarVariances, kFarCovariances, "2500000")},
      {21, "the same without a safe asset", eightAssetsOfVariances(kFarMeans, kFarVariances, kFarCovariances, nullptr)},
      {14, "a 30-year mortgage's payment, then its schedule",
       {box(1, "250000"), box(2, "6.5"), box(3, "12"), box(4, "360"), press(), press()}},
      {14, "the rate of a car loan", {radio(1), box(1, "25000"), box(3, "12"), box(4, "60"), box(5, "495"), press()}},
      {14, "the payments a year of a loan at a negative rate",
       {radio(2), box(1, "1300"), box(2, "-5"), box(4, "12"), box(5, "100"), press()}},
      {14, "the number of payments barely above the interest",
       {radio(3), box(1, "1000"), box(2, "12"), box(3, "12"), box(5, "10.01"), press(), press()}},
      {14, "ten digits of payments: the table refused",
       {box(1, "9999999999"), box(2, "0"), box(3, "12"), box(4, "9999999999"), press(), press()}},
      {14, "the longest schedule listed: its table, first, middle and last pages",
       {box(1, "1000000"), box(2, "0.1"), box(3, "52"), box(4, "100000"), press(), press(), scroll(49990),
        scrollToEnd()}},
      {14, "a rate far below 0 whose Newton steps leave their bracket",
       {radio(1), box(1, "9082521308"), box(3, "158782690"), box(4, "1459878"), box(5, "5"), press()}},
      {10, "a 30-year mortgage with fees and a penalty, then back to the data",
       {box(1, "200000"), box(2, "6.75"), box(3, "30"), box(4, "12"), box(5, "4500"), box(6, "5000"), press(),
        press()}},
      {10, "daily payments over 100 years", {box(1, "1000"), box(2, "5"), box(3, "100"), box(4, "365"), box(5, "10"),
                                            box(6, "-2000"), press()}},
  };
  return inputs;
}

// The click is skipped when gBoxNumber already names box n; otherwise a mouse-down at gBoxLeft(n)
// + gWidth / 2 and gBoxTop(n) + gHeight / 2 goes through Event_MouseDown, as a user's click does.
void typeIntoBox(MainWindow& w, Int64 n, const std::string& text) {
  if (w.gBoxNumber != n) Event_MouseDown(w, w.gBoxLeft(n) + w.gWidth / 2, w.gBoxTop(n) + w.gHeight / 2);
  // userEdit then types over whatever text the field holds.
  w.controls.editBox.userEdit(text);
}

// Box actions click before typing; Field types into the field wherever it stands, so the box it
// fills depends on the actions before it; Radio passes its index to choiceButtonClicked.
void enterTypical(MainWindow& w, const TypicalAction& a) {
  switch (a.kind) {
    case TypicalAction::Box:
      typeIntoBox(w, a.index, a.text);
      break;
    case TypicalAction::Field:
      w.controls.editBox.userEdit(a.text);
      break;
    case TypicalAction::Radio:
      choiceButtonClicked(w, a.index);
      break;
    // Press and Scroll do nothing here; the caller carries them out.
    case TypicalAction::Press:
    case TypicalAction::Scroll:
      break;
  }
}

void scrollTypical(MainWindow& w, const TypicalAction& a) {
  ScrollBar& bar = w.controls.resultsScrollBar;
  // A positive index is clamped to bar.maximum, while 0 goes straight to the maximum: with a
  // maximum of 49000, scroll(49990) would set 49000, and scrollToEnd always sets the maximum.
  bar.value = a.index > 0 ? std::min(a.index, bar.maximum) : bar.maximum;
  // The value is set directly, then the change handler is called by hand, as after a drag, even
  // when the value is unchanged.
  ResultsScrollBar_ValueChanged(w);
}
