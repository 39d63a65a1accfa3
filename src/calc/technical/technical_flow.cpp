#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "calc/technical/example_charts.h"
#include "calc/technical/random_series.h"
#include "calc/technical/technical_screens.h"
#include "calc/technical/technical_state.h"
#include "input/buttons.h"
#include "core/numeric.h"
#include "render/chart_frame.h"
#include "render/text_layout.h"
#include "window/host.h"
#include "window/main_window.h"

namespace {

constexpr std::array<const char*, kSignalButtons> kSignalCaptions = {"Bull", "Bear", "Support", "Resist"};

// The explanation beside the example chart: the same first line and second
// paragraph for every example, three lines of its own in between.
const char* const kExplanationStart = "Technical analysts look for stock price patterns that foretell future price";
const char* const kExplanationEnd[3] = {
    "\rDo you think that you can use technical analysis to select profitable stock",
    "investments?  Click a button to see other examples or click the Begin button for",
    "a 5-example test of your stock-picking prowess.",
};
const char* const kExampleWords[kExampleCount][3] = {
    {"movements.  For example, this vertical-line chart suggests that this stock's",
     "price is trending upward within a definite channel. (Each vertical line spans",
     "that day's high and low prices; the horizontal slash shows the closing price.)"},
    {"movements.  This chart shows a bullish trend with each peak in the stock's",
     "price higher than the previous peak, and each valley higher than the",
     "previous valley; a break in this pattern would be bearish."},
    {"movements.  This chart shows a bearish trend with each peak in the stock's",
     "price lower than the previous peak, and each valley lower than the",
     "previous valley; a break in this pattern would be bullish."},
    {"movements.  This chart shows a support level at 50, perhaps because",
     "investors have become accustomed to thinking that the price won't fall",
     "below 50.  A piercing of this support level would be bearish."},
    {"movements.  This chart shows a resistance level at 50, perhaps because",
     "investors have become accustomed to thinking that the price won't rise",
     "above 50.  A piercing of this resistance level would be bullish."},
};

bool captionIsOkay(const std::string& caption) {
  std::string c = caption;
  std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return c == "okay";
}

bool inChart(const MainWindow& w, Int64 k, Int64 x, Int64 y) {
  const GraphModule& gm = w.graphModule;
  return gm.gGraphLeft(k) < x && x < gm.gGraphRight(k) && gm.gGraphTop(k) < y && y < gm.gGraphBottom(k);
}

// A price chart of the exercise in `box`: 100 days, prices 40 to 60.
void setPriceChart(GraphModule& gm, Int64 k, const ChartBox& box) {
  setChart(gm, k,
           {.left = box.left,
            .top = box.top,
            .right = box.right,
            .bottom = box.bottom,
            .minX = 0.0,
            .maxX = 100.0,
            .minY = 40.0,
            .maxY = 60.0,
            .majorXMarks = 5,
            .majorYMarks = 4,
            .kind = ChartHighLow,
            .xLabel = "Day",
            .yLabel = " Price"});
}

// Chart k of a turn: two charts one above the other, each plot 200 pixels
// wide, 2 pixels a day.
ChartBox turnChartBox(const GraphModule& gm, Int64 k) {
  return {.left = kTurnChartLeft,
          .top = k == 1 ? 20 : 168,
          .right = kTurnChartLeft + 2 * gm.gXaxis + 200,
          .bottom = k == 1 ? 157 : 305};
}

// The example chart, 300 pixels wide, centred; chart 2 waits in its place
// on the turn screen.
void setUpCharts(MainWindow& w) {
  GraphModule& gm = w.graphModule;
  gm.gXaxis = 18;
  gm.gYaxis = 20;
  const Int64 left = truncToInt64(static_cast<double>(w.width() - 300) / 2.0);
  const Int64 bottom = std::min<Int64>(415, w.height() - 50);
  setPriceChart(gm, 1, {.left = left, .top = 150, .right = left + 300, .bottom = bottom});
  setPriceChart(gm, 2, turnChartBox(gm, 2));
}

const char* const kTurnInstructions[6] = {
    "The prices have been adjusted so",     "that the price is 50 on the 100th day.",
    "Click the chart of the stock you think", "did better over the next 30 days,",
    "and also click the button that best",  "describes the reason for your choice.",
};

// The closing text: twelve fragments always, the thirteenth by the count of
// claimed patterns, the last two only when there was at least one.
const char* const kClosingText[12] = {
    "This game is intended to illustrate the important principle that data",
    "mining can identify patterns even in completely random data.  This is why",
    "we should be skeptical of statistical tests of theories or models that",
    "were selected by examining the data beforehand.",
    "\rAll the stock prices used in this games are, in fact, fictitious data",
    "created by a random number generator.  For each day's prices, the program",
    "selected 1, 2 or 3 ten times, with the price going up 25 cents if the",
    "randomly selected number was 1, down 25 cents if 2, and unchanged if 3.",
    "\rI looked at data generated by this program to select the initial examples",
    "of a bull market and other patterns.  The price charts for your choices were",
    "generated as you played and reflected whatever random numbers occurred.  If",
    "you play again, you will get different data and have another opportunity to",
};
const char* const kClosingTail[2] = {
    "enough, you can find patterns even in completely random data.  This is why",
    "theories should be specified before looking at the data, not after.",
};

const char* closingWords(Int64 claimed) {
  if (claimed == 0) return "identify patterns if you look closely.";
  if (claimed < 3) return "find patterns, just as you sometimes did with these data.  If you look hard";
  if (claimed < 5) return "find patterns, just as you usually did with these data.  If you look hard";
  return "find patterns, just as you did every time with these data.  If you look hard";
}

// Writes `texts` as text block gWindow from message entry 1, in one column.
void writeBlock(MainWindow& w, const std::vector<std::string>& texts, Int64 left, Int64 right) {
  Int64 n = 0;
  for (const std::string& t : texts) {
    ++n;
    w.gMsg(n) = t;
    w.gLeft(n) = left;
    w.gRight(n) = right;
    w.gJustify(n) = JustifyLeft;
  }
  w.gFirst(w.gWindow) = 1;
  w.gLast(w.gWindow) = n;
}

// Shows example `type` in chart 1 and lays out its explanation as text block
// 1 (the example screen's).
void showExample(MainWindow& w, TechnicalState& s, Int64 type) {
  s.example = type;
  s.charts[0] = exampleSeries(type);
  storePriceSeries(w.graphModule, 1, s.charts[0]);

  std::vector<std::string> texts = {kExplanationStart};
  for (Int64 i = 0; i < 3; ++i) {
    // Only the examples 0 to 4 reach this screen; any other number keeps the
    // three lines empty.
    texts.emplace_back(type >= 0 && type < kExampleCount ? kExampleWords[type][i] : "");
  }
  texts.insert(texts.end(), std::begin(kExplanationEnd), std::end(kExplanationEnd));
  writeBlock(w, texts, 20, w.width() - 20);
  textFixer(w, w.gWindow, 20, 20, 40);
}

// Both charts of a turn get new random series, the upper one drawn first.
void dealCharts(MainWindow& w, TechnicalState& s) {
  for (Int64 k = 1; k <= 2; ++k) {
    PriceDays& series = s.charts[static_cast<std::size_t>(k - 1)];
    series = randomSeries(*w.host);
    storePriceSeries(w.graphModule, k, series);
  }
}

void setUpTurnScreen(MainWindow& w) {
  Controls& c = w.controls;
  const Int64 column = kTurnChartLeft + 245;
  writeBlock(w, {std::begin(kTurnInstructions), std::end(kTurnInstructions)}, column, w.width() - 20);
  textFixer(w, w.gWindow, 40, 20, column);

  for (auto& b : c.colorButton) b.visible = false;
  setChoiceButtonsVisible(w, 0, kReasonButtons - 1, true);
  c.okayButton.caption = "Okay";
  c.okayButton.visible = false;

  for (Int64 k = 1; k <= 2; ++k) setPriceChart(w.graphModule, k, turnChartBox(w.graphModule, k));
}

void showDebriefing(MainWindow& w, TechnicalState& s) {
  const Int64 claimed = s.claimedPatterns;
  w.gWindow = DebriefingScreen;
  std::vector<std::string> texts(std::begin(kClosingText), std::end(kClosingText));
  texts.emplace_back(closingWords(claimed));
  if (claimed > 0) texts.insert(texts.end(), std::begin(kClosingTail), std::end(kClosingTail));
  writeBlock(w, texts, 30, w.width() - 30);
  textFixer(w, w.gWindow, 32, 20, 50);

  setChoiceButtonsVisible(w, 0, kReasonButtons - 1, false);
  s.pickedChart = 0;
  s.pickedReason = 0;
  w.host->refresh();
  w.controls.okayButton.visible = false;
}

}  // namespace

void setUpTechnical(MainWindow& w) {
  Controls& c = w.controls;
  c.okayButton.caption = "Begin";

  // Four buttons 80 wide with 25-pixel gaps: 395 pixels, centred.
  for (Int64 i = 0; i < kSignalButtons; ++i) {
    Control& b = c.colorButton[static_cast<std::size_t>(i)];
    b.width = 80;
    b.left = roundToInt64(static_cast<double>(w.width() - 395) / 2.0 + 105.0 * static_cast<double>(i));
    b.visible = true;
    b.caption = kSignalCaptions[static_cast<std::size_t>(i)];
  }
  // The reasons stay hidden until the first turn.
  for (Int64 i = 0; i < kReasonButtons; ++i) {
    Control& b = c.choiceButton[static_cast<std::size_t>(i)];
    b.left = kTurnChartLeft + 265;
    b.top = 130 + 25 * i;
  }

  setUpCharts(w);
  showExample(w, w.calculator.get<TechnicalState>(), 0);
}

void technicalSignal(MainWindow& w, Int64 index) {
  // The SignalButtons act only where they are shown.
  if (index < 0 || index >= kSignalButtons || w.gWindow != EntryScreen) return;
  showExample(w, w.calculator.get<TechnicalState>(), index + 1);
  w.host->refresh();
}

void technicalReason(MainWindow& w, Int64 index) {
  // The ReasonButtons act only during a turn.
  if (index < 0 || index >= kReasonButtons || w.gWindow != TurnScreen) return;
  TechnicalState& s = w.calculator.get<TechnicalState>();
  s.pickedReason = index + 1;
  if (s.pickedChart > 0) w.controls.okayButton.visible = true;
}

void technicalChartPick(MainWindow& w, Int64 x, Int64 y) {
  // The example screen's "Begin" caption: its chart is no pick.
  if (!captionIsOkay(w.controls.okayButton.caption)) return;
  TechnicalState& s = w.calculator.get<TechnicalState>();
  for (Int64 k = 1; k <= 2; ++k) {
    if (inChart(w, k, x, y)) {
      s.pickedChart = k;
      w.host->refresh();
      if (s.pickedReason > 0) w.controls.okayButton.visible = true;
    }
  }
}

std::vector<PickZone> technicalPickZones(const MainWindow& w) {
  if (w.gWindow != TurnScreen || !captionIsOkay(w.controls.okayButton.caption)) return {};
  const GraphModule& gm = w.graphModule;
  const Int64 picked = w.calculator.get<TechnicalState>().pickedChart;
  const char* const names[2] = {"Upper chart", "Lower chart"};
  std::vector<PickZone> zones;
  for (Int64 k = 1; k <= 2; ++k) {
    zones.push_back({.left = gm.gGraphLeft(k),
                     .top = gm.gGraphTop(k),
                     .right = gm.gGraphRight(k),
                     .bottom = gm.gGraphBottom(k),
                     .name = names[k - 1],
                     .picked = picked == k});
  }
  return zones;
}

void technicalPlay(MainWindow& w) {
  // The exercise is over: the main button has no step left.
  if (w.gWindow == DebriefingScreen) return;
  TechnicalState& s = w.calculator.get<TechnicalState>();
  const bool turnShown = s.turnsStarted > 0;
  // The button shows during a turn only once a chart and a reason are picked;
  // a press without both is not a step.
  if (turnShown && (s.pickedChart == 0 || s.pickedReason < 1 || s.pickedReason > kReasonButtons)) return;

  if (turnShown && s.pickedReason != kNoIdea) ++s.claimedPatterns;
  if (s.turnsStarted >= kTurns) {
    showDebriefing(w, s);
    return;
  }

  w.gWindow = TurnScreen;
  if (turnShown) {
    w.controls.choiceButton[static_cast<std::size_t>(s.pickedReason - 1)].value = false;
    w.controls.okayButton.visible = false;
  } else {
    setUpTurnScreen(w);
  }
  dealCharts(w, s);
  s.pickedChart = 0;
  s.pickedReason = 0;
  ++s.turnsStarted;
  w.host->refresh();
}
