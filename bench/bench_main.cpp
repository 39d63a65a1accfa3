// The time of one main-button press with its repaint, and of one repaint
// alone, for every calculator in the table: at its representative entries
// and at the slowest entries found by a search over what the boxes accept
// (counts as large as the field can hold, rates at their limits, and random
// sessions of hostile entries). The goal: every press with its repaint under
// 1 ms in a Release build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/all_calculators.h"
#include "flow/okay_button.h"
#include "input/boxes.h"
#include "input/buttons.h"
#include "support/session_driver.h"
#include "typical_inputs.h"
#include "window/screen_table.h"

namespace {

constexpr double kGoalMs = 1.0;

// Entries at the limits of what a box of `limit` characters accepts: its
// largest and smallest numbers, rates next to -100%, and small counts.
std::string extremeEntry(std::mt19937_64& random, Int64 limit) {
  const std::size_t n = static_cast<std::size_t>(std::max<Int64>(limit, 1));
  const std::string largest(n, '9');
  const std::string smallest = n >= 2 ? "." + std::string(n - 2, '0') + "1" : "1";
  const std::string entries[] = {largest,     "-" + largest.substr(1), smallest,   "-" + smallest.substr(0, n - 1),
                                 "-99.9999",  "-99.99999",             "1",        "0",
                                 "12",        "99999.99",              "100",      "365",
                                 "2",         "50",                    "3652.63",  "-50"};
  std::string text = entries[random() % (sizeof entries / sizeof entries[0])];
  if (text.size() > n) text.resize(n);
  return text;
}

// A program state just before a press (or a repaint), kept for the benchmark.
struct Saved {
  std::shared_ptr<SessionDriver> driver;
  std::optional<MainWindow> state;
  double seconds = 0;
  std::string how;
};

std::string calculatorName(Int64 code) {
  const CalculatorEntry* calc = findCalculator(code);
  return std::to_string(code) + " " + (calc != nullptr ? calc->itemText : std::string("?"));
}

double timePressAndPaint(SessionDriver& d) {
  const auto start = std::chrono::steady_clock::now();
  OkayButton_Action(d.w());
  d.program().paint();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double timePaint(SessionDriver& d) {
  const auto start = std::chrono::steady_clock::now();
  d.program().paint();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool canPress(SessionDriver& d) {
  const Control& okay = d.w().controls.okayButton;
  return okay.visible && okay.enabled;
}

// The search for the slowest press of one calculator and the slowest repaint
// of each of its screens.
struct Slowest {
  Saved press;
  std::map<Int64, Saved> repaint;  // by screen
};

void consider(Slowest& s, const std::shared_ptr<SessionDriver>& d, const MainWindow& before, double seconds,
              const std::string& how) {
  if (seconds > s.press.seconds) s.press = {d, before, seconds, how};
  if (d->w().gProgram != before.gProgram) return;
  const Int64 screen = d->w().gWindow;
  const double paint = timePaint(*d);
  Saved& r = s.repaint[screen];
  if (paint > r.seconds) r = {d, d->w(), paint, how};
}

// Mean-Variance Analysis: random grids of what its boxes accept (7
// characters: 0, or a size from 0.000001 to 9,999,999), most of them of eight
// assets, in each kind of data, and most of them degenerate, where the
// procedure meets singular systems and ties: correlations of 1 and -1,
// assets repeated, means equal, variances 10^26 apart.
constexpr Int64 kMeanVariance = 21;

std::string gridValue(std::mt19937_64& random, bool positive) {
  static const char* const kValues[] = {"9999999", "9999998", ".000001", ".000002", "1234567", "12.3456", "20", "10",
                                        "7.5",     "3",       "1",       ".5",      ".123456", "6543210", "99999.9"};
  std::string v = kValues[random() % (sizeof kValues / sizeof kValues[0])];
  return positive || random() % 3 != 0 ? v : "-" + v;
}

std::vector<TypicalAction> degenerateGrid(std::mt19937_64& random) {
  const Int64 n = random() % 4 == 0 ? 3 + static_cast<Int64>(random() % 5) : 8;
  const bool safe = random() % 2 == 0, variances = random() % 3 == 0, covariances = random() % 3 == 0;
  std::vector<std::string> means, spreads;
  for (Int64 i = 0; i < n; ++i) {
    means.push_back(gridValue(random, false));
    spreads.push_back(gridValue(random, true));
  }
  // Correlations of 1 and -1 in pairs or one group, .3 or 0 elsewhere;
  // assets repeated; means equal.
  const std::string background = random() % 2 == 0 ? ".3" : "0";
  const std::uint64_t shape = random() % 4;
  std::vector<std::vector<std::string>> rho(static_cast<std::size_t>(n), std::vector<std::string>(static_cast<std::size_t>(n), background));
  for (Int64 i = 0; i < n; ++i) {
    for (Int64 j = i + 1; j < n; ++j) {
      const bool pair = i % 2 == 0 && j == i + 1;
      std::string& r = rho[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (shape == 0 && pair) r = "1";
      if (shape == 1 && pair) r = "-1";
      if (shape == 2 && j == 1) {  // asset 2 repeats asset 1
        r = "1";
        means[1] = means[0];
        spreads[1] = spreads[0];
      }
    }
  }
  if (shape == 3) {
    for (Int64 i = 1; i < n; i += 2) means[static_cast<std::size_t>(i)] = means[0];
  }
  std::vector<TypicalAction> a;
  if (!safe) a.push_back(radio(1));
  if (variances) a.push_back(radio(3));
  if (covariances) a.push_back(radio(5));
  a.push_back({TypicalAction::Field, 0, std::to_string(n)});
  a.push_back(press());
  Int64 k = 0;
  for (const std::string& m : means) a.push_back({TypicalAction::Box, ++k, m});
  for (Int64 i = 0; i < n; ++i) {
    const double sd = std::stod(spreads[static_cast<std::size_t>(i)]);
    // A variance as typed: the deviation's square where it fits, else the deviation.
    const std::string v = variances && sd * sd <= 9999999 && sd * sd >= .000001 ? std::to_string(sd * sd) : spreads[static_cast<std::size_t>(i)];
    a.push_back({TypicalAction::Box, ++k, v.substr(0, 7)});
  }
  for (Int64 i = 0; i < n; ++i) {
    for (Int64 j = i + 1; j < n; ++j) {
      const std::string& r = rho[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      std::string c = r;
      if (covariances) {
        const double product = std::stod(spreads[static_cast<std::size_t>(i)]) * std::stod(spreads[static_cast<std::size_t>(j)]);
        const double cov = std::stod(r) * product;
        c = std::abs(cov) <= 9999999 && std::abs(cov) >= .000001 ? std::to_string(cov).substr(0, 7) : "0";
      }
      a.push_back({TypicalAction::Box, ++k, c});
    }
  }
  if (safe) a.push_back({TypicalAction::Box, ++k, random() % 2 == 0 ? means[0] : "2"});
  return a;
}

Slowest searchMeanVariance() {
  Slowest s;
  std::mt19937_64 random(kMeanVariance);
  for (int trial = 0; trial < 400; ++trial) {
    auto d = std::make_shared<SessionDriver>(kMeanVariance);
    for (const TypicalAction& a : degenerateGrid(random)) {
      if (a.kind == TypicalAction::Press) {
        OkayButton_Action(d->w());
      } else {
        enterTypical(d->w(), a);
      }
    }
    if (!canPress(*d)) continue;
    const MainWindow before = d->w();
    // The least of two presses: a single one is at the mercy of the machine.
    double seconds = timePressAndPaint(*d);
    d->w() = before;
    seconds = std::min(seconds, timePressAndPaint(*d));
    consider(s, d, before, seconds, "degenerate grid, trial " + std::to_string(trial));
  }
  return s;
}

Slowest searchSlowest(Int64 code) {
  Slowest s;
  std::mt19937_64 random(static_cast<std::uint64_t>(code) * 104729u + 17u);
  // Every visible box at an extreme, under each radio choice.
  for (int trial = 0; trial < 400; ++trial) {
    auto d = std::make_shared<SessionDriver>(code);
    for (int press = 0; press < 3; ++press) {
      MainWindow& w = d->w();
      const std::uint64_t r = random() % 9;
      if (w.controls.choiceButton[r].visible) choiceButtonClicked(w, static_cast<Int64>(r));
      for (Int64 i = 1; i <= boxCount(w) && w.gBoxShow == 1; ++i) {
        if (w.gBoxVisible(i) != 1) continue;
        d->run({StepKind::TypeInBox, static_cast<std::uint64_t>(i - 1), ""});
        if (w.gBoxNumber == i) w.controls.editBox.userEdit(extremeEntry(random, w.controls.editBox.limitText));
      }
      if (!canPress(*d)) break;
      const MainWindow before = w;
      consider(s, d, before, timePressAndPaint(*d), "extreme entries, trial " + std::to_string(trial));
    }
  }
  // Random sessions of hostile entries.
  for (int session = 0; session < 300; ++session) {
    auto d = std::make_shared<SessionDriver>(code);
    for (const SessionStep& step : randomSession(random, 40)) {
      if (step.kind == StepKind::Main && canPress(*d)) {
        const MainWindow before = d->w();
        consider(s, d, before, timePressAndPaint(*d), "random session " + std::to_string(session));
      } else {
        d->run(step);
      }
    }
  }
  return s;
}

// Restores the saved state, then presses and repaints.
void benchPress(benchmark::State& st, Saved saved) {
  SessionDriver& d = *saved.driver;
  for (auto _ : st) {
    d.w() = *saved.state;
    OkayButton_Action(d.w());
    d.program().paint();
  }
}

// Restoring a state alone: the part of benchPress that is not the press.
void benchRestore(benchmark::State& st, Saved saved) {
  SessionDriver& d = *saved.driver;
  for (auto _ : st) {
    d.w() = *saved.state;
    benchmark::DoNotOptimize(d.w().gProgram);
  }
}

void benchRepaint(benchmark::State& st, Saved saved) {
  SessionDriver& d = *saved.driver;
  d.w() = *saved.state;
  for (auto _ : st) d.program().paint();
}

void registerTypical(const TypicalInput& t) {
  auto d = std::make_shared<SessionDriver>(t.code);
  int presses = 0;
  for (const TypicalAction& a : t.actions) {
    MainWindow& w = d->w();
    switch (a.kind) {
      case TypicalAction::Box:
      case TypicalAction::Field:
      case TypicalAction::Radio:
        enterTypical(w, a);
        break;
      case TypicalAction::Press: {
        const Saved before{d, w, 0, t.name};
        ++presses;
        const std::string name = "press " + calculatorName(t.code) + ": " + t.name + ", press " + std::to_string(presses);
        benchmark::RegisterBenchmark(name.c_str(), benchPress, before)->Unit(benchmark::kMicrosecond);
        OkayButton_Action(w);
        d->program().paint();
        const Saved after{d, d->w(), 0, t.name};
        const std::string repaint =
            "repaint " + calculatorName(t.code) + ": " + t.name + ", screen " + std::to_string(d->w().gWindow);
        benchmark::RegisterBenchmark(repaint.c_str(), benchRepaint, after)->Unit(benchmark::kMicrosecond);
        break;
      }
      case TypicalAction::Scroll: {
        scrollTypical(w, a);
        const ScrollBar& bar = w.controls.resultsScrollBar;
        const Saved scrolled{d, w, 0, t.name};
        const std::string repaint = "repaint " + calculatorName(t.code) + ": " + t.name + ", screen " +
                                    std::to_string(w.gWindow) + " from row " + std::to_string(bar.value);
        benchmark::RegisterBenchmark(repaint.c_str(), benchRepaint, scrolled)->Unit(benchmark::kMicrosecond);
        break;
      }
    }
  }
}

// Collects the slowest press, and says whether every press met the goal.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string name = r.benchmark_name();
      if (name.rfind("press ", 0) != 0) continue;
      const double ms = r.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(r.time_unit);
      if (ms > slowestMs_) {
        slowestMs_ = ms;
        slowest_ = name;
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nSlowest press with its repaint: %.3f ms (%s)\n", slowestMs_, slowest_.c_str());
    std::printf("%s\n", slowestMs_ < kGoalMs ? "Every press with its repaint is under 1 ms."
                                            : "Some press with its repaint takes 1 ms or more.");
  }
  bool metGoal() const { return slowestMs_ < kGoalMs; }

 private:
  double slowestMs_ = 0;
  std::string slowest_;
};

// Registers the press and the repaints a search found slowest.
void registerSlowest(Int64 code, const Slowest& s) {
  if (s.press.driver) {
    const std::string name = "press " + calculatorName(code) + ": slowest found (" + s.press.how + ")";
    benchmark::RegisterBenchmark(name.c_str(), benchPress, s.press)->Unit(benchmark::kMicrosecond);
    const std::string restore = "restore state only " + calculatorName(code) + " (" + s.press.how + ")";
    benchmark::RegisterBenchmark(restore.c_str(), benchRestore, s.press)->Unit(benchmark::kMicrosecond);
  }
  for (const auto& [screen, saved] : s.repaint) {
    const std::string name = "repaint " + calculatorName(code) + ": screen " + std::to_string(screen) +
                             ", slowest found (" + saved.how + ")";
    benchmark::RegisterBenchmark(name.c_str(), benchRepaint, saved)->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  registerAllCalculators();
  for (Int64 code : registeredCodes()) {
    for (const TypicalInput& t : typicalInputs())
      if (t.code == code) registerTypical(t);
    std::vector<Slowest> searches = {searchSlowest(code)};
    if (code == kMeanVariance) searches.push_back(searchMeanVariance());
    for (const Slowest& s : searches) registerSlowest(code, s);
  }
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.metGoal() ? 0 : 1;
}
