// Seeded random sessions on every calculator in the table: whatever a user
// types and presses, nothing throws, nothing painted shows a value that is not
// a number or lies outside the window, the field stays on a visible box,
// Help and About give back every box and control, and after an accepted
// result Data and the main button with nothing changed show that result
// again. A failure prints the seed and the shortest list of steps that still
// fails.
//
// FINPACK_FUZZ_SEED, FINPACK_FUZZ_SESSIONS (per calculator) and
// FINPACK_FUZZ_STEPS (per session) set a longer run, e.g.
//   FINPACK_FUZZ_SESSIONS=20000 build-test/tests/finpack_tests --gtest_filter='SessionFuzz*'

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "calc/all_calculators.h"
#include "flow/compute_step.h"
#include "flow/screen_switch.h"
#include "input/boxes.h"
#include "input/setup.h"
#include "render/number_format.h"
#include "render/text_draw.h"
#include "support/session_driver.h"
#include "window/snapshot.h"
#include "window/screen_table.h"

namespace {

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  return std::strtoull(v, nullptr, 10);
}

struct FuzzFailure {
  Int64 code = 0;
  std::uint64_t seed = 0;
  std::uint64_t session = 0;
  std::string message;
  std::vector<SessionStep> steps;

  std::string report() const {
    std::string r = "calculator " + std::to_string(code) + ", seed " + std::to_string(seed) + ", session " +
                    std::to_string(session) + ": " + message + "\nsteps that reproduce it:\n";
    for (std::size_t i = 0; i < steps.size(); ++i) r += "  " + std::to_string(i + 1) + ". " + describe(steps[i]) + "\n";
    return r;
  }
};

std::optional<FuzzFailure> fuzzCalculator(Int64 code, std::uint64_t seed, std::uint64_t sessions, int steps) {
  for (std::uint64_t s = 0; s < sessions; ++s) {
    std::mt19937_64 random = sessionRandom(seed, code, s);
    const std::vector<SessionStep> session = randomSession(random, steps);
    const Replay r = replay(code, session);
    if (r.failedAt < 0) continue;
    const std::vector<SessionStep> fewest = shrink(code, session);
    const Replay again = replay(code, fewest);
    return FuzzFailure{code, seed, s, again.failedAt >= 0 ? again.message : r.message, fewest};
  }
  return std::nullopt;
}

std::vector<Int64> calculatorCodes() {
  registerAllCalculators();
  return registeredCodes();
}

class SessionFuzz : public ::testing::TestWithParam<Int64> {};

TEST_P(SessionFuzz, SurvivesRandomSessions) {
  const std::uint64_t seed = envNumber("FINPACK_FUZZ_SEED", 20261212);
  const std::uint64_t sessions = envNumber("FINPACK_FUZZ_SESSIONS", 100);
  const int steps = static_cast<int>(envNumber("FINPACK_FUZZ_STEPS", 40));
  const std::optional<FuzzFailure> failure = fuzzCalculator(GetParam(), seed, sessions, steps);
  if (failure) FAIL() << failure->report();
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, SessionFuzz, ::testing::ValuesIn(calculatorCodes()),
                         [](const ::testing::TestParamInfo<Int64>& param) {
                           return "Code" + std::to_string(param.param);
                         });

// A calculator with planted faults: a box value above 5 gives a result that
// is not a number, painted as such; a negative one throws.
constexpr Int64 kPlantedCode = 91;

void registerPlantedCalculator() {
  CalculatorEntry e;
  e.setUp = [](MainWindow& w) { setUpBoxColumn(w, {"Two numbers."}, 20, 2); };
  e.press = [](MainWindow& w) {
    if (w.gWindow != 1) {
      doAgain(w);
      return;
    }
    const ResultsRoutine results = [](MainWindow& m) {
      m.gCheck = -1;
      if (m.gBoxVal(2) < 0) m.gBoxVal(51) = 0;  // out of bounds: throws
      m.gPV = m.gBoxVal(1) > 5 ? std::sqrt(-m.gBoxVal(1)) : m.gBoxVal(1);
    };
    if (computeStep(w, results, w.gMaxY + 10)) switchToResults(w, {.screen = 2, .caption = "Data"});
  };
  e.paint = [](MainWindow& w, DrawContext& g) {
    if (w.gWindow == 1) showBoxes(w, g);
    if (w.gWindow == 2) textPrinter(g, "Result: " + std::to_string(w.gPV), 30, w.width(), 100, 0);
  };
  registerCalculator(kPlantedCode, e);
}

// Fuzzes a planted calculator with seed 1, then puts the real ones back.
std::optional<FuzzFailure> fuzzPlanted(void (*registerIt)(), Int64 code) {
  registerIt();
  const std::optional<FuzzFailure> failure = fuzzCalculator(code, 1, 500, 40);
  clearCalculators();
  registerAllCalculators();
  return failure;
}

TEST(SessionFuzzHarness, FindsAndShortensPlantedFaults) {
  const std::optional<FuzzFailure> failure = fuzzPlanted(registerPlantedCalculator, kPlantedCode);
  ASSERT_TRUE(failure.has_value());
  const std::string report = failure->report();
  EXPECT_NE(report.find("calculator 91, seed 1"), std::string::npos) << report;
  EXPECT_TRUE(failure->message.find("not a number") != std::string::npos ||
              failure->message.find("exception") != std::string::npos)
      << report;
  // Typing one entry and pressing the main button is enough; a click may be
  // needed to reach the second box.
  EXPECT_LE(failure->steps.size(), 3u) << report;
  EXPECT_GE(failure->steps.size(), 2u) << report;
}

// A calculator whose Data button writes its box back as plain text with two
// decimals, so a second press with nothing changed reads the rounded text.
constexpr Int64 kRoundingDataCode = 92;

void registerRoundingDataCalculator() {
  CalculatorEntry e;
  e.setUp = [](MainWindow& w) { setUpBoxColumn(w, {"One number."}, 20, 1); };
  e.press = [](MainWindow& w) {
    if (w.gWindow != 1) return;
    const ResultsRoutine results = [](MainWindow& m) {
      m.gCheck = -1;
      m.gPV = 3 * m.gBoxVal(1);
    };
    if (!computeStep(w, results, w.gMaxY + 10)) return;
    switchToResults(w, {.screen = 2, .caption = "Okay"});
    w.controls.okayButton.visible = false;
    w.controls.colorButton[0].visible = true;
  };
  e.extraButton = [](MainWindow& w, Int64 index) {
    if (index != 0 || w.gWindow != 2) return;
    w.controls.okayButton.visible = true;
    w.controls.colorButton[0].visible = false;
    setFieldText(w, formatNumber(w.gBoxVal(1), 2));
    doAgain(w);
  };
  e.paint = [](MainWindow& w, DrawContext& g) {
    if (w.gWindow == 1) showBoxes(w, g);
    if (w.gWindow == 2) textPrinter(g, "Result: " + formatNumber(w.gPV, 4), 30, w.width(), 100, 0);
  };
  registerCalculator(kRoundingDataCode, e);
}

TEST(SessionFuzzHarness, FindsADataButtonThatChangesTheEntries) {
  const std::optional<FuzzFailure> failure = fuzzPlanted(registerRoundingDataCalculator, kRoundingDataCode);
  ASSERT_TRUE(failure.has_value());
  const std::string report = failure->report();
  EXPECT_NE(failure->message.find("Data, then the main button with nothing changed"), std::string::npos) << report;
  // Typing a number with more than two decimals and pressing is enough.
  EXPECT_LE(failure->steps.size(), 2u) << report;
}

}  // namespace
