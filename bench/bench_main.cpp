// The time of one main-button press with its repaint, and of one repaint
// alone, for every calculator in the table: at its representative entries
// and at the slowest entries found by a search over what the boxes accept
// (counts as large as the field can hold, rates at their limits, and random
// sessions of hostile entries). The goal: every press with its repaint under
// 1 ms in a Release build.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/heap_tuning.h"
#include "calc/all_calculators.h"
#include "calc/common/parallel_for.h"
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

}  // namespace

int main(int argc, char** argv) {
  // As the program does at start: the presses measured are the user's.
  keepFreedMemory();
  startParallelWorkers();
  benchmark::Initialize(&argc, argv);
  registerAllCalculators();
  for (Int64 code : registeredCodes()) {
    for (const TypicalInput& t : typicalInputs())
      if (t.code == code) registerTypical(t);
    const Slowest s = searchSlowest(code);
    if (s.press.driver) {
      const std::string name = "press " + calculatorName(code) + ": slowest found (" + s.press.how + ")";
      benchmark::RegisterBenchmark(name.c_str(), benchPress, s.press)->Unit(benchmark::kMicrosecond);
      const std::string restore = "restore state only " + calculatorName(code);
      benchmark::RegisterBenchmark(restore.c_str(), benchRestore, s.press)->Unit(benchmark::kMicrosecond);
    }
    for (const auto& [screen, saved] : s.repaint) {
      const std::string name =
          "repaint " + calculatorName(code) + ": screen " + std::to_string(screen) + ", slowest found";
      benchmark::RegisterBenchmark(name.c_str(), benchRepaint, saved)->Unit(benchmark::kMicrosecond);
    }
  }
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.metGoal() ? 0 : 1;
}
