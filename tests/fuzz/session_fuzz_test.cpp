// Seeded random sessions on every calculator in the table: whatever a user
// types and presses, nothing throws, nothing painted shows a value that is not
// a number or lies outside the window, the field stays on a visible box,
// Help and About give back every box and control, and after an accepted
// result the way back to data entry (the Data button, the main button reading
// "Data", or none where the results stay on the entry screen) gives the field
// back selected, and the main button with nothing changed shows that result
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
#include <stdexcept>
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
    const std::vector<SessionStep> session = randomSession(random, steps, true, true);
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

// What the planted calculators keep: their result, and whether it is shown on
// the entry screen.
struct PlantedState : CalculatorState {
  double result = 0;
  bool shownOnEntry = false;
};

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
    const auto result = computeStep(
        w,
        [&w]() -> Outcome<double> {
          if (w.gBoxVal(2) < 0) return w.gBoxVal(51);  // out of bounds: throws
          return w.gBoxVal(1) > 5 ? std::sqrt(-w.gBoxVal(1)) : w.gBoxVal(1);
        },
        w.gMaxY + 10);
    if (!result) return;
    w.calculator.get<PlantedState>().result = *result;
    switchToResults(w, {.screen = 2, .caption = "Data"});
  };
  e.paint = [](const MainWindow& w, DrawContext& g) {
    if (w.gWindow == 1) showBoxes(w, g);
    const double result = w.calculator.get<PlantedState>().result;
    if (w.gWindow == 2) textPrinter(g, "Result: " + std::to_string(result), 30, w.width(), 100, 0);
  };
  e.makeState = makeState<PlantedState>;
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

// A calculator whose printed page cannot be drawn: printing tells the user,
// and the fuzzer reports it.
constexpr Int64 kUnprintableCode = 93;

void registerUnprintableCalculator() {
  CalculatorEntry e;
  e.setUp = [](MainWindow& w) { setUpBoxColumn(w, {"One number."}, 20, 1); };
  e.press = [](MainWindow& w) {
    if (w.gWindow != 1) {
      doAgain(w);
      return;
    }
    if (computeStep(w, [] { return Outcome<double>(0.0); }, w.gMaxY + 10)) {
      switchToResults(w, {.screen = 2, .caption = "Data"});
    }
  };
  e.paint = [](const MainWindow& w, DrawContext& g) {
    if (w.gPrinting == 1) throw std::runtime_error("no page");
    if (w.gWindow == 1) showBoxes(w, g);
  };
  registerCalculator(kUnprintableCode, e);
}

TEST(SessionFuzzHarness, FindsAPageThatIsNotPrinted) {
  const std::optional<FuzzFailure> failure = fuzzPlanted(registerUnprintableCalculator, kUnprintableCode);
  ASSERT_TRUE(failure.has_value());
  const std::string report = failure->report();
  EXPECT_NE(failure->message.find("the page was not printed: "), std::string::npos) << report;
  // A press makes the page printable; printing it fails.
  EXPECT_EQ(failure->steps.size(), 2u) << report;
}

// Planted calculators whose way back to data entry writes the box back into
// the field as plain text with two decimals, so a second press with nothing
// changed reads the rounded text; each goes back its own way.
enum class PlantedWayBack { DataButton, MainButton, Stay, Unselected };

constexpr Int64 kRoundingCode = 92;
PlantedWayBack plantedWay = PlantedWayBack::DataButton;

void roundTheField(MainWindow& w) { setFieldText(w, formatNumber(w.gBoxVal(1), 2)); }

void registerRoundingCalculator() {
  CalculatorEntry e;
  e.setUp = [](MainWindow& w) { setUpBoxColumn(w, {"One number."}, 20, 1); };
  e.press = [](MainWindow& w) {
    if (w.gWindow == 2) {  // the main button reading "Data"
      roundTheField(w);
      doAgain(w);
      return;
    }
    const auto result = computeStep(w, [&w] { return Outcome<double>(3 * w.gBoxVal(1)); }, w.gMaxY + 10);
    if (!result) return;
    PlantedState& s = w.calculator.get<PlantedState>();
    s.result = *result;
    switch (plantedWay) {
      case PlantedWayBack::Stay:
        s.shownOnEntry = true;
        w.gPrint = 1;
        roundTheField(w);
        doAgain(w);
        return;
      case PlantedWayBack::MainButton:
        switchToResults(w, {.screen = 2, .caption = "Data"});
        return;
      case PlantedWayBack::DataButton:
      case PlantedWayBack::Unselected:
        switchToResults(w, {.screen = 2, .caption = "Okay"});
        w.controls.okayButton.visible = false;
        w.controls.colorButton[0].visible = true;
        return;
    }
  };
  e.extraButton = [](MainWindow& w, Int64 index) {
    if (index != 0 || w.gWindow != 2) return;
    w.controls.okayButton.visible = true;
    w.controls.colorButton[0].visible = false;
    if (plantedWay == PlantedWayBack::Unselected) {
      // Back to the entry screen without doAgain: the field shown as it was.
      w.gWindow = 1;
      w.gBoxShow = 1;
      w.controls.editBox.visible = true;
      w.controls.editBoxFocused = true;
      return;
    }
    roundTheField(w);
    doAgain(w);
  };
  e.paint = [](const MainWindow& w, DrawContext& g) {
    if (w.gWindow == 1) showBoxes(w, g);
    const PlantedState& s = w.calculator.get<PlantedState>();
    if (w.gWindow == 2 || s.shownOnEntry) textPrinter(g, "Result: " + formatNumber(s.result, 4), 30, w.width(), 100, 0);
  };
  e.makeState = makeState<PlantedState>;
  registerCalculator(kRoundingCode, e);
}

TEST(SessionFuzzHarness, FindsAWayBackToDataEntryThatChangesTheEntries) {
  struct Case {
    PlantedWayBack way;
    const char* message;
  };
  const Case cases[] = {
      {PlantedWayBack::DataButton, "Data, then the main button with nothing changed: box 1 holds"},
      {PlantedWayBack::MainButton, "the main button as Data, then again with nothing changed: box 1 holds"},
      {PlantedWayBack::Stay, "the main button again with nothing changed: box 1 holds"},
      {PlantedWayBack::Unselected,
       "Data, then the main button with nothing changed: the field came back without its text selected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    plantedWay = c.way;
    const std::optional<FuzzFailure> failure = fuzzPlanted(registerRoundingCalculator, kRoundingCode);
    ASSERT_TRUE(failure.has_value());
    const std::string report = failure->report();
    EXPECT_NE(failure->message.find(c.message), std::string::npos) << report;
    // Typing a number (with more than two decimals) and pressing is enough.
    EXPECT_LE(failure->steps.size(), 2u) << report;
  }
  plantedWay = PlantedWayBack::DataButton;
}

}  // namespace
